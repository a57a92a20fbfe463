#include "app/embeddedfonts.h"

#include <QDir>
#include <QFontDatabase>

// The faces live in a static library, so their resource is registered on use rather than
// by a static initialiser that the linker could leave out.
static void registerFontResource()
{
    Q_INIT_RESOURCE(vantrel_embedded_fonts);
}

namespace app {

void addEmbeddedFonts()
{
    registerFontResource();
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

} // namespace app
