/*
 * Tests parsing and rewriting of skin cord text. SkinSlices::read splits the comma-separated text
 * into numbers. resizedTo replaces the first two numbers with a new size in twips, and
 * skinCordsText writes the numbers back as text. forState picks the size plus one state's corner
 * pair as rounded integers. leadingNumber, which reads each field, is tested on its own, including
 * overflow raised as a RuntimeError with kErrOverflow.
 */
#include "button/numbertext_p.h"
#include "button/skincords_p.h"
#include "platform/runtimeerror.h"

#include <gtest/gtest.h>

namespace {

// Input cords, the new width and height in twips, and the expected text.
struct CordsCase {
    const char* cords;
    float width;
    float height;
    const char* expected;
};

class ResizedSkinCords : public ::testing::TestWithParam<CordsCase> {};

TEST_P(ResizedSkinCords, PutsTheSizeInFrontAndKeepsTheSlicePairs)
{
    const CordsCase& c = GetParam();
    const button::SkinSlices read = button::SkinSlices::read(QString::fromLatin1(c.cords));
    EXPECT_EQ(button::skinCordsText(read.resizedTo(c.width, c.height)),
              QString::fromLatin1(c.expected));
}

// "075", "7.5e1" and " 75" all read as 75, "75abc" keeps its leading 75, and "x" reads as 0. Sizes
// such as 1500.5 are written with no trailing zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizedSkinCords,
    ::testing::Values(
        CordsCase{"1215,495,75,75,75,75,75,75", 1500, 450, "1500,450,75,75,75,75,75,75"},
        CordsCase{"0,0,0,0,0,0,0,0", 1935, 375, "1935,375,0,0,0,0,0,0"},
        CordsCase{"1,2,75.0,075,7.5e1, 75,75abc,x", 1500, 450, "1500,450,75,75,75,75,75,0"},
        CordsCase{"1,2,0.1,-15,3,4,5,6", 1500.5f, 450.25f, "1500.5,450.25,0.1,-15,3,4,5,6"},
        // A height that is not positive falls back to 1000 × 300 twips.
        CordsCase{"1500,450,75,75,75,75,75,75", 1500, 0, "1000,300,75,75,75,75,75,75"},
        CordsCase{"1500,450,15,30,45,60,75,90", 0, -15, "1000,300,15,30,45,60,75,90"},
        // A width of 0 with a positive height is kept.
        CordsCase{"1500,450,75,75,75,75,75,75", 0, 450, "0,450,75,75,75,75,75,75"},
        // Fewer than eight numbers: the missing ones are 0.
        CordsCase{"", 1500, 450, "1500,450,0,0,0,0,0,0"},
        CordsCase{"1,2,45,45", 1500, 450, "1500,450,45,45,0,0,0,0"},
        // Plain decimal text: no exponent, no negative zero.
        CordsCase{"1,2,-0,-0.0,3e5,1e-5,1e20,-2.5e2", 300000, 450,
                  "300000,450,0,0,300000,0.00001,100000000000000000000,-250"},
        CordsCase{"1,2,75,75,75,75,75,75", 16777216, 1e-3f, "16777216,0.001,75,75,75,75,75,75"}));

TEST(ResizedSkinCordsOverflow, RaisesForANumberTooLargeToRead)
{
    // Both numbers are outside the range of a double, so reading or resizing them must raise
    // overflow.
    for (const char* cords : {"1,2,75,75,1e999,75,75,75", "1,2,75,75,75,75,75,-1e400"}) {
        try {
            button::SkinSlices::read(QString::fromLatin1(cords)).resizedTo(1500, 450);
            ADD_FAILURE() << cords << ": no error raised";
        } catch (const vantrel::RuntimeError& error) {
            EXPECT_EQ(error.number(), vantrel::kErrOverflow) << cords;
        }
    }
}

TEST(SkinSlice, TakesTheSizeAndTheStatesPairRoundedHalvesToEven)
{
    // Halves round to even: 1500.5 gives 1500, 449.5 gives 450, 22.5 gives 22 and 37.5 gives 38.
    const button::SkinSlices cords =
        button::SkinSlices::read(QStringLiteral("1500.5,449.5,75,60,22.5,37.5,1,2"));
    // States 1, 2 and 3 take the pairs at fields 3–4, 5–6 and 7–8.
    const button::SkinSlice normal = cords.forState(1);
    EXPECT_EQ(normal.width, 1500);
    EXPECT_EQ(normal.height, 450);
    EXPECT_EQ(normal.cornerWidth, 75);
    EXPECT_EQ(normal.cornerHeight, 60);
    const button::SkinSlice hover = cords.forState(2);
    EXPECT_EQ(hover.cornerWidth, 22);
    EXPECT_EQ(hover.cornerHeight, 38);
    const button::SkinSlice pressed = cords.forState(3);
    EXPECT_EQ(pressed.cornerWidth, 1);
    EXPECT_EQ(pressed.cornerHeight, 2);
}

TEST(SkinSlice, RaisesOverflowForANumberOutside32Bits)
{
    const button::SkinSlices cords =
        button::SkinSlices::read(QStringLiteral("1500,450,75,75,1e10,75,75,75"));
    try {
        cords.forState(2);
        FAIL() << "no error raised";
    } catch (const vantrel::RuntimeError& error) {
        EXPECT_EQ(error.number(), vantrel::kErrOverflow);
    }
    // Only state 2's pair holds 1e10, so the error comes from forState and not from read.
    EXPECT_NO_THROW(cords.forState(1));
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText)
{
    // Leading spaces are skipped. "inf" and "0x1F" read as 0, "3e" stops before the bare exponent,
    // and "1e-999" underflows to 0 while "1e999" throws.
    EXPECT_EQ(button::leadingNumber(u"  42abc"), 42.0);
    EXPECT_EQ(button::leadingNumber(u"-1.5e2x"), -150.0);
    EXPECT_EQ(button::leadingNumber(u"+.5"), 0.5);
    EXPECT_EQ(button::leadingNumber(u"7."), 7.0);
    EXPECT_EQ(button::leadingNumber(u"3e"), 3.0);
    EXPECT_EQ(button::leadingNumber(u"abc"), 0.0);
    EXPECT_EQ(button::leadingNumber(u"."), 0.0);
    EXPECT_EQ(button::leadingNumber(u"inf"), 0.0);
    EXPECT_EQ(button::leadingNumber(u"0x1F"), 0.0);
    EXPECT_EQ(button::leadingNumber(u"1e-999"), 0.0);
    EXPECT_THROW(button::leadingNumber(u"1e999"), vantrel::RuntimeError);
}

} // namespace
