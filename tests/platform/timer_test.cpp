/*
 * Tests for the timer: it ticks only while enabled with an interval above zero. A zero interval
 * stops the ticks without clearing Enabled. Intervals outside 0 to 65535 are refused, and the
 * previous interval is kept.
 */
#include "platform/runtimeerror.h"
#include "platform/timer_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using platform::Timer;

TEST(Timer, TicksOnlyWhenEnabledWithAnIntervalAboveZero)
{
    struct Case {
        bool enabled;
        int interval;
        bool ticking;
    };
    for (const Case c : {Case{false, 0, false},
                         {true, 0, false},
                         {false, 50, false},
                         {true, 50, true},
                         {true, 65535, true}}) {
        Timer timer;
        timer.setInterval(c.interval);
        timer.setEnabled(c.enabled);
        EXPECT_EQ(timer.isTicking(), c.ticking) << c.enabled << " " << c.interval;
    }
}

TEST(Timer, ZeroIntervalStopsAnEnabledTimer)
{
    Timer timer;
    timer.setEnabled(true);
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    QElapsedTimer waited;
    waited.start();
    // Waits up to 5 seconds of wall time for a first tick, pumping events since ticks arrive
    // through the event loop.
    while (ticks == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_GT(ticks, 0);

    timer.setInterval(0);
    ticks = 0;
    // Twenty passes of the event loop give any pending tick the chance to arrive.
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.isEnabled());
}

TEST(Timer, IntervalOutsideSixteenBitsUnsignedIsRefused)
{
    Timer timer;
    timer.setInterval(150);
    for (const int bad : {-1, 65536, -32768}) {
        try {
            timer.setInterval(bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const vantrel::RuntimeError& e) {
            EXPECT_EQ(e.number(), vantrel::kErrInvalidPropertyValue);
        }
        // A refused interval leaves the earlier 150 in place.
        EXPECT_EQ(timer.interval(), 150);
    }
}

} // namespace
