#include "platform/applicationthread_p.h"
#include "platform/cataloguelanguage_p.h"
#include "platform/widgetscatalogue_p.h"

// The catalogues are compiled into the library, so that an installed library and one in
// the build tree find them alike.
static void initialiseCatalogueResource()
{
    Q_INIT_RESOURCE(vantrel_widgets_translations);
}

namespace platform {

const QString kWidgetsCatalogueFolder = QStringLiteral(":/vantrelwidgets/i18n");

QTranslator* installWidgetsCatalogue(const QStringList& languages)
{
    initialiseCatalogueResource();
    return installCatalogue(QStringLiteral("vantrelwidgets"), kWidgetsCatalogueFolder, languages);
}

} // namespace platform

namespace {

// Like the desktop's own libraries, the controls speak the user's language without a call
// from the application: the catalogue is installed as the application object is created.
void installCatalogueAtStart()
{
    platform::runOnApplicationThread(
        [] { platform::installWidgetsCatalogue(QLocale::system().uiLanguages()); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCatalogueAtStart)
