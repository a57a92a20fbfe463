/*
 * Installs, for the recorder's lifetime, a handler that appends each warning's text to its list
 * and drops other messages; a static pointer lets the free handler reach the instance, and
 * destruction reinstates the earlier handler and clears the pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records the warnings the program logs while it lives, instead of printing them.
class WarningRecorder {
public:
    WarningRecorder()
        : m_previous(qInstallMessageHandler(record))
    {
        current() = this;
    }
    ~WarningRecorder()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    QStringList warnings;

private:
    static WarningRecorder*& current()
    {
        static WarningRecorder* recorder = nullptr;
        return recorder;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // With no recorder live, the message is dropped as well.
        if (type == QtWarningMsg && current())
            current()->warnings.append(text);
    }

    QtMessageHandler m_previous;
};
