#include "platform/eventpump_p.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace platform {
namespace {

EventPass& currentPass()
{
    static EventPass pass;
    return pass;
}

void passLeavingInputQueued()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Qt's dispatcher takes the pass as having handled the window system's queue, input
    // included, and would leave the input that waits there until something else wakes the
    // event loop: a quick click's release could wait for the next pointer move.
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

} // namespace

void pumpEvents()
{
    if (const EventPass& pass = currentPass())
        pass();
    else if (QCoreApplication::instance())
        passLeavingInputQueued();
}

EventPass setEventPass(EventPass pass)
{
    EventPass previous = std::move(currentPass());
    currentPass() = std::move(pass);
    return previous;
}

} // namespace platform
