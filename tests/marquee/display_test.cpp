/*
 * Exercises the marquee display widget from caption to screen and back to storage. It covers how a
 * caption is cut, padded and scrolled across the character cells, which areas a scroll step
 * repaints, and how the cell count follows the width in twips. It also covers how setters validate
 * input and report changes, and how the property bag and form file save and restore the display.
 * Most tests use the DisplayTest fixture and read internal state through marquee's shownText,
 * shownSurface, scrollPosition and scrollStep. Surface checks compare each 16-pixel cell with the
 * matching cell of the recoloured glyph palette.
 */
#include "marquee/display.h"
#include "marquee/display_p.h"
#include "marquee/glyphtable_p.h"
#include "marquee/ledpalette_p.h"
#include "platform/application_p.h"
#include "platform/colour.h"
#include "platform/formfile_p.h"
#include "platform/runtimeerror.h"
#include "support/raisederrors.h"
#include "support/screenpixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for the texts the display shows and the names it reports.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << list.join(", ").toStdString();
}

namespace {

using marquee::Display;

// Both the display surface and the glyph palette lay their cells side by side, kCellWidth pixels
// apart, so cell i starts at x = i × kCellWidth.
QImage cellOf(const QImage& strip, int index)
{
    return strip.copy(marquee::kCellWidth * index, 0, marquee::kCellWidth, marquee::kCellHeight);
}

// A display of some cells with its colour applied, and the changes it reports.
class DisplayTest : public ::testing::Test {
protected:
    // Colour 255 lights dots pure red and leaves unlit dots at 100, 0, 0. The lambda appends each
    // reported property name in order, so tests can compare exact change lists.
    void SetUp() override
    {
        display.setColor(255);
        QObject::connect(&display, &Display::propertyChanged,
                         [this](const QString& name) { changes.append(name); });
    }

    // Forgets the Characters change that resizing reports, so a test sees only the changes that
    // follow.
    void sized(int cells)
    {
        display.setCharacters(QString::number(cells));
        changes.clear();
    }

    // Every cell of the surface shows the glyph of its character in shownText.
    void expectSurfaceShowsText() const
    {
        const QString shown = marquee::shownText(display);
        ASSERT_EQ(shown.size(), marquee::cellCount(display));
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(cellOf(marquee::shownSurface(display), i),
                      cellOf(display.glyphPalette(), marquee::GlyphIndex(shown[i])))
                << "cell " << i;
    }

    Display display;
    QStringList changes;
};

TEST_F(DisplayTest, StaticCaptionIsPaddedOrCutToTheCells)
{
    struct Case {
        int cells;
        const char* caption;
        const char* shown;
    };
    // Five cells pad "abc" with two blanks or keep the first five of "abcdefgh". An empty caption
    // over three cells shows three blanks, and zero cells show nothing.
    for (const Case c : {Case{5, "abc", "abc  "},
                         {5, "abcdefgh", "abcde"},
                         {3, "", "   "},
                         {0, "abc", ""},
                         {4, "Nokia", "Noki"}}) {
        sized(c.cells);
        display.setCaption(c.caption);
        EXPECT_EQ(marquee::shownText(display), c.shown) << c.caption;
        expectSurfaceShowsText();
    }
    EXPECT_EQ(changes.last(), "Caption");
}

TEST_F(DisplayTest, ScrollingTwoCharactersOverThreeCellsTakesFiveSteps)
{
    sized(3);
    display.setScrollRate(30000);
    display.setScroll(true);
    display.setCaption("AB");
    EXPECT_EQ(marquee::shownText(display), "   ");
    // With scrolling on, positions run from 1 to caption length plus cells, here 2 + 3 = 5, and
    // then wrap to 1. At position p the first character sits at cell 3 − (p − 1), so position 3
    // puts "A" in cell 1.
    const char* frames[] = {"  A", " AB", "AB ", "B  ", "   ", "  A"};
    const int positions[] = {2, 3, 4, 5, 1, 2};
    for (int step = 0; step < 6; ++step) {
        marquee::scrollStep(display);
        EXPECT_EQ(marquee::shownText(display), frames[step]) << "step " << step;
        EXPECT_EQ(marquee::scrollPosition(display), positions[step]) << "step " << step;
        expectSurfaceShowsText();
    }
}

// The areas of the paint events a widget receives.
class PaintedAreas : public QObject {
public:
    QList<QRect> areas;

protected:
    // Returns false so the widget still handles every paint event; the filter only records the
    // rectangle.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            areas.append(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

TEST_F(DisplayTest, AScrollStepRepaintsOnlyTheCellsThatChanged)
{
    sized(5);
    display.setScrollRate(30000);
    display.setScroll(true);
    display.setCaption("AAB");
    // Drains the first full paint before the filter is installed, so that paint is not counted.
    display.show();
    QCoreApplication::processEvents();
    PaintedAreas painted;
    display.installEventFilter(&painted);

    struct Step {
        const char* shown;
        QRect repainted;
    };
    // A repeated letter and the blanks stay where they are; a line that moved by one
    // cell moves on the screen and draws only its new last cell.
    const Step steps[] = {{"    A", {64, 0, 16, 22}}, {"   AA", {48, 0, 16, 22}},
                          {"  AAB", {64, 0, 16, 22}}, {" AAB ", {64, 0, 16, 22}},
                          {"AAB  ", {64, 0, 16, 22}}, {"AB   ", {64, 0, 16, 22}}};
    for (const Step& step : steps) {
        painted.areas.clear();
        marquee::scrollStep(display);
        EXPECT_EQ(marquee::shownText(display), step.shown);
        // Each step must bring exactly one paint event. The rectangle {64, 0, 16, 22} is cell 4 of
        // five 16 × 22 cells, and {48, 0, 16, 22} is cell 3, where the second "A" appears.
        EXPECT_EQ(painted.areas, QList<QRect>{step.repainted}) << step.shown;
        expectSurfaceShowsText();
        // Even after a partial repaint, the pixels on screen must equal the whole surface.
        EXPECT_TRUE(pixelsOnScreen(display) == marquee::shownSurface(display)) << step.shown;
    }

    // A new colour or size redraws every cell.
    display.setColor(65535);
    expectSurfaceShowsText();
    sized(7);
    marquee::scrollStep(display);
    expectSurfaceShowsText();
}

TEST_F(DisplayTest, SwitchingScrollingDoesNotRedrawAndACaptionDrawsFromThePosition)
{
    sized(3);
    display.setScrollRate(30000);
    display.setCaption("AB");
    // The static caption is drawn left-aligned as "AB ". Turning scrolling on must keep this exact
    // frame, not blank it to position 1.
    const QImage staticFrame = marquee::shownSurface(display);
    display.setScroll(true);
    EXPECT_EQ(marquee::shownText(display), "AB ");
    EXPECT_EQ(marquee::shownSurface(display), staticFrame);

    marquee::scrollStep(display);
    // Switching scrolling off keeps the stepped frame. A caption set while static is drawn
    // unscrolled, yet the position stays at 2.
    display.setScroll(false);
    EXPECT_EQ(marquee::shownText(display), "  A");
    display.setCaption("XY");
    EXPECT_EQ(marquee::shownText(display), "XY ");
    EXPECT_EQ(marquee::scrollPosition(display), 2);

    display.setScroll(true);
    // With scrolling back on, a new caption is drawn from the kept position 2, so "C" lands in the
    // last cell.
    display.setCaption("CD");
    EXPECT_EQ(marquee::shownText(display), "  C");
}

TEST_F(DisplayTest, ACaptionPastTheSixteenBitPositionWrapsToTheStart)
{
    sized(1);
    display.setScrollRate(30000);
    display.setScroll(true);
    // One cell and 40000 characters make a cycle of 40001 positions, more than a signed 16-bit
    // position can hold.
    display.setCaption(QString(40000, 'x'));
    // These 32766 steps take the position from 1 to 32767, the 16-bit maximum. The next step wraps
    // to 1 and shows position 1's blank.
    for (int step = 1; step < 32767; ++step)
        marquee::scrollStep(display);
    EXPECT_EQ(marquee::scrollPosition(display), 32767);
    EXPECT_EQ(marquee::shownText(display), "x");
    marquee::scrollStep(display);
    EXPECT_EQ(marquee::scrollPosition(display), 1);
    EXPECT_EQ(marquee::shownText(display), " ");

    // A cycle that ends exactly at the last position runs to its end.
    display.setCaption(QString(32766, 'y'));
    for (int step = 1; step < 32767; ++step)
        marquee::scrollStep(display);
    EXPECT_EQ(marquee::scrollPosition(display), 32767);
    EXPECT_EQ(marquee::shownText(display), "y");
    marquee::scrollStep(display);
    EXPECT_EQ(marquee::scrollPosition(display), 1);
}

TEST_F(DisplayTest, BlankAndCharactersWithoutGlyphShowThirtyFiveUnlitDots)
{
    sized(4);
    // Space, comma and hash all map to glyph 0, so cells 0 to 2 must match each other, while the
    // letter in cell 3 must differ.
    display.setCaption(" ,#a");
    const QImage blank = cellOf(marquee::shownSurface(display), 0);
    EXPECT_EQ(cellOf(marquee::shownSurface(display), 1), blank);
    EXPECT_EQ(cellOf(marquee::shownSurface(display), 2), blank);
    EXPECT_NE(cellOf(marquee::shownSurface(display), 3), blank);
    int unlit = 0;
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            unlit += blank.pixel(x, y) == qRgb(100, 0, 0);
    // A cell has 5 × 7 = 35 dots of 2 × 2 pixels, so 140 pixels carry the unlit shade 100, 0, 0 of
    // colour 255.
    EXPECT_EQ(unlit, 35 * 4);
}

// The initial colour lights the glyphs before any colour is set; a new one recolours them.
TEST(Display, LightsInItsInitialColourUntilAnotherIsApplied)
{
    Display display;
    display.setCharacters("5");
    display.setCaption("AB");
    // Without any setColor, the palette is already lit red at this top-row dot of "8".
    EXPECT_EQ(display.glyphPalette().pixel(16 * marquee::GlyphIndex('8') + 4, 1), qRgb(255, 0, 0));
    // The top of the "A" is lit, the first dot beside it unlit.
    EXPECT_EQ(marquee::shownSurface(display).pixel(1 + 3 * 2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(marquee::shownSurface(display).pixel(1, 1), qRgb(100, 0, 0));

    // Yellow 65535 recolours the surface already drawn: lit dots become 255, 255, 0 and unlit dots
    // 155 lower, 100, 100, 0.
    display.setColor(65535);
    EXPECT_EQ(marquee::shownSurface(display).pixel(1 + 3 * 2, 1), qRgb(255, 255, 0));
    EXPECT_EQ(marquee::shownSurface(display).pixel(1, 1), qRgb(100, 100, 0));
}

TEST_F(DisplayTest, ColourIsReportedAndRecolours)
{
    sized(2);
    display.setCaption("8");
    changes.clear();
    display.setColor(16777215);
    EXPECT_EQ(changes, QStringList({"Color"}));
    EXPECT_EQ(display.Color(), 16777215);
    EXPECT_EQ(display.glyphPalette().pixel(16 + 4, 1), qRgb(255, 255, 255));
    expectSurfaceShowsText();
}

TEST(Display, SizingRuleKeepsWholeCellsAndOneCellHeight)
{
    struct Case {
        int width;
        int keptWidth;
        int cells;
    };
    // Cells are the width divided by 240 twips, rounded down and capped at 136, and the kept width
    // is cells × 240. For example, 6239 gives 25 cells and 6000 twips, anything under 240 gives
    // none, and 40000 caps at 32640. The height is always 330 twips and 22 pixels.
    for (const Case c : {Case{6239, 6000, 25},
                         {6240, 6240, 26},
                         {239, 0, 0},
                         {0, 0, 0},
                         {-500, 0, 0},
                         {2400, 2400, 10},
                         {32767, 32640, 136},
                         {40000, 32640, 136}}) {
        Display display;
        display.setWidthTwips(c.width);
        EXPECT_EQ(display.widthTwips(), c.keptWidth) << c.width;
        EXPECT_EQ(marquee::cellCount(display), c.cells) << c.width;
        EXPECT_EQ(display.heightTwips(), 330) << c.width;
        EXPECT_EQ(display.size(), QSize(16 * c.cells, 22)) << c.width;
        EXPECT_EQ(marquee::shownSurface(display).width(), 16 * c.cells) << c.width;
    }
}

TEST(Display, APixelResizeFollowsTheSizingRule)
{
    Display display;
    display.show();
    display.resize(100, 50); // 1500 twips: 6 whole cells
    EXPECT_EQ(marquee::cellCount(display), 6);
    EXPECT_EQ(display.size(), QSize(96, 22));
    // Six cells give 6 × 16 = 96 pixels and 6 × 240 = 1440 twips, and the 50-pixel height falls
    // back to one cell's 22.
    EXPECT_EQ(display.widthTwips(), 1440);
}

TEST(Display, NewlyPlacedControlHasTenCells)
{
    Display display;
    EXPECT_EQ(marquee::cellCount(display), 10);
    display.setWidthTwips(4800);
    // InitProperties overrides the 4800-twip width with the defaults for a new control: ten cells,
    // 2400 twips, caption "Display" and colour 255.
    display.InitProperties();
    EXPECT_EQ(display.widthTwips(), 2400);
    EXPECT_EQ(display.heightTwips(), 330);
    EXPECT_EQ(display.Characters(), "10");
    EXPECT_EQ(display.Caption(), "Display");
    EXPECT_EQ(display.Color(), 255);
}

TEST_F(DisplayTest, CharactersResizesTheControl)
{
    display.setCharacters("26");
    EXPECT_EQ(display.widthTwips(), 6240);
    EXPECT_EQ(marquee::cellCount(display), 26);
    EXPECT_EQ(display.Characters(), "26");
    EXPECT_EQ(changes, QStringList({"Characters"}));

    // Fractions round to the even neighbour, 2.5 to 2 and 3.5 to 4, and surrounding spaces are
    // accepted.
    display.setCharacters("2.5");
    EXPECT_EQ(display.Characters(), "2");
    display.setCharacters(" 3.5 ");
    EXPECT_EQ(display.Characters(), "4");
}

TEST_F(DisplayTest, CharactersRefusesWhatIsNoCellCount)
{
    sized(26);
    struct Case {
        const char* text;
        int error;
    };
    // Non-numbers give a type mismatch, counts above 136 an overflow, and negatives an invalid
    // property value. Each leaves the cells, width and change list as they were.
    for (const Case c : {Case{"abc", vantrel::kErrTypeMismatch},
                         {"", vantrel::kErrTypeMismatch},
                         {"40000", vantrel::kErrOverflow},
                         {"137", vantrel::kErrOverflow},
                         {"-1", vantrel::kErrInvalidPropertyValue}}) {
        EXPECT_EQ(raisedErrorOf(display, [&] { display.setCharacters(c.text); }), c.error)
            << c.text;
        EXPECT_EQ(marquee::cellCount(display), 26) << c.text;
        EXPECT_EQ(display.widthTwips(), 6240) << c.text;
    }
    EXPECT_TRUE(changes.isEmpty());
    display.setCharacters("136");
    EXPECT_EQ(display.widthTwips(), 32640);
}

TEST_F(DisplayTest, RateAndScrollingAdjustABelowOneRateToOne)
{
    struct Case {
        const char* what;
        std::function<void(Display&)> steps;
        int rate;
        bool scrolling;
    };
    // A rate below 1 becomes 1 once scrolling is on or turned on. With scrolling off, rate 0 is
    // kept, and a rate survives switching scrolling on and off.
    const Case cases[] = {
        {"scrolling on at rate 0", [](Display& d) { d.setScroll(true); }, 1, true},
        {"rate 0 while scrolling",
         [](Display& d) {
             d.setScrollRate(150);
             d.setScroll(true);
             d.setScrollRate(0);
         },
         1, true},
        {"rate -5 while scrolling",
         [](Display& d) {
             d.setScroll(true);
             d.setScrollRate(-5);
         },
         1, true},
        {"rate 0 while not scrolling",
         [](Display& d) {
             d.setScrollRate(150);
             d.setScrollRate(0);
         },
         0, false},
        {"rate 0, then scrolling on",
         [](Display& d) {
             d.setScrollRate(0);
             d.setScroll(true);
         },
         1, true},
        {"rate 150, scrolling on and off",
         [](Display& d) {
             d.setScrollRate(150);
             d.setScroll(true);
             d.setScroll(false);
         },
         150, false},
    };
    for (const Case& c : cases) {
        Display d;
        c.steps(d);
        EXPECT_EQ(d.ScrollRate(), c.rate) << c.what;
        EXPECT_EQ(d.Scroll(), c.scrolling) << c.what;
    }
}

TEST_F(DisplayTest, NegativeRateWhileNotScrollingIsRefusedByTheTimer)
{
    display.setScrollRate(150);
    changes.clear();
    // With scrolling off, a negative rate is refused and nothing changes; while scrolling, the
    // same value becomes 1.
    EXPECT_EQ(raisedErrorOf(display, [&] { display.setScrollRate(-1); }),
              vantrel::kErrInvalidPropertyValue);
    EXPECT_EQ(display.ScrollRate(), 150);
    EXPECT_TRUE(changes.isEmpty());
    display.setScroll(true);
    display.setScrollRate(200);
    EXPECT_EQ(changes, QStringList({"Scroll", "ScrollRate"}));
}

TEST_F(DisplayTest, TheScrollTimerDrivesTheSteps)
{
    sized(3);
    display.setScrollRate(1);
    display.setScroll(true);
    QElapsedTimer waited;
    waited.start();
    // Waits in slices of at most 10 ms until the timer moves the position off 1, and gives up
    // after 5 seconds so a stalled timer fails rather than hangs.
    while (marquee::scrollPosition(display) == 1 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_NE(marquee::scrollPosition(display), 1);
}

TEST_F(DisplayTest, SavingKeepsOnlyTheCellsAndTheColour)
{
    sized(26);
    display.setColor(65535);
    display.setCaption("Credits line");
    display.setScrollRate(150);
    display.setScroll(true);
    vantrel::PropertyBag bag;
    display.WriteProperties(bag);
    // Names are written in lower case and in this order. Caption, ScrollRate and Scroll always
    // hold their defaults "Display", 1 and 0, so only the cell count and colour carry over.
    EXPECT_EQ(bag.names(), QStringList({"characters", "color", "caption", "scrollrate", "scroll"}));
    EXPECT_EQ(bag.readProperty("Characters"), QVariant::fromValue(qint16(26)));
    EXPECT_EQ(bag.readProperty("Color"), QVariant::fromValue(qint32(65535)));
    EXPECT_EQ(bag.readProperty("Caption").toString(), "Display");
    EXPECT_EQ(bag.readProperty("ScrollRate"), QVariant::fromValue(qint16(1)));
    EXPECT_EQ(bag.readProperty("Scroll"), QVariant::fromValue(qint16(0)));

    Display loaded;
    loaded.setWidthTwips(6240);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "Display");
    EXPECT_FALSE(loaded.Scroll());
    EXPECT_EQ(loaded.ScrollRate(), 1);
    EXPECT_EQ(loaded.Color(), 65535);
    EXPECT_EQ(marquee::shownText(loaded), QString("Display").leftJustified(26));
    EXPECT_EQ(cellOf(marquee::shownSurface(loaded), 0), cellOf(loaded.glyphPalette(), marquee::GlyphIndex('D')));
    // This top-row dot of "1" must be yellow once colour 65535 is read.
    EXPECT_EQ(loaded.glyphPalette().pixel(16 * marquee::GlyphIndex('1') + 7, 1), qRgb(255, 255, 0));
}

TEST(Display, DefaultCellsAndColourAreNotStored)
{
    Display display;
    display.InitProperties();
    vantrel::PropertyBag bag;
    display.WriteProperties(bag);
    EXPECT_EQ(bag.names(), QStringList({"caption", "scrollrate", "scroll"}));
}

TEST(Display, ReadingAnEmptySetGivesTheReadDefaults)
{
    Display display;
    display.ReadProperties(vantrel::PropertyBag());
    EXPECT_EQ(marquee::cellCount(display), 10);
    EXPECT_EQ(display.Color(), 255);
    EXPECT_EQ(display.Caption(), "Display");
    EXPECT_EQ(display.ScrollRate(), 1);
    EXPECT_FALSE(display.Scroll());
    EXPECT_FALSE(display.glyphPalette().isNull());
}

TEST(Display, StoredRateAndStateReachTheTimerUnadjusted)
{
    vantrel::PropertyBag bag;
    bag.writeProperty("scrollrate", QVariant::fromValue(qint16(0)));
    // The upper-case name still reaches Scroll and −1 reads as true. The stored rate 0 stays 0
    // instead of being raised to 1 as the setters do.
    bag.writeProperty("SCROLL", QVariant::fromValue(qint16(-1)));
    Display display;
    display.ReadProperties(bag);
    EXPECT_EQ(display.ScrollRate(), 0);
    EXPECT_TRUE(display.Scroll());
}

// A value that cannot be read is skipped and reported, and the rest of the set is still
// applied, so the display never stays black for one bad value.
TEST(Display, ReadingSkipsAnUnreadableValueAndAppliesTheRest)
{
    struct Case {
        const char* name;
        QVariant value;
        int cells;
        std::int32_t color;
        QString caption;
        int rate;
        int error;
    };
    const QRgb yellow = qRgb(255, 255, 0);
    const Case cases[] = {
        {"Characters", QString("many"), 8, 65535, "Credits", 150, vantrel::kErrTypeMismatch},
        {"Characters", QVariant::fromValue(qint16(200)), 8, 65535, "Credits", 150,
         vantrel::kErrInvalidPropertyValue},
        {"Characters", QVariant::fromValue(qint32(70000)), 8, 65535, "Credits", 150,
         vantrel::kErrOverflow},
        {"Color", QVariant(QFont("Tahoma")), 5, 255, "Credits", 150, vantrel::kErrTypeMismatch},
        {"Caption", QVariant::fromValue(vantrel::PicturePtr()), 5, 65535, "Display", 150,
         vantrel::kErrTypeMismatch},
        {"ScrollRate", QVariant::fromValue(qint16(-1)), 5, 65535, "Credits", 0,
         vantrel::kErrInvalidPropertyValue},
    };
    // Each case starts from 5 cells, colour 65535, caption "Credits" and rate 150, then overwrites
    // one entry. The bad entry falls back to 8 cells from the 8 × 240-twip width, colour 255,
    // caption "Display" or rate 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantrel::PropertyBag bag;
        bag.writeProperty("Characters", QVariant::fromValue(qint16(5)));
        bag.writeProperty("Color", QVariant::fromValue(qint32(65535)));
        bag.writeProperty("Caption", QString("Credits"));
        bag.writeProperty("ScrollRate", QVariant::fromValue(qint16(150)));
        bag.writeProperty(c.name, c.value);
        Display display;
        display.setWidthTwips(8 * 240);

        // Reading raises exactly the listed error but still finishes, so the text, palette and
        // first cell show the applied values.
        EXPECT_EQ(raisedErrorOf(display, [&] { display.ReadProperties(bag); }), c.error);
        EXPECT_EQ(marquee::cellCount(display), c.cells);
        EXPECT_EQ(display.Color(), c.color);
        EXPECT_EQ(display.Caption(), c.caption);
        EXPECT_EQ(display.ScrollRate(), c.rate);
        // Truncating leftJustified cuts or pads the caption to the cells; "Credits" over 5 cells
        // becomes "Credi".
        EXPECT_EQ(marquee::shownText(display), c.caption.leftJustified(c.cells, ' ', true));
        EXPECT_EQ(display.glyphPalette().pixel(16 * marquee::GlyphIndex('1') + 7, 1),
                  c.color == 65535 ? yellow : qRgb(255, 0, 0));
        EXPECT_EQ(cellOf(marquee::shownSurface(display), 0),
                  cellOf(display.glyphPalette(), marquee::GlyphIndex(c.caption[0])));
    }
}

} // namespace

namespace {

// Recolouring draws straight into the palette image: no file in the program's folder is
// written, read or deleted, so a file of the old temporary name is left alone.
TEST(Display, RecolouringLeavesTheProgramFolderAlone)
{
    // Plants a file named fontpal.tmp in the application folder, then recolours and reads an empty
    // bag. The bytes must come back unchanged, and the file is removed at the end.
    QFile keep(QDir(platform::applicationFolder()).filePath("fontpal.tmp"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("the user's own file");
    keep.close();

    Display display;
    display.setCharacters("3");
    display.setColor(65535);
    display.ReadProperties(vantrel::PropertyBag());

    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "the user's own file");
    keep.close();
    keep.remove();
}

} // namespace

namespace {

TEST(Display, ASavedDisplayReadsBackThroughTheFormFile)
{
    Display saved;
    saved.setCharacters("26");
    saved.setColor(vantrel::rgbValue(0, 255, 0));
    platform::StoredControl control;
    control.className = "Display";
    control.name = "Display1";
    control.width = saved.widthTwips();
    control.height = saved.heightTwips();
    saved.WriteProperties(control.properties);
    platform::StoredForm form;
    form.name = "Form1";
    form.controls.push_back(control);

    // Round-trips the form through its text. The stored width alone rebuilds the 26 cells, and
    // Characters and colour are read on top of it.
    const platform::StoredForm back = platform::formFromText(platform::formToText(form));
    ASSERT_EQ(back.controls.size(), 1u);
    Display loaded;
    loaded.setWidthTwips(back.controls[0].width);
    loaded.ReadProperties(back.controls[0].properties);
    EXPECT_EQ(loaded.Characters(), "26");
    EXPECT_EQ(loaded.Color(), saved.Color());
    EXPECT_EQ(loaded.heightTwips(), 330);
    EXPECT_EQ(marquee::shownText(loaded), QString("Display").leftJustified(26));
}

} // namespace
