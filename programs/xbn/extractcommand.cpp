/*
 * Writes out every image of a whole theme file as a numbered bitmap file in a folder it creates if
 * needed. It prints one "path@WxH" line per image, so the printed list can be passed back to pack.
 */
#include "commands.h"
#include "files.h"
#include "loadedtheme.h"
#include "toolerror.h"

#include <QCoreApplication>
#include <QDir>
#include <VantrelWidgets/private/bitmapfile_p.h>

namespace xbn {

void extractCommand(const QStringList& arguments, QTextStream& out)
{
    // Exactly THEME and DIR are accepted.
    if (arguments.size() != 2)
        throw ToolError(QCoreApplication::translate("xbn", "extract needs THEME and DIR"),
                        ToolError::Kind::BadArguments);
    const QString& themePath = arguments[0];
    const LoadedTheme theme = loadTheme(themePath);
    const QDir folder(arguments[1]);
    // mkpath of "." creates the folder and any missing parents, and succeeds if they already
    // exist.
    if (!folder.mkpath(QStringLiteral(".")))
        throw ToolError(
            QCoreApplication::translate("xbn", "%1: cannot make the folder").arg(arguments[1]));
    // Each line names the file with its corner size, as pack takes it back.
    for (int k = 1; k <= theme.imageCount(); ++k) {
        // The number is zero-padded to four digits: image 1 is "0001.bmp" and image 12 is
        // "0012.bmp". Image numbers start at 1 because imageCount excludes element 0.
        const QString path =
            folder.filePath(QStringLiteral("%1.bmp").arg(k, 4, 10, QLatin1Char('0')));
        // Passing the theme path as an input refuses an output file that is the theme itself.
        writeOutputFile(path, platform::bitmapFileBytes(*theme.pictures[k]), {themePath});
        out << path << '@' << theme.corners[k].width << 'x' << theme.corners[k].height << '\n';
    }
}

} // namespace xbn
