#pragma once

#include <QStringList>
#include <QTranslator>
#include <VantrelWidgets/vantrelwidgets_export.h>

// The controls' own translation catalogue, vantrelwidgets_<language>.qm, which the
// library installs by itself when the application object is created.
namespace platform {

extern VANTRELWIDGETS_PRIVATE_EXPORT const QString kWidgetsCatalogueFolder;

// Installs the catalogue for the first of LANGUAGES that has one, owned by the
// application object; no catalogue (English, or a language without one): null.
VANTRELWIDGETS_PRIVATE_EXPORT QTranslator* installWidgetsCatalogue(const QStringList& languages);

} // namespace platform
