#pragma once

#include <QString>
#include <VantrelWidgets/messagebox.h>
#include <VantrelWidgets/private/themeformat_p.h>
#include <optional>

namespace xbn {

// A theme file as the program's loader reads it: its images and their corner sizes.
struct LoadedTheme : themefile::Theme {
    std::optional<vantrel::Message> failure; // the loader's message, not yet shown

    int imageCount() const { return static_cast<int>(pictures.size()) - 1; }
};

// Loads the theme file with LoadThemeFile as far as the loader gets: a failed load keeps
// the images loaded before the failure and holds the loader's message. A missing file
// raises a bad-file error.
LoadedTheme loadThemeUpToFailure(const QString& path);

// Shows a failed load's message through the message sink and raises an error that is
// not reported again; a whole load without images raises a bad-file error.
void requireWholeTheme(const LoadedTheme& theme, const QString& path);

// A whole theme file: loadThemeUpToFailure, then requireWholeTheme.
LoadedTheme loadTheme(const QString& path);

} // namespace xbn
