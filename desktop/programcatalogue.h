#pragma once

#include <QLocale>
#include <QStringList>

// The programs' translation catalogue, vantrel_<language>.qm, compiled into each program,
// and Qt's own catalogue (qtbase) for the standard dialogs and the command line's help,
// from Qt's translations folder (the package qt6-translations-l10n).
namespace desktop {

// Installs both on the current application object for the first of LANGUAGES that has
// them. Call it again after a new application object replaces the first.
void installProgramCatalogues(const QStringList& languages = QLocale::system().uiLanguages());

} // namespace desktop
