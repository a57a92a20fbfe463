/*
 * Ends a watch on a button's pointer in one of two ways. On most platforms it waits for Qt to
 * deliver a Leave event to the button. On platforms that report no pointer crossing, a 50 ms poll
 * instead finds another widget under the pointer. Both paths meet in pointerIsElsewhere, which
 * stops the watch before it calls the callback.
 */
#include "button/pointerwatch_p.h"
#include "platform/pointerwhereabouts_p.h"
#include "platform/timer_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

constexpr int kFocusPollMs = 50;

} // namespace

PointerWatch::PointerWatch(QWidget& button, std::function<void()> pointerLeft)
    : QObject(&button)
    , m_button(button)
    , m_pointerLeft(std::move(pointerLeft))
    , m_tmr_focus(new platform::Timer(this))
    , m_pointerQuery(platform::widgetUnderPointer)
    , m_means(pointerWatchMeansOf(QGuiApplication::platformName()))
{
    m_tmr_focus->setObjectName(QStringLiteral("tmr_focus"));
    m_tmr_focus->setInterval(kFocusPollMs);
    connect(m_tmr_focus, &platform::Timer::tick, this, &PointerWatch::tmr_focus_Timer);
    m_button.installEventFilter(this);
}

// Stops first, so a poll timer started under the old means cannot keep running after the switch;
// the watch resumes only if it was running.
void PointerWatch::setMeans(Means means)
{
    const bool watching = m_watching;
    stop();
    m_means = means;
    if (watching)
        start();
}

void PointerWatch::setPointerQuery(PointerQuery query)
{
    // Calling an empty std::function throws std::bad_function_call on the next tick, so an empty
    // query falls back to the default one.
    m_pointerQuery = query ? std::move(query) : PointerQuery(platform::widgetUnderPointer);
}

void PointerWatch::start()
{
    m_watching = true;
    if (m_means == Means::Poll)
        m_tmr_focus->setEnabled(true);
}

void PointerWatch::stop()
{
    m_watching = false;
    m_tmr_focus->setEnabled(false);
}

bool PointerWatch::isPolling() const
{
    return m_tmr_focus->isEnabled();
}

void PointerWatch::tmr_focus_Timer()
{
    // A null answer, with no widget under the pointer, also counts as elsewhere.
    if (m_pointerQuery() != &m_button)
        pointerIsElsewhere();
}

// The leaving that Qt holds back while a press grabs the pointer comes right after the
// release, so a release outside the button ends the watch at once.
bool PointerWatch::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // A Leave event is ignored in poll mode or while not watching; returning false lets the button
    // still receive every event.
    if (event->type() == QEvent::Leave && m_watching && m_means == Means::LeaveEvents)
        pointerIsElsewhere();
    return false;
}

void PointerWatch::pointerIsElsewhere()
{
    // Stopping before the callback lets the callback start a new watch without it being stopped
    // afterwards.
    stop();
    m_pointerLeft();
}

PointerWatch::Means pointerWatchMeansOf(QStringView platformName)
{
    return platformName.startsWith(u"minimal") ? PointerWatch::Means::Poll
                                               : PointerWatch::Means::LeaveEvents;
}
