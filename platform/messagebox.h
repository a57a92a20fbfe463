#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

/// Modal message boxes. The program shows a real box; the theme tool writes the text
/// to standard error; tests record what would have been shown.
namespace platform {

enum class MessageIcon { None, Critical, Warning, Information };

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

using MessageSink = std::function<void(const Message&)>;

/// Shows the message with only an OK button and returns when it is closed.
VANTRELWIDGETS_EXPORT void showMessage(const Message& message);

/// Installs a replacement and returns the previous one; an empty function restores
/// the desktop's message box.
VANTRELWIDGETS_EXPORT MessageSink setMessageSink(MessageSink sink);

/// A sink that writes "title: text" to standard error, for programs without a display.
VANTRELWIDGETS_EXPORT void writeMessageToStandardError(const Message& message);

} // namespace platform
