/*
 * Checks button::layoutFace, which takes a FaceInput and a caption-measuring function and returns
 * a FaceLayout with its arrangement, shown caption, caption position in twips and picture position
 * in pixels. A parameterised table runs each arrangement against a fake measure in which every
 * character has the same width. Further tests measure uneven, real-font and counted captions.
 * Together they pin down how an over-wide caption is shortened: leading characters are dropped one
 * at a time, the caption is measured again after each drop, and a shortened caption gets a "..."
 * prefix. They also check that a long caption is not measured quadratically often.
 */
#include "button/captionlabel_p.h"
#include "button/facelayout_p.h"
#include "buttontesting.h"

#include <gtest/gtest.h>
#include <ostream>

using button::FaceArrangement;
using button::FaceInput;
using button::FaceLayout;

namespace {

// Every character 100 twips wide, every caption 195 twips high.
QSizeF measure(const QString& text)
{
    // Width grows only with the character count: "Hello" measures 500 × 195 and the empty string 0
    // × 195, so every expected position in the table follows from simple arithmetic.
    return QSizeF(100.0 * double(text.size()), 195.0);
}

// One table row. captionAt is kept in fractional twips and pictureAt in whole pixels. The table's
// notes divide twips by 15 and truncate to get pixels. pictureAt is compared only for rows with a
// picture, so the empty {} in caption-only rows is never checked.
struct LayoutCase {
    const char* what;
    FaceInput input;
    FaceArrangement arrangement;
    QString shown;
    QPointF captionAt;
    QPoint pictureAt;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.what;
}

FaceInput noPicture(double w, double h, const char* caption, bool down = false)
{
    // Aggregate initialisation in the order FaceInput declares its members: face width and height,
    // hasPicture, picture width and height, caption, pressed. A face without a picture gets a 0 ×
    // 0 picture size.
    return {w, h, false, 0, 0, QString::fromLatin1(caption), down};
}

FaceInput withPicture(double w, double h, double picW, double picH, const char* caption,
                      bool down = false)
{
    // Same order as noPicture, with hasPicture set and the picture size given in twips.
    return {w, h, true, picW, picH, QString::fromLatin1(caption), down};
}

class FaceLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// Worked example for "centred caption": "Hello" is 500 wide, so x = (1500 - 500) / 2 = 500 and y =
// (450 - 195) / 2 = 127.5. Pressing shifts both by 10 and 15 twips. In "too wide", the shown
// "...FGH" measures 600, so x = (500 - 600) / 2 = -50. The caption is centred even when it
// overflows the face.
TEST_P(FaceLayoutTable, PlacesAndFitsTheCaption)
{
    const LayoutCase& c = GetParam();
    const FaceLayout layout = button::layoutFace(c.input, measure);
    EXPECT_EQ(layout.arrangement, c.arrangement);
    EXPECT_EQ(layout.shownCaption, c.shown);
    EXPECT_DOUBLE_EQ(layout.captionAt.x(), c.captionAt.x());
    EXPECT_DOUBLE_EQ(layout.captionAt.y(), c.captionAt.y());
    // Caption-only rows leave pictureAt default-constructed, so comparing it there would test
    // nothing meaningful.
    if (c.input.hasPicture) {
        EXPECT_EQ(layout.pictureAt, c.pictureAt);
    }
}

// Picture 240 × 240 twips (16 pixels); label height 195.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, FaceLayoutTable,
    ::testing::Values(
        LayoutCase{"centred caption",
                   noPicture(1500, 450, "Hello"),
                   FaceArrangement::CaptionOnly,
                   "Hello",
                   {500, 127.5},
                   {}},
        LayoutCase{"centred caption pressed",
                   noPicture(1500, 450, "Hello", true),
                   FaceArrangement::CaptionOnly,
                   "Hello",
                   {510, 142.5},
                   {}},
        // room 350: drop leading characters until 3 of 300 twips fit
        LayoutCase{"too wide without picture",
                   noPicture(500, 450, "ABCDEFGH"),
                   FaceArrangement::CaptionOnly,
                   "...FGH",
                   {-50, 127.5},
                   {}},
        LayoutCase{"three characters never shortened",
                   noPicture(200, 450, "ABC"),
                   FaceArrangement::CaptionOnly,
                   "ABC",
                   {-50, 127.5},
                   {}},
        LayoutCase{"four characters keep three",
                   noPicture(200, 450, "ABCD"),
                   FaceArrangement::CaptionOnly,
                   "...BCD",
                   {-200, 127.5},
                   {}},
        LayoutCase{"fits exactly",
                   noPicture(650, 450, "Hello"),
                   FaceArrangement::CaptionOnly,
                   "Hello",
                   {75, 127.5},
                   {}},
        LayoutCase{"empty caption",
                   noPicture(1500, 450, ""),
                   FaceArrangement::CaptionOnly,
                   "",
                   {750, 127.5},
                   {}},
        // 195 + 240 + 200 > 450: side by side, room 1500 - 450 - 240 = 810
        LayoutCase{"side by side",
                   withPicture(1500, 450, 240, 240, "Hello"),
                   FaceArrangement::SideBySide,
                   "Hello",
                   {620, 127.5},
                   {10, 7}},
        LayoutCase{"side by side pressed",
                   withPicture(1500, 450, 240, 240, "Hello", true),
                   FaceArrangement::SideBySide,
                   "Hello",
                   {630, 142.5},
                   {10, 9}},
        // room 1000 - 450 - 240 = 310: down to 3 characters
        LayoutCase{"side by side shortened",
                   withPicture(1000, 450, 240, 240, "Hello"),
                   FaceArrangement::SideBySide,
                   "...llo",
                   {320, 127.5},
                   {10, 7}},
        // 195 + 240 + 200 = 635 <= 900: stacked; picture top (900 - 465) / 2 / 15 = 14.5 -> 14
        LayoutCase{"stacked",
                   withPicture(1500, 900, 240, 240, "Hello"),
                   FaceArrangement::Stacked,
                   "Hello",
                   {500, 553.75},
                   {42, 14}},
        // x: (630 + 2) / 15 = 42.13 -> 42; y: 14.5 + 2 = 16.5 -> 16
        LayoutCase{"stacked pressed",
                   withPicture(1500, 900, 240, 240, "Hello", true),
                   FaceArrangement::Stacked,
                   "Hello",
                   {510, 568.75},
                   {42, 16}},
        LayoutCase{"narrow stacked down to one character",
                   withPicture(200, 900, 240, 240, "Hello"),
                   FaceArrangement::Stacked,
                   "...o",
                   {-100, 553.75},
                   {-1, 14}},
        LayoutCase{"stacked with one character",
                   withPicture(200, 900, 240, 240, "H"),
                   FaceArrangement::Stacked,
                   "H",
                   {50, 553.75},
                   {-1, 14}},
        // ((1500 - 20) - 240) / 2 / 15 = 41.33 -> 41
        LayoutCase{"picture without caption",
                   withPicture(1500, 450, 240, 240, ""),
                   FaceArrangement::PictureOnly,
                   "",
                   {750, 127.5},
                   {41, 7}},
        LayoutCase{"picture without caption pressed",
                   withPicture(1500, 450, 240, 240, "", true),
                   FaceArrangement::PictureOnly,
                   "",
                   {760, 142.5},
                   {41, 9}}),
    [](const auto& p) { return caseName(p.param.what); });

// With 'i' at 20 twips and every other character at 200, "WWWiiiii" measures 600 + 100 = 700,
// which is over the 550 of room. Dropping one W gives 400 + 100 = 500, which fits. Only a layout
// that measures each shorter tail finds this cut, because the width depends on which characters
// remain, not just on how many.
TEST(FaceLayout, MeasuresTheCaptionAfterEachDroppedCharacter)
{
    // Narrow letters at the end: a width that depends on the characters, not their count.
    const auto uneven = [](const QString& text) {
        // Sums the per-character widths; "iii" is 60 and "W" is 200.
        double width = 0;
        for (QChar ch : text)
            width += ch == u'i' ? 20 : 200;
        return QSizeF(width, 195);
    };
    // A 700-wide face with no picture leaves 700 - 150 = 550 twips of room, the same text-only
    // room the real-font test uses.
    const FaceLayout layout = button::layoutFace(noPicture(700, 450, "WWWiiiii"), uneven);
    // 550 of room: "WWWiiiii" is 700 wide, "WWiiiii" 500.
    EXPECT_EQ(layout.shownCaption, "...WWiiiii");
}

// The shortening as the face describes it: drop the first character and measure again,
// until the caption fits or is as short as it may get.
QString droppingOneAtATime(const QString& caption, double room, qsizetype shortest,
                           const button::CaptionMeasure& measure)
{
    // Reference model of the shortening. It stops as soon as the caption fits, as soon as it is
    // down to shortest characters, or when it is empty. A caption already at or below shortest is
    // never touched, however wide it is.
    QString kept = caption;
    while (!kept.isEmpty() && kept.size() > shortest && room < measure(kept).width())
        kept.remove(0, 1);
    // The "..." prefix appears only when at least one character was dropped, so "ABC" with
    // shortest 3 comes back as "ABC" even when it does not fit.
    return kept == caption ? kept : QStringLiteral("...") + kept;
}

// Captions in a real font, where kerning, ligatures, joined and combined letters make a
// caption's width differ from the sum of its characters'.
TEST(FaceLayout, KeepsTheTailThatDroppingOneCharacterAtATimeKeeps)
{
    CaptionLabel label;
    label.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    // Each call measures the text with the label's own font through extentTwips and converts the
    // result to QSizeF, so both the face and the reference model see the same real widths.
    const button::CaptionMeasure real = [&](const QString& text) {
        return QSizeF(label.extentTwips(text));
    };
    const QStringList captions{
        QStringLiteral("Exit"),
        QStringLiteral("Select Model Number"),
        QStringLiteral("AVAVAVAVAV To Wo Ty LT AV"),
        QStringLiteral("WWWWWWWWiiiiiiiiiWWWWW"),
        QStringLiteral("office fluffy affine \uFB01\uFB02"),
        QStringLiteral("e\u0301e\u0301e\u0301 caf\u00E9 n\u0303"),
        QStringLiteral("\u65E5\u672C\u8A9E\u306E\u30AD\u30E3\u30D7\u30B7\u30E7\u30F3"),
        QStringLiteral("\U0001F600\U0001F600 emoji \U0001F600"),
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
        QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947 \u0926\u0941\u0928\u093F\u092F\u093E"),
        QStringLiteral("Keypad IC finder for repair technicians ").repeated(8),
    };
    for (const QString& caption : captions) {
        // The widths range from 0, where the room is negative and only the shortest allowed tail
        // can remain, up to 6000, where most captions fit unshortened.
        for (const double width : {0.0, 150.0, 400.0, 800.0, 1500.0, 3000.0, 6000.0}) {
            const FaceInput text = noPicture(width, 450, "");
            const FaceInput beside = withPicture(width, 300, 240, 240, "");
            const FaceInput above = withPicture(width, 3000, 240, 240, "");
            // Each entry pairs an arrangement with the room and shortest length the face is
            // expected to use. Text alone gets width - 150 and keeps 3 characters. Side by side
            // gets width - 450 - 240 (the table's 1000 gives 310). Stacked gets width - 250 and
            // keeps 1 (the table's 200 gives -50, leaving "o").
            const struct {
                FaceInput input;
                double room;
                qsizetype shortest;
            } arrangements[]{
                {text, width - 150, 3}, {beside, width - 450 - 240, 1}, {above, width - 250, 1}};
            // Binding by value makes input a copy, so assigning the caption never changes the
            // shared text, beside and above inputs.
            for (auto [input, room, shortest] : arrangements) {
                input.caption = caption;
                EXPECT_EQ(button::layoutFace(input, real).shownCaption,
                          droppingOneAtATime(caption, room, shortest, real))
                    << qPrintable(caption) << " at " << width << " twips";
            }
        }
    }
}

// Measuring every tail of a long caption costs the square of its length: a 20,000
// character caption took seconds on every redraw.
TEST(FaceLayout, ShorteningALongCaptionMeasuresEachCharacterAFewTimesAtMost)
{
    // Counts characters rather than calls, so measuring a 20,000-character tail costs 20,000 and
    // one-character probes cost almost nothing.
    qsizetype measured = 0;
    const auto counting = [&](const QString& text) {
        measured += text.size();
        return measure(text);
    };
    const QString caption(20'000, u'x');
    FaceInput input = noPicture(1500, 450, "");
    input.caption = caption;
    // Room is 1500 - 150 = 1350. Thirteen x's measure 1300 and fit, while fourteen measure 1400
    // and do not, so exactly 13 characters remain.
    EXPECT_EQ(button::layoutFace(input, counting).shownCaption,
              QStringLiteral("...") + caption.right(13));
    // Measuring every tail from 20,000 characters downwards would add up to roughly 200 million
    // characters. The bound of 60,000 allows each character to be measured fewer than three times
    // on average.
    EXPECT_LT(measured, 3 * caption.size());
}

} // namespace
