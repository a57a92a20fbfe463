#include "desktop/programcatalogue.h"

#include "platform/cataloguelanguage_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>

static void initialiseCatalogueResource()
{
    Q_INIT_RESOURCE(vantrel_program_translations);
}

namespace desktop {
namespace {

void install(const QString& name, const QString& folder, const QStringList& languages)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!platform::loadCatalogue(*translator, name, folder, languages) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}

} // namespace

void installProgramCatalogues(const QStringList& languages)
{
    initialiseCatalogueResource();
    install(QStringLiteral("vantrel"), QStringLiteral(":/vantrel/i18n"), languages);
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            languages);
}

} // namespace desktop
