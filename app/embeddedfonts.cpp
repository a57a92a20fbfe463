#include "app/embeddedfonts.h"

#include <QDir>
#include <QFontDatabase>

namespace app {

void addEmbeddedFonts()
{
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

} // namespace app
