#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Watches for modal windows while it lives: one that opens is counted and closed again
// within a tenth of a second, so a library call that would block on a message box ends
// and the test fails instead of hanging.
class ModalWatch {
public:
    ModalWatch()
    {
        m_timer.setInterval(kPollMilliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                const auto* box = qobject_cast<QMessageBox*>(modal);
                shown << modal->windowTitle() + QLatin1Char('|') + (box ? box->text() : QString());
                modal->close();
            }
        });
        m_timer.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    int opened = 0;
    // "title|text" of each window closed, the text being a message box's.
    QStringList shown;

private:
    static constexpr int kPollMilliseconds = 100;
    QTimer m_timer;
};
