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
    // The failure's message is held back, to be shown after what the load did bring.
    std::optional<vantrel::Message> failure;
    basGeneral::ThemeLoadOutcome outcome = basGeneral::LoadThemeFile(
        path, [&failure](const vantrel::Message& message) { failure = message; });
    LoadedTheme theme{std::move(outcome.theme), std::move(failure)};
    // A failure after the theme grew leaves one element without picture at its end.
    if (theme.pictures.size() > 1 && !theme.pictures.back()) {
        theme.pictures.pop_back();
        theme.corners.pop_back();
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
