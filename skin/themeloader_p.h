#pragma once

#include <QString>
#include <VantrelWidgets/messagebox.h>
#include <VantrelWidgets/picture.h>
#include <VantrelWidgets/private/themeformat_p.h>
#include <VantrelWidgets/runtimeerror.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

/// \file
/// Reading a theme file (its format is in themeformat.h) into a theme value, and loading
/// one in turn with the other users of the busy flags.
namespace basGeneral {

using themefile::kMaxThemeImages;

/// A theme file as far as it was read, and how the reading ended.
struct ThemeLoadOutcome {
    /// The images read and their corner sizes. Element 0 holds no image; after a failure
    /// the images read before it follow, and the failing image's element holds its corner
    /// sizes but no picture once the theme grew for it.
    themefile::Theme theme;
    /// 0 when the file was read through; vantrel::kErrFileNotFound when no file is at
    /// the path (which is no failure and shows no message); else the number of the error
    /// that ended the load, such as vantrel::kErrInvalidPicture.
    int error = 0;
    /// What went wrong, as the failure message's second line gives it; empty when nothing did.
    QString description;

    /// Whether the file was read through (a file under 100 bytes included).
    bool loaded() const { return error == 0; }
    /// Whether no file was at the path; a folder counts as none.
    bool missing() const { return error == vantrel::kErrFileNotFound; }
};

/// Reads the theme file's images and their corner sizes, from index 1 in file order. A
/// missing file, a folder or a file under 100 bytes gives no image. A failure ends the
/// reading where it is; a 1001st image fails with vantrel::kErrSubscriptOutOfRange, and all
/// images of one file together may hold at most 2^26 pixels. Neither waits, pumps events,
/// shows anything nor raises.
VANTRELWIDGETS_PRIVATE_EXPORT ThemeLoadOutcome readThemeFile(const QString& path);

/// readThemeFile in turn with the buttons: before reading it waits, pumping events, up to
/// 2 seconds while SubBusy is set and up to 2 more while GeneralBusy is; GeneralBusy is set
/// while it reads. A failure (a missing file is none) hands its message to
/// vantrel::showMessage, which by default only logs it (a program installs a sink to show
/// message boxes). The message has the application's title, an OK button and the text
/// "Error Loading this Theme File!" with the error's description on the next line.
VANTRELWIDGETS_PRIVATE_EXPORT ThemeLoadOutcome LoadThemeFile(QString path);

/// How a load reports its failure: a desktop host shows the message in a message box, a
/// terminal tool prints it.
using LoadFailureReport = std::function<void(const vantrel::Message&)>;

/// LoadThemeFile, with the failure's message handed to report instead of showMessage.
VANTRELWIDGETS_PRIVATE_EXPORT ThemeLoadOutcome LoadThemeFile(QString path, const LoadFailureReport& report);

} // namespace basGeneral
