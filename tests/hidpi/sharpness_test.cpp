// Run at device pixel ratios 1, 1.5 and 2 (Qt's scale factor): type and artwork are drawn
// at the screen's resolution, bitmaps are enlarged without blur, and at ratio 1 the
// window shows exactly the pixels it always has.
#include "app/about.h"
#include "app/backgroundwords.h"
#include "app/finderwindow.h"
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "marquee/display.h"
#include "marquee/display_p.h"
#include "resources/artwork.h"
#include "resources/background.h"
#include "support/devicepixels.h"
#include "support/screenpixels.h"

#include <QtMath>

namespace {

QImage rgb(const QImage& image)
{
    // Grabs and stored images can use different formats. Converting both sides lets equality
    // compare them by pixels.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage grabbed(QWidget& widget)
{
    return rgb(widget.grab().toImage());
}

QRect deviceRect(const QRect& logical, int ratio)
{
    // The result is in device pixels; for example, (10, 5, 20 by 8) at ratio 2 becomes (20, 10, 40
    // by 16).
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

class Sharpness : public FinderWindow {
protected:
    // The ratio is read from the fixture's form, so every test measures the ratio the window
    // really got.
    qreal ratio() const { return form->devicePixelRatioF(); }
};

TEST_F(Sharpness, RunsAtTheScaleFactorItWasGiven)
{
    // With QT_SCALE_FACTOR unset, the expected ratio is 1.
    const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    EXPECT_EQ(ratio(), expected);
}

TEST_F(Sharpness, ButtonCaptionsAreDrawnAtTheDeviceResolution)
{
    for (const char* name :
         {"ctlButton1", "ctlButton2", "ctlButton3", "ctlButton4", "ctlButton5"}) {
        SCOPED_TRACE(name);
        auto* button = control<ctlButton>(name);
        const QImage shown = grabbed(*button);
        // At ratio 1 the shown button must equal its stored face pixel for pixel. At ratio 2 it
        // must have detail finer than 2 by 2 blocks, so it is not a doubled 1x picture. At ratio
        // 1.5 only the grab is taken.
        if (ratio() == 1.0) {
            EXPECT_EQ(shown, rgb(ctlButtonPrivate::of(*button).face()));
        }
        if (ratio() == 2.0) {
            EXPECT_TRUE(hasDetailFinerThanBlocks(shown, 2));
        }
    }
}

// Every dot is a square of 2 logical pixels a side in device pixels, in the display's
// two colours only: nothing is blended.
TEST_F(Sharpness, LedDotsStaySquareAndUnblurred)
{
    auto* display = control<marquee::Display>("Display1");
    // Scrolling is turned off so the caption stays in its cells while the dots are measured.
    display->setScroll(false);
    display->setCaption(QStringLiteral("ICS 8"));
    const QImage shown = grabbed(*display);
    const QRgb lit = qRgb(255, 255, 0), unlit = qRgb(100, 100, 0);
    EXPECT_EQ(coloursOf(shown), (QSet<QRgb>{qRgb(0, 0, 0), lit, unlit}));
    // The side of a dot in device pixels is 2, 3 and 4 at ratios 1, 1.5 and 2.
    const int side = qRound(2 * ratio());
    for (int cell = 0; cell < 5; ++cell) {
        for (int dot = 0; dot < 35; ++dot) {
            // Cells are 16 logical pixels apart, and each holds 5 columns by 7 rows of dots on a
            // 3-pixel pitch. For example, dot 7 of cell 1 is centred at (24, 5); at ratio 1.5 that
            // becomes (36, 7.5), which rounds to (36, 8).
            const QPointF centre(16 * cell + 2 + 3 * (dot % 5), 2 + 3 * (dot / 5));
            const QPoint at = (centre * ratio()).toPoint();
            const QRgb colour = shown.pixel(at);
            // Extends from the centre in both directions while the colour stays the same and
            // returns the length of the run. A run longer than side means a dot has merged with a
            // neighbour of the same colour.
            const auto run = [&](QPoint step) {
                QPoint start = at, end = at;
                while (shown.valid(start - step) && shown.pixel(start - step) == colour)
                    start -= step;
                while (shown.valid(end + step) && shown.pixel(end + step) == colour)
                    end += step;
                return QPoint(end - start).manhattanLength() + 1;
            };
            ASSERT_EQ(run({1, 0}), side) << "cell " << cell << " dot " << dot;
            ASSERT_EQ(run({0, 1}), side) << "cell " << cell << " dot " << dot;
        }
    }
}

// A scroll step moves the shown cells on the screen; at every ratio what the window then
// shows is what drawing the display afresh gives.
TEST_F(Sharpness, AScrolledMarqueeShowsWhatAFreshDrawingShows)
{
    auto* display = control<marquee::Display>("Display1");
    // The 40 steps move the caption well away from where it started before the screen and a fresh
    // grab are compared.
    for (int step = 0; step < 40; ++step)
        marquee::scrollStep(*display);
    EXPECT_TRUE(pixelsOnScreen(*display) == grabbed(*display));
}

TEST_F(Sharpness, TheBackgroundsTypeIsDrawnAtTheDeviceResolution)
{
    const QImage shown = grabbed(*form);
    // At ratio 2 the panel is checked in device pixels, because the grab is in device pixels.
    const QRect panel = artwork::painted::kTitlePanel;
    if (ratio() == 1.0) {
        const QImage background =
            app::withBackgroundTexts(artwork::image(QString::fromLatin1(artwork::kBackgroundFile)));
        EXPECT_EQ(shown.copy(panel), rgb(background.copy(panel)));
    }
    if (ratio() == 2.0) {
        EXPECT_TRUE(hasDetailFinerThanBlocks(shown, 2, deviceRect(panel, 2)));
    }
}

TEST_F(Sharpness, TheIcMarkingIsDrawnAtTheDeviceResolution)
{
    // Typing 6220c is what makes Picture2 shown, so its marking can be grabbed.
    typeIntoModelBox(QStringLiteral("6220c"));
    auto* picture = control<QLabel>("Picture2");
    ASSERT_TRUE(picture->isVisible());
    const QImage shown = grabbed(*picture);
    const QImage drawn = artwork::image(artwork::icPictureFile(2), ratio());
    EXPECT_GE(drawn.devicePixelRatio(), ratio());
    if (ratio() == 1.0) {
        // Only the part the label and the image share is compared, since their sizes may differ.
        const QRect both = picture->rect().intersected(drawn.rect());
        EXPECT_EQ(shown.copy(both), rgb(drawn.copy(both)));
    }
    if (ratio() == 2.0) {
        EXPECT_TRUE(hasDetailFinerThanBlocks(shown, 2));
    }
}

// Painted opaque, so that the grab holds the card's own colours.
TEST_F(Sharpness, TheAboutCardIsDrawnAtTheDeviceResolution)
{
    app::about card(desktop::Translucency::WindowOpacity);
    const QImage shown = grabbed(card);
    if (ratio() == 1.0) {
        const QImage drawn =
            app::about::withTexts(artwork::image(QString::fromLatin1(artwork::kAboutCardFile)));
        EXPECT_EQ(shown, rgb(drawn.copy(card.rect())));
    }
    if (ratio() == 2.0) {
        EXPECT_TRUE(hasDetailFinerThanBlocks(shown, 2));
    }
}

TEST_F(Sharpness, PointerAndIconHaveTheDevicesPixels)
{
    const QCursor pointer = control("Label1")->cursor();
    // The hot spot is in logical pixels, so it stays the same at every ratio while the pointer's
    // pixmap must carry at least the screen's ratio.
    EXPECT_EQ(pointer.hotSpot(), QPoint(12, 1));
    EXPECT_GE(pointer.pixmap().devicePixelRatio(), ratio());
    for (const int size : artwork::kWindowIconSizes) {
        // Each listed icon size must come out at size times the ratio in device pixels, for
        // example 32 becomes 64 by 64 at ratio 2.
        const QPixmap icon = form->windowIcon().pixmap(QSize(size, size), ratio());
        EXPECT_EQ(icon.size(), QSize(size, size) * ratio()) << size;
    }
}

} // namespace
