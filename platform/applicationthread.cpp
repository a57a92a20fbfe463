/*
 * Runs work on the application object's thread. It runs at once when already there, or is queued
 * to that thread's event loop otherwise, and does nothing without an application object.
 */
#include "platform/applicationthread_p.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform {

void runOnApplicationThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread())
        work();
    else
        QMetaObject::invokeMethod(application, work, Qt::QueuedConnection);
}

} // namespace platform
