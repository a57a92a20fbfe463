#pragma once

#include <QString>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <array>
#include <cstdint>
#include <vector>

/// \file
/// Reading theme files: a 12-byte header, then image records found by scanning, each a
/// corner height and a corner width in pixels followed by a bitmap file.
namespace basGeneral {

/// The most images one theme file may hold; the 1001st ends the load.
inline constexpr int kMaxThemeImages = 1000;

/// A table of corner sizes in pixels, indexed by image number 0 to 1000.
using CornerTable = std::array<std::int32_t, kMaxThemeImages + 1>;

/// Corner sizes in pixels of image k of the last loaded theme file. Entries past the
/// images of that file keep what earlier loads put there: the tables are never cleared.
/// Times 15 they are the corner sizes in twips that a style's Skin_Cords carries.
VANTRELWIDGETS_EXPORT extern CornerTable CornerWidth;
/// Corner heights in pixels of image k of the last loaded theme file; kept as CornerWidth is.
VANTRELWIDGETS_EXPORT extern CornerTable CornerHeight;

/// Loads the theme file's images into list from index 1 in file order (index 0 stays
/// an empty element) and their corner sizes into the tables. A missing file, a folder or
/// a file under 100 bytes loads nothing. A failure ends the load where it is and shows
/// the reason in a message box; the call itself never raises.
///
/// Before loading it waits, pumping events, up to 2 seconds while SubBusy is set and up to
/// 2 more while GeneralBusy is; GeneralBusy is set while it loads. The failure message has
/// the application's title, an OK button and the text "Error Loading this Theme File!"
/// with the error's description on the next line; a 1001st image fails with
/// platform::kErrSubscriptOutOfRange, and all images of one file together may hold at most
/// 2^26 pixels. The images loaded before a failure stay in the list, and the element of the
/// failing image stays null.
/// Style k of a theme file is images 3k+1 (normal), 3k+2 (hover) and 3k+3 (pressed).
VANTRELWIDGETS_EXPORT void LoadThemeFile(QString path, std::vector<platform::PicturePtr>& list);

} // namespace basGeneral
