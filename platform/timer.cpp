/*
 * Every change to the interval or the enabled state goes through reschedule, which runs the QTimer
 * only when the timer is enabled with an interval above 0. Each timeout is passed on as tick.
 */
#include "platform/timer_p.h"

#include "platform/runtimeerror.h"

namespace platform {

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    connect(&m_clock, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds)
{
    // The check comes before the store, so a thrown error leaves both the interval and the clock
    // untouched.
    if (milliseconds < 0 || milliseconds > kMaxInterval)
        throw vantrel::RuntimeError(vantrel::kErrInvalidPropertyValue,
                           QStringLiteral("A timer interval lies in 0 to %1 milliseconds, not %2")
                               .arg(kMaxInterval)
                               .arg(milliseconds));
    m_interval = milliseconds;
    reschedule();
}

void Timer::setEnabled(bool enabled)
{
    // Returning early keeps an enabled timer's count from restarting.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    reschedule();
}

void Timer::reschedule()
{
    if (m_enabled && m_interval > 0)
        m_clock.start(m_interval);
    else
        m_clock.stop();
}

} // namespace platform
