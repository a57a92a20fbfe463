#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

/// \file
/// Messages for the user, such as a failed theme load. The library never opens a modal box
/// on its own: by default a message is a warning in the program's log. A program that
/// wants the desktop's message box installs showMessageBox (the finder and vantrel-styles
/// do); the theme tool writes the text to standard error; tests record what would have
/// been shown.
namespace vantrel {

/// The icon a message box shows: none, the critical-error, the warning or the information icon.
enum class MessageIcon { None, Critical, Warning, Information };

/// One message box: its title, its text and its icon.
struct Message {
    /// The box's title, such as "Error" or the application's title.
    QString title;
    /// The text, which may hold line breaks.
    QString text;
    /// The icon, none by default.
    MessageIcon icon = MessageIcon::None;
};

/// What shows a message, in place of the desktop's message box.
using MessageSink = std::function<void(const Message&)>;

/// Hands the message to the installed sink, by default warnMessage.
VANTRELWIDGETS_EXPORT void showMessage(const Message& message);

/// Installs the sink and returns the previous one; an empty function restores the
/// default, warnMessage.
VANTRELWIDGETS_EXPORT MessageSink setMessageSink(MessageSink sink);

/// The default sink: a qWarning "title: text", which returns at once.
VANTRELWIDGETS_EXPORT void warnMessage(const Message& message);

/// A sink that shows the desktop's modal message box with only an OK button and returns
/// when it is closed; without a QApplication it writes to standard error instead.
VANTRELWIDGETS_EXPORT void showMessageBox(const Message& message);

/// A sink that writes "title: text" to standard error, for programs without a display.
VANTRELWIDGETS_EXPORT void writeMessageToStandardError(const Message& message);

} // namespace vantrel
