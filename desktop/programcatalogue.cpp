/*
 * Installs the program's own catalogue, from a resource registered first, and Qt's base catalogue
 * for the given languages.
 */
#include "desktop/programcatalogue.h"

#include "platform/cataloguelanguage_p.h"

#include <QLibraryInfo>

// Q_INIT_RESOURCE must be used outside any namespace, hence this global helper.
static void initialiseCatalogueResource()
{
    Q_INIT_RESOURCE(vantrel_program_translations);
}

namespace desktop {

void installProgramCatalogues(const QStringList& languages)
{
    initialiseCatalogueResource();
    platform::installCatalogue(QStringLiteral("vantrel"), QStringLiteral(":/vantrel/i18n"),
                               languages);
    platform::installCatalogue(QStringLiteral("qtbase"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath), languages);
}

} // namespace desktop
