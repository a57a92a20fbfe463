/*
 * Tests for the unit helpers: rounding halves to the even neighbour, and HIMETRIC conversions that
 * truncate and raise an overflow error when the 32-bit product overflows.
 */
#include "platform/runtimeerror.h"
#include "platform/units_p.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double in;
        double out;
    };
    // Only exact halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4, while 2.4999 and
    // 2.5001 round to the nearer integer.
    for (const Case c : {Case{0.5, 0},
                         {1.5, 2},
                         {2.5, 2},
                         {-0.5, 0},
                         {-1.5, -2},
                         {2.4999, 2},
                         {2.5001, 3},
                         {-3.5, -4},
                         {7.0, 7}}) {
        EXPECT_EQ(platform::roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(Himetric, ConvertsToTwipsByTruncation)
{
    // 2143 HIMETRIC is the 1215-twip width of the main window's Exit button.
    EXPECT_EQ(platform::twipsFromHimetric(2143), 1215);
    EXPECT_EQ(platform::twipsFromHimetric(661), 374);
    EXPECT_EQ(platform::twipsFromHimetric(0), 0);
    // The expected values fit 2540 HIMETRIC per 96 pixels. 81 pixels give 2143.125, kept as 2143,
    // which at 15 twips a pixel is the 1215 twips above.
    EXPECT_EQ(platform::himetricFromPixels(81), 2143);
    EXPECT_EQ(platform::himetricFromPixels(96), 2540);
}

TEST(Himetric, OverflowOfTheThirtyTwoBitProductIsError6)
{
    try {
        // This input times 500 still fits in 32 bits, so the overflow expected here comes from a
        // factor above 500 in the product.
        platform::twipsFromHimetric(std::numeric_limits<std::int32_t>::max() / 500);
        FAIL() << "expected an overflow";
    } catch (const vantrel::RuntimeError& e) {
        EXPECT_EQ(e.number(), vantrel::kErrOverflow);
    }
}

} // namespace
