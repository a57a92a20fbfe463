#pragma once

#include <QString>
#include <VantrelWidgets/messagebox.h>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/private/themeformat_p.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// \file
/// Loading a theme file (its format is in themeformat.h) into a picture list and the
/// shared corner tables, in turn with the other users of the busy flags.
namespace basGeneral {

using themefile::CornerTable;
using themefile::kMaxThemeImages;

/// Corner sizes in pixels of image k of the last loaded theme file. Entries past the
/// images of that file keep what earlier loads put there: the tables are never cleared.
/// Times 15 they are the corner sizes in twips that a style's Skin_Cords carries.
/// The tables stay inside the library; a program reads them through cornerWidthOf and
/// cornerHeightOf.
extern VANTRELWIDGETS_PRIVATE_EXPORT CornerTable CornerWidth;
/// Corner heights in pixels of image k of the last loaded theme file; kept as CornerWidth is.
extern VANTRELWIDGETS_PRIVATE_EXPORT CornerTable CornerHeight;

/// CornerWidth[image]; image is at most kMaxThemeImages.
VANTRELWIDGETS_PRIVATE_EXPORT std::int32_t cornerWidthOf(std::size_t image);
/// CornerHeight[image]; image is at most kMaxThemeImages.
VANTRELWIDGETS_PRIVATE_EXPORT std::int32_t cornerHeightOf(std::size_t image);

/// How a load ended, for a caller that must know: a program that reports the failure in
/// its own way, or a control that raises it through its errorRaised signal.
struct ThemeLoadOutcome {
    /// 0 when the file was read through; vantrel::kErrFileNotFound when no file is at
    /// the path (which is no failure and shows no message); else the number of the error
    /// that ended the load, such as vantrel::kErrInvalidPicture.
    int error = 0;
    /// What went wrong, as the failure message's second line gives it; empty when nothing did.
    QString description;

    /// Whether the file was read through (a file under 100 bytes included).
    bool loaded() const { return error == 0; }
};

/// Loads the theme file's images into list from index 1 in file order (index 0 stays
/// an empty element) and their corner sizes into the tables. A missing file, a folder or
/// a file under 100 bytes loads nothing and shows no message. A failure ends the load where
/// it is and hands the reason to vantrel::showMessage, which by default only logs it (a
/// program installs a sink to show message boxes); the call never raises and returns how
/// the load ended.
///
/// Before loading it waits, pumping events, up to 2 seconds while SubBusy is set and up to
/// 2 more while GeneralBusy is; GeneralBusy is set while it loads. The failure message has
/// the application's title, an OK button and the text "Error Loading this Theme File!"
/// with the error's description on the next line; a 1001st image fails with
/// vantrel::kErrSubscriptOutOfRange, and all images of one file together may hold at most
/// 2^26 pixels. The images loaded before a failure stay in the list, and the element of the
/// failing image stays null.
/// Style k of a theme file is images 3k+1 (normal), 3k+2 (hover) and 3k+3 (pressed).
VANTRELWIDGETS_PRIVATE_EXPORT ThemeLoadOutcome
LoadThemeFile(QString path, std::vector<vantrel::PicturePtr>& list);

/// How a load reports its failure: a desktop host shows the message in a message box, a
/// terminal tool prints it.
using LoadFailureReport = std::function<void(const vantrel::Message&)>;

/// LoadThemeFile, with the failure's message handed to report instead of showMessage.
VANTRELWIDGETS_PRIVATE_EXPORT ThemeLoadOutcome LoadThemeFile(QString path,
                                                             std::vector<vantrel::PicturePtr>& list,
                                                             const LoadFailureReport& report);

} // namespace basGeneral
