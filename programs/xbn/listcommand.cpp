/*
 * Lists each image of a theme file with its pixel size and corner size. It still lists the images
 * loaded before a failure, and only then raises the load's error.
 */
#include "commands.h"
#include "loadedtheme.h"
#include "toolerror.h"

#include <QCoreApplication>

namespace xbn {

void listCommand(const QStringList& arguments, QTextStream& out)
{
    if (arguments.size() != 1)
        throw ToolError(QCoreApplication::translate("xbn", "list needs THEME"),
                        ToolError::Kind::BadArguments);
    // What loaded before a failure is listed, then the loader's message follows.
    const LoadedTheme theme = loadThemeUpToFailure(arguments[0]);
    for (int k = 1; k <= theme.imageCount(); ++k) {
        const QImage& image = theme.pictures[k]->image();
        out << k << ' ' << image.width() << 'x' << image.height() << " corner "
            << theme.corners[k].width << 'x' << theme.corners[k].height << '\n';
    }
    // Flushing puts the listed lines on standard output before requireWholeTheme writes the
    // loader's message through the sink.
    out.flush();
    // Raises AlreadyReported after a failed load, or a bad-file error when no image loaded.
    requireWholeTheme(theme, arguments[0]);
}

} // namespace xbn
