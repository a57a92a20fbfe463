/*
 * Reports when a window first paints, only if the tracing variable is set and non-empty. An event
 * filter waits for the first paint event, then queues a call that prints the epoch milliseconds
 * and deletes the filter.
 */
#include "desktop/firstpainttrace.h"

#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace desktop {
namespace {

class FirstPaintTracer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Report after this paint has been handled, when the frame is on screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("first-paint %lld\n",
                                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                    std::fflush(stdout);
                    deleteLater();
                },
                Qt::QueuedConnection);
            // The filter is removed at once, so a later paint queues no second report.
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void traceFirstPaint(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("VANTREL_TRACE_FIRST_PAINT"))
        return;
    window.installEventFilter(new FirstPaintTracer(&window));
}

} // namespace desktop
