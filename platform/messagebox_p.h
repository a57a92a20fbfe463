#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

/// \file
/// Modal message boxes. The program shows a real box; the theme tool writes the text
/// to standard error; tests record what would have been shown.
namespace platform {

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

/// Shows the message with only an OK button and returns when it is closed.
VANTRELWIDGETS_EXPORT void showMessage(const Message& message);

/// Installs a replacement and returns the previous one; an empty function restores
/// the desktop's message box.
VANTRELWIDGETS_EXPORT MessageSink setMessageSink(MessageSink sink);

/// A sink that writes "title: text" to standard error, for programs without a display.
VANTRELWIDGETS_EXPORT void writeMessageToStandardError(const Message& message);

} // namespace platform
