/*
 * Tests for WaitWhileBusy, which pumps events while a busy flag holds -1 and gives up after a
 * limit in seconds of the tick counter. The second argument chooses the flag: false watches
 * SubBusy and true watches GeneralBusy. The fixture resets both shared flags before and after
 * every test and restores the saved hooks in TearDown.
 */
#include "platform/eventpump_p.h"
#include "platform/tickcounter_p.h"
#include "skin/busyguard_p.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using basGeneral::GeneralBusy;
using basGeneral::SubBusy;
using basGeneral::WaitWhileBusy;

// A scripted clock: every pumped pass advances the counter by a fixed step.
class BusyGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SubBusy = 0;
        GeneralBusy = 0;
        // The previous hooks are kept so TearDown can put them back for later tests.
        m_previousTicks = platform::setTickSource([this] { return m_now; });
        m_previousPass = platform::setEventPass([this] {
            ++passes;
            m_now += step;
            if (onPass)
                onPass();
        });
    }
    void TearDown() override
    {
        platform::setTickSource(std::move(m_previousTicks));
        platform::setEventPass(std::move(m_previousPass));
        SubBusy = 0;
        GeneralBusy = 0;
    }

    void startAt(std::uint32_t t) { m_now = t; }
    std::uint32_t now() const { return m_now; }

    int passes = 0;
    std::uint32_t step = 10;
    std::function<void()> onPass;

private:
    std::uint32_t m_now = 1000;
    platform::TickSource m_previousTicks;
    platform::EventPass m_previousPass;
};

TEST_F(BusyGuardTest, ClearFlagPumpsOnceAndReturns)
{
    // Even with the flag clear, one pass is pumped before returning.
    WaitWhileBusy(2, false, "Draw");
    EXPECT_EQ(passes, 1);
    WaitWhileBusy(2, true, "LoadThemeFile");
    EXPECT_EQ(passes, 2);
}

TEST_F(BusyGuardTest, OnlyMinusOneCountsAsBusy)
{
    for (std::int16_t value : {std::int16_t{1}, std::int16_t{-2}, std::int16_t{32767}}) {
        passes = 0;
        SubBusy = value;
        WaitWhileBusy(2, false, "Draw");
        EXPECT_EQ(passes, 1) << value;
    }
}

TEST_F(BusyGuardTest, StuckFlagReturnsAfterTheLimitPumpingThroughout)
{
    SubBusy = -1;
    const std::uint32_t start = now();
    WaitWhileBusy(2, false, "SetSkin");
    // A limit of 2 means 2000 ticks, which at 10 ticks a pass is 200 passes.
    EXPECT_EQ(now() - start, 2000u);
    EXPECT_EQ(passes, 200);
}

TEST_F(BusyGuardTest, WatchesOnlyTheFlagItIsAskedFor)
{
    GeneralBusy = -1;
    WaitWhileBusy(2, false, "Draw");
    EXPECT_EQ(passes, 1);
    passes = 0;
    SubBusy = -1;
    GeneralBusy = 0;
    WaitWhileBusy(2, true, "LoadThemeFile");
    EXPECT_EQ(passes, 1);
}

TEST_F(BusyGuardTest, WaitAcrossTheCounterWrapLastsItsLimit)
{
    // The unsigned counter wraps: 4294966795 + 2000 ends at 1499, yet the elapsed count still
    // reaches the full 2000.
    startAt(0xFFFFFFFFu - 500);
    SubBusy = -1;
    WaitWhileBusy(2, false, "Resizensave");
    EXPECT_EQ(passes, 200);
    EXPECT_EQ(now(), 1500u - 1);
}

TEST_F(BusyGuardTest, FlagClearedByAPumpedHandlerEndsTheWait)
{
    SubBusy = -1;
    onPass = [this] {
        if (passes == 5)
            SubBusy = 0;
    };
    WaitWhileBusy(2, false, "Usercontrol_MouseDown");
    EXPECT_EQ(passes, 5);
}

TEST_F(BusyGuardTest, NestedWaitsFromPumpedHandlersEachKeepTheirLimit)
{
    SubBusy = -1;
    int nested = 0;
    onPass = [&] {
        if (passes == 1) {
            ++nested;
            // The inner one-second wait runs inside the first pass and uses up 1000 ticks. The
            // outer wait still ends 2000 ticks after its own start, within one step.
            WaitWhileBusy(1, false, "Usercontrol_Mouseup");
        }
    };
    const std::uint32_t start = now();
    WaitWhileBusy(2, false, "Draw");
    EXPECT_EQ(nested, 1);
    EXPECT_GE(now() - start, 2000u);
    EXPECT_LT(now() - start, 2000u + step);
}

TEST_F(BusyGuardTest, BusyScopeClearsTheFlagOnEveryWayOut)
{
    try {
        // BusyScope sets the flag to -1 and clears it when the scope unwinds, including by
        // exception.
        basGeneral::BusyScope busy(SubBusy);
        EXPECT_EQ(SubBusy, -1);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(SubBusy, 0);
}

} // namespace
