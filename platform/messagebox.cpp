/*
 * Keeps one process-wide message sink and sends each message to it, or to warnMessage while no
 * sink is set. The other functions are ready-made sinks that either write "title: text" or show a
 * QMessageBox.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace vantrel {
namespace {

MessageSink& currentSink()
{
    // Starts as an empty function, so showMessage falls back to warnMessage until setMessageSink
    // installs a sink.
    static MessageSink sink;
    return sink;
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString lineOf(const Message& message)
{
    return message.title + QStringLiteral(": ") + message.text;
}

} // namespace

void showMessage(const Message& message)
{
    if (const MessageSink& sink = currentSink())
        sink(message);
    else
        warnMessage(message);
}

MessageSink setMessageSink(MessageSink sink)
{
    // Moves the old sink out before the new one is stored, so the caller gets it back and can
    // restore it later.
    MessageSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void warnMessage(const Message& message)
{
    qWarning("%s", qUtf8Printable(lineOf(message)));
}

void showMessageBox(const Message& message)
{
    // A QMessageBox needs a widget application; under a plain QCoreApplication, or with no
    // application at all, the message goes to standard error instead.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        writeMessageToStandardError(message);
        return;
    }
    QMessageBox box(toQtIcon(message.icon), message.title, message.text, QMessageBox::Ok);
    box.exec();
}

void writeMessageToStandardError(const Message& message)
{
    const QByteArray line = lineOf(message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
}

} // namespace vantrel
