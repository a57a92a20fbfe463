#include "loadedtheme.h"

#include "toolerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <VantrelWidgets/messagebox.h>
#include <VantrelWidgets/private/themeloader_p.h>

namespace xbn {

LoadedTheme loadThemeUpToFailure(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw ToolError(QCoreApplication::translate("xbn", "%1: no such file").arg(path));
    LoadedTheme theme;
    // The failure's message is held back, to be shown after what the load did bring.
    basGeneral::LoadThemeFile(path, theme.pictures, [&theme](const vantrel::Message& message) {
        theme.failure = message;
    });
    // A failure after the list grew leaves one empty element at its end.
    if (theme.pictures.size() > 1 && !theme.pictures.back())
        theme.pictures.pop_back();
    for (std::size_t k = 0; k < theme.pictures.size(); ++k) {
        theme.cornerWidths.push_back(basGeneral::cornerWidthOf(k));
        theme.cornerHeights.push_back(basGeneral::cornerHeightOf(k));
    }
    return theme;
}

void requireWholeTheme(const LoadedTheme& theme, const QString& path)
{
    if (theme.failure) {
        vantrel::showMessage(*theme.failure);
        throw ToolError(QString(), ToolError::Kind::AlreadyReported);
    }
    if (theme.imageCount() < 1)
        throw ToolError(QCoreApplication::translate("xbn", "%1: holds no images").arg(path));
}

LoadedTheme loadTheme(const QString& path)
{
    LoadedTheme theme = loadThemeUpToFailure(path);
    requireWholeTheme(theme, path);
    return theme;
}

} // namespace xbn
