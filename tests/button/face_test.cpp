/*
 * Checks the face image that ctlButton composes from its state pictures, background or default
 * bevel, caption and button picture, and checks that the widget paints exactly that image. Pixels
 * are read through ctlButtonPrivate::of(button).face(), with alpha masked off. SkinnedFixture
 * installs three plain state pictures at the button's own size, so a pixel's colour shows which
 * state picture is drawn. Further tests cover growing the button to fit its picture, shortening a
 * long caption, relayout after detours through other fonts, sizes and states, and a busy flag left
 * clear after a failed draw.
 */
#include "button/ctlbutton_p.h"
#include "buttontesting.h"
#include "platform/colour.h"
#include "platform/eventpump_p.h"
#include "platform/propertybag.h"
#include "skin/busyguard_p.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The raised bevel's light and dark edge colours, the grey of a disabled caption, and the red that
// the caption tests set as fore colour.
constexpr QRgb kBevelLight = qRgb(0xE0, 0xE0, 0xE0);
constexpr QRgb kBevelDark = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kDisabledText = qRgb(0x88, 0x88, 0x88);
constexpr QRgb kCaptionRed = qRgb(255, 0, 0);

QRgb at(const ctlButton& button, int x, int y)
{
    // Masking with RGB_MASK drops alpha, so the result compares directly with the qRgb constants.
    return ctlButtonPrivate::of(button).face().pixel(x, y) & RGB_MASK;
}

// A button whose three state pictures are of its own size, installed as a stored set
// installs them: shared, not stretched.
struct SkinnedFixture : ButtonFixture {
    SkinnedFixture()
    {
        button.setCaption(QString());
        // Skin coordinates of 1500 × 450 twips at 15 twips a pixel are 100 × 30, the same as the
        // three pictures and the button.
        button.SetSkin(normal, hover, pressed, QStringLiteral("1500,450,45,45,45,45,45,45"), 0, 0,
                       true);
    }
    vantrel::PicturePtr normal = makeFilled({100, 30}, qRgb(10, 20, 30));
    vantrel::PicturePtr hover = makeFilled({100, 30}, qRgb(40, 50, 60));
    vantrel::PicturePtr pressed = makeFilled({100, 30}, qRgb(70, 80, 90));
};

TEST(Draw, ShowsTheStatePictureAndRecordsTheState)
{
    SkinnedFixture f;
    // States 0, 1 and 2 show the normal, hover and pressed pictures; the out-of-range 7 and -1 are
    // recorded as 0 and show the normal picture.
    const struct {
        std::int16_t state;
        std::int16_t recorded;
        QRgb colour;
    } cases[] = {{0, 0, qRgb(10, 20, 30)},
                 {1, 1, qRgb(40, 50, 60)},
                 {2, 2, qRgb(70, 80, 90)},
                 {7, 0, qRgb(10, 20, 30)},
                 {-1, 0, qRgb(10, 20, 30)}};
    for (const auto& c : cases) {
        // The first argument is true only for state 2, the pressed state.
        f.button.Draw(c.state == 2, c.state);
        EXPECT_EQ(f.button.FaceState(), c.recorded) << c.state;
        const vantrel::PicturePtr& shown =
            c.recorded == 0 ? f.normal : (c.recorded == 1 ? f.hover : f.pressed);
        // An exact image match: the state picture is shown as installed, not redrawn or stretched.
        EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), shown->image()) << c.state;
        EXPECT_EQ(at(f.button, 50, 15), c.colour & RGB_MASK) << c.state;
    }
}

TEST(Draw, ShowsTheBackgroundInAStateWithoutPicture)
{
    ButtonFixture f;
    f.button.setCaption(QString());
    f.button.setBackColor(vantrel::rgbValue(0, 0, 255));
    // Only a normal picture is given. State 1 has none, so the face must show the blue back colour
    // and nothing of the normal picture.
    f.button.SetSkin(makeFilled({100, 30}, qRgb(10, 20, 30)), nullptr, nullptr,
                     QStringLiteral("1500,450,45,45,45,45,45,45"), 0, 0, true);
    f.button.Draw(false, 1);
    EXPECT_EQ(f.button.FaceState(), 1);
    EXPECT_FALSE(hasPixel(ctlButtonPrivate::of(f.button).face(), qRgb(10, 20, 30)));
    EXPECT_EQ(at(f.button, 50, 15), qRgb(0, 0, 255) & RGB_MASK);
}

TEST(Draw, GivesAButtonWithoutSkinARaisedOrSunkenBevel)
{
    ButtonFixture f;
    f.button.setCaption(QString());
    // With no skin at 100 × 30, the top row and left column are light, the right column and bottom
    // row dark, and the middle is the button face colour. The pressed draw swaps them, and state 9
    // is recorded as 0.
    f.button.Draw(false, 0);
    EXPECT_EQ(at(f.button, 50, 0), kBevelLight & RGB_MASK);
    EXPECT_EQ(at(f.button, 0, 15), kBevelLight & RGB_MASK);
    EXPECT_EQ(at(f.button, 99, 15), kBevelDark & RGB_MASK);
    EXPECT_EQ(at(f.button, 50, 29), kBevelDark & RGB_MASK);
    EXPECT_EQ(at(f.button, 50, 15), vantrel::toPixel(vantrel::kButtonFace) & RGB_MASK);

    f.button.Draw(true, 2);
    EXPECT_EQ(f.button.FaceState(), 2);
    EXPECT_EQ(at(f.button, 50, 0), kBevelDark & RGB_MASK);
    EXPECT_EQ(at(f.button, 0, 15), kBevelDark & RGB_MASK);
    EXPECT_EQ(at(f.button, 99, 15), kBevelLight & RGB_MASK);
    EXPECT_EQ(at(f.button, 50, 29), kBevelLight & RGB_MASK);

    f.button.Draw(false, 9);
    EXPECT_EQ(f.button.FaceState(), 0);
}

TEST(Draw, InToolbarModeShowsOnlyTheStatePicture)
{
    SkinnedFixture f;
    f.button.setCaption(QStringLiteral("Caption"));
    f.button.setButtonPicture(makeFilled({16, 16}, qRgb(0, 255, 0)));
    // In toolbar mode the face equals the state picture pixel for pixel, so neither the caption
    // nor the green button picture is drawn.
    f.button.setToolbarMode(true);
    f.button.Draw(false, 0);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), f.normal->image());
    f.button.Draw(true, 2);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), f.pressed->image());
}

TEST(Draw, PrintsADisabledCaptionInGrey)
{
    SkinnedFixture f;
    QFont big(QStringLiteral("DejaVu Sans"), 14);
    big.setBold(true);
    f.button.setFont(big);
    // A bold 14-point "IIII" leaves red ink and no grey while enabled; once disabled it is the
    // reverse. The pixel at (1, 1), away from the caption, keeps the normal picture's colour.
    f.button.setForeColor(vantrel::rgbValue(255, 0, 0));
    f.button.setCaption(QStringLiteral("IIII"));
    EXPECT_TRUE(hasPixel(ctlButtonPrivate::of(f.button).face(), kCaptionRed));
    EXPECT_FALSE(hasPixel(ctlButtonPrivate::of(f.button).face(), kDisabledText));

    f.button.setEnabled(false);
    EXPECT_FALSE(hasPixel(ctlButtonPrivate::of(f.button).face(), kCaptionRed));
    EXPECT_TRUE(hasPixel(ctlButtonPrivate::of(f.button).face(), kDisabledText));
    // Over the normal picture.
    EXPECT_EQ(at(f.button, 1, 1), qRgb(10, 20, 30) & RGB_MASK);
}

TEST(Draw, MovesAPressedCaptionRightAndDown)
{
    SkinnedFixture f;
    QFont big(QStringLiteral("DejaVu Sans"), 14);
    f.button.setFont(big);
    f.button.setForeColor(vantrel::rgbValue(255, 0, 0));
    f.button.setCaption(QStringLiteral("H"));
    // Where the caption's ink lies on the state picture's plain colour.
    const auto inkBox = [&](QRgb background) {
        QRect box;
        const QImage& face = ctlButtonPrivate::of(f.button).face();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if ((face.pixel(x, y) & RGB_MASK) != (background & RGB_MASK))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    f.button.Draw(false, 1);
    const QRect up = inkBox(qRgb(40, 50, 60));
    f.button.Draw(true, 2);
    const QRect down = inkBox(qRgb(70, 80, 90));
    ASSERT_FALSE(up.isEmpty());
    // Equal sizes mean the pressed caption is the same ink moved, not drawn differently.
    EXPECT_EQ(down.size(), up.size());
    // 15 twips down is one pixel; 10 twips right is two thirds of one, which rounds to
    // the same pixel or the next.
    EXPECT_EQ(down.top() - up.top(), 1);
    EXPECT_GE(down.left() - up.left(), 0);
    EXPECT_LE(down.left() - up.left(), 1);
}

TEST(Draw, CopiesThePictureWithoutItsKeyColourAndMovesItWhenPressed)
{
    SkinnedFixture f;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(0, 255, 0));
    // The colour at (0, 0) serves as the key, so the pixel at (5, 5), which has the same colour,
    // must become transparent as well.
    image.setPixel(0, 0, qRgb(1, 2, 3)); // the key colour
    image.setPixel(5, 5, qRgb(1, 2, 3));
    f.button.setButtonPicture(vantrel::makePicture(image));
    // A lone picture 240 twips square on 1500 × 450: at (41, 7).
    EXPECT_EQ(at(f.button, 41 + 1, 7 + 1), qRgb(0, 255, 0) & RGB_MASK);
    EXPECT_EQ(at(f.button, 41 + 5, 7 + 5), qRgb(10, 20, 30) & RGB_MASK);
    // (41, 7) is the key pixel and (40, 8) lies just left of the picture, so both show the normal
    // picture's colour.
    EXPECT_EQ(at(f.button, 41, 7), qRgb(10, 20, 30) & RGB_MASK);
    EXPECT_EQ(at(f.button, 40, 8), qRgb(10, 20, 30) & RGB_MASK);
    f.button.Draw(true, 2);
    // When pressed the picture is drawn two pixels lower here, and its former spot shows the
    // pressed picture's colour.
    EXPECT_EQ(at(f.button, 41 + 1, 7 + 2 + 1), qRgb(0, 255, 0) & RGB_MASK);
    EXPECT_EQ(at(f.button, 41 + 1, 7 + 1), qRgb(70, 80, 90) & RGB_MASK);
}

TEST(Draw, GrowsTheButtonToFitItsPicture)
{
    ButtonFixture f({100, 20});
    f.button.setButtonPicture(makeFilled({32, 32}, qRgb(0, 255, 0)));
    // 480 + 70 twips is 36.67 pixels.
    EXPECT_EQ(f.button.height(), 37);
    EXPECT_EQ(f.button.width(), 100);
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face().size(), QSize(100, 37));

    // A button too narrow grows in width to the same 37 and keeps its 100-pixel height.
    ButtonFixture narrow({20, 100});
    narrow.button.setButtonPicture(makeFilled({32, 32}, qRgb(0, 255, 0)));
    EXPECT_EQ(narrow.button.size(), QSize(37, 100));
}

TEST(Draw, GrowsAHiddenButtonAndRunsItsResizeHandlingAtOnce)
{
    RecordingHost host;
    ctlButton button;
    button.setHost(&host);
    vantrel::PropertyBag bag;
    // The stored skin is 100 × 20 pixels with coordinates 1500 × 300 twips. Growing to 37 pixels
    // must rewrite the height as 37 × 15 = 555 twips and rebuild PicState1 at 100 × 37, without
    // the button ever being shown.
    bag.writeProperty("PicState1", QVariant::fromValue(makeSkin({100, 20})));
    bag.writeProperty("Skin_Cords", QStringLiteral("1500,300,45,45,45,45,45,45"));
    button.resize(100, 20);
    button.ReadProperties(bag);
    button.setButtonPicture(makeFilled({32, 32}, qRgb(0, 255, 0)));
    EXPECT_EQ(button.height(), 37);
    // The rebuild ran before the button was ever shown.
    EXPECT_EQ(button.Skin_Cords(), "1500,555,45,45,45,45,45,45");
    EXPECT_EQ(button.PicState1()->image().size(), QSize(100, 37));
}

TEST(Draw, PrintsACaptionInAPixelSizedFontAtThatSize)
{
    // On the face's pixels, at 96 dots per inch, 24 pixels are 18 points.
    QFont inPixels(QStringLiteral("DejaVu Sans"));
    // 24 × 72 / 96 = 18, so both fonts must give identical faces.
    inPixels.setPixelSize(24);
    QFont inPoints(QStringLiteral("DejaVu Sans"));
    inPoints.setPointSizeF(18);
    SkinnedFixture pixels, points;
    for (auto* f : {&pixels, &points})
        f->button.setForeColor(vantrel::rgbValue(255, 0, 0));
    pixels.button.setFont(inPixels);
    points.button.setFont(inPoints);
    pixels.button.setCaption(QStringLiteral("Hg"));
    points.button.setCaption(QStringLiteral("Hg"));
    ASSERT_TRUE(hasPixel(ctlButtonPrivate::of(points.button).face(), kCaptionRed));
    EXPECT_EQ(ctlButtonPrivate::of(pixels.button).face(),
              ctlButtonPrivate::of(points.button).face());
}

TEST(Draw, ShortensTheShownCaptionButKeepsTheProperty)
{
    // At 40 pixels the shown caption is "..." followed by a tail of the caption. The Caption
    // property keeps the full text.
    ButtonFixture f({40, 30});
    const QString caption = QStringLiteral("A caption far too long for the button");
    f.button.setCaption(caption);
    EXPECT_EQ(f.button.Caption(), caption);
    EXPECT_TRUE(ctlButtonPrivate::of(f.button).shownCaption.startsWith(u"..."));
    EXPECT_TRUE(caption.endsWith(ctlButtonPrivate::of(f.button).shownCaption.mid(3)));
    EXPECT_LT(ctlButtonPrivate::of(f.button).shownCaption.size() - 3, caption.size());
}

// A button keeps the faces it laid out; one that went through other fonts, captions, sizes
// and states on its way must show what a new button given only the last of them shows.
struct RelayoutCase {
    const char* what;
    std::function<void(ctlButton&)> detour;
};

class Relayout : public ::testing::TestWithParam<RelayoutCase> {};

// Builds a new 1 × 1 button, gives it only the last font, caption, size and state, and compares
// the shown caption and the face. Any layout left over from earlier steps would show as a
// difference.
void expectTheFaceOfANewButton(ctlButton& button)
{
    ButtonFixture fresh({1, 1});
    fresh.button.setFont(button.font());
    fresh.button.setCaption(button.Caption());
    fresh.button.resize(button.size());
    const std::int16_t state = button.FaceState();
    fresh.button.Draw(state == 2, state);
    EXPECT_EQ(ctlButtonPrivate::of(button).shownCaption,
              ctlButtonPrivate::of(fresh.button).shownCaption);
    EXPECT_EQ(ctlButtonPrivate::of(button).face(), ctlButtonPrivate::of(fresh.button).face());
}

TEST_P(Relayout, GivesTheFaceOfANewButton)
{
    // Brings the button to a known font, caption, size and hover state. It runs before the detour
    // and again after it, so layout kept from the detour is caught in both directions.
    const auto settle = [](ctlButton& button) {
        button.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        button.setCaption(QStringLiteral("Select Model Number"));
        button.resize(120, 30);
        button.Draw(false, 1);
    };
    ButtonFixture f({120, 30});
    settle(f.button);
    GetParam().detour(f.button);
    expectTheFaceOfANewButton(f.button);
    settle(f.button);
    expectTheFaceOfANewButton(f.button);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Relayout,
    ::testing::Values(
        RelayoutCase{"a larger font",
                     [](ctlButton& b) { b.setFont(QFont(QStringLiteral("DejaVu Sans"), 20)); }},
        RelayoutCase{"a bold font",
                     [](ctlButton& b) {
                         QFont bold(QStringLiteral("DejaVu Sans"), 9);
                         bold.setBold(true);
                         b.setFont(bold);
                     }},
        RelayoutCase{"a narrower size", [](ctlButton& b) { b.resize(40, 30); }},
        RelayoutCase{"another caption", [](ctlButton& b) { b.setCaption(QStringLiteral("Ok")); }},
        RelayoutCase{"the pressed face", [](ctlButton& b) { b.Draw(true, 2); }},
        RelayoutCase{"many sizes",
                     [](ctlButton& b) {
                         // 25 resizes, from 30 to 198 pixels wide, each one relaying out the
                         // caption.
                         for (int width = 30; width < 200; width += 7)
                             b.resize(width, 30);
                     }}),
    [](const auto& p) { return caseName(p.param.what); });

// Counts the event passes of the busy guard, to see whether it waits.
struct PassCounter {
    // Installs the counting pass and keeps the one it replaced; the destructor puts that one back,
    // so later tests run with the earlier pass.
    PassCounter()
        : previous(platform::setEventPass([this] { ++passes; }))
    {
    }
    ~PassCounter() { platform::setEventPass(previous); }
    int passes = 0;
    platform::EventPass previous;
};

TEST(Draw, ThatFailsLeavesTheBusyFlagClear)
{
    ButtonFixture f;
    vantrel::PropertyBag bag;
    // A stored picture is taken without a size check; this one's size overflows the twip
    // conversion, so composing the face fails.
    bag.writeProperty("BtnPicture", QVariant::fromValue(std::make_shared<vantrel::Picture>(
                                        vantrel::Picture::nonBitmap(vantrel::PictureType::Icon,
                                                                     2'000'000'000, 100))));
    f.button.ReadProperties(bag);
    f.button.Draw(false, 1);
    // The failed draw still records state 1 and must leave SubBusy at 0.
    EXPECT_EQ(f.button.FaceState(), 1);
    EXPECT_EQ(basGeneral::SubBusy, 0);

    PassCounter counter;
    // With the busy flag clear, the wait is expected to run exactly one event pass and return.
    basGeneral::WaitWhileBusy(2, false, QStringLiteral("test"));
    EXPECT_EQ(counter.passes, 1);
}

} // namespace

namespace {

QImage onScreen(ctlButton& button)
{
    // grab renders the widget through its own painting, converted to the face's format so the two
    // images can be compared exactly.
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts Paint events and returns false, so painting goes on as usual.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// The widget paints its face from the steps it keeps; what it shows is the face that those
// steps compose, whatever the button's own widget font adds to the caption's.
TEST(Paint, ShowsTheFaceAsComposed)
{
    // Each case dresses a fresh button. The composed face must be the widget's size, and the
    // grabbed widget must match it pixel for pixel.
    const struct {
        const char* name;
        std::function<void(ctlButton&)> dress;
    } cases[] = {
        {"bevel with caption", [](ctlButton& b) { b.setCaption(QStringLiteral("Open")); }},
        {"pressed bevel",
         [](ctlButton& b) {
             b.setCaption(QStringLiteral("Open"));
             b.Draw(true, 2);
         }},
        {"skin with caption",
         [](ctlButton& b) {
             b.SetSkin(makeFilled({100, 30}, qRgb(10, 20, 30)), nullptr, nullptr,
                       QStringLiteral("1500,450,45,45,45,45,45,45"), 0, 0, true);
             b.setForeColor(vantrel::rgbValue(255, 0, 0));
             b.setCaption(QStringLiteral("Wg"));
         }},
        {"italic underlined widget font",
         [](ctlButton& b) {
             QFont font(QStringLiteral("DejaVu Sans"), 12);
             font.setItalic(true);
             font.setUnderline(true);
             // Sets the QWidget font directly rather than through ctlButton's setFont, so the
             // widget's italic and underline must not reach the painted caption.
             b.QWidget::setFont(font);
             b.setCaption(QStringLiteral("Wg"));
         }},
        {"keyed picture and disabled caption",
         [](ctlButton& b) {
             QImage image(16, 16, QImage::Format_RGB32);
             image.fill(qRgb(0, 255, 0));
             image.setPixel(0, 0, qRgb(1, 2, 3));
             image.setPixel(5, 5, qRgb(1, 2, 3));
             b.setButtonPicture(vantrel::makePicture(image));
             b.setEnabled(false);
         }},
        {"wider than the face after a resize",
         [](ctlButton& b) {
             b.resize(160, 40);
             b.setCaption(QStringLiteral("Wide"));
         }},
    };
    for (const auto& c : cases) {
        ButtonFixture f;
        c.dress(f.button);
        const QImage face = ctlButtonPrivate::of(f.button).face();
        ASSERT_EQ(face.size(), f.button.size()) << c.name;
        EXPECT_EQ(onScreen(f.button), face) << c.name;
    }
}

TEST(Paint, ADrawOfAShownButtonPaintsItBeforeReturning)
{
    ButtonFixture f;
    PaintCounter counter;
    f.button.installEventFilter(&counter);
    // No events are processed in between, so a counted paint shows that Draw repaints a shown
    // button before it returns.
    f.button.Draw(false, 1);
    EXPECT_GE(counter.paints, 1);
}
