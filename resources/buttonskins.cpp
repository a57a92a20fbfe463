/*
 * Draws the three state pictures of each button skin by painting glossy faces and converting them
 * to 24-bit RGB. Sets A and B go through drawBarSkin, which pairs a fixed grey normal face and
 * darker pressed face with a glow supplied by the caller, all in one dark-grey frame with a
 * 4-pixel corner radius. Set C builds its own red styles and uses a 3-pixel radius.
 */
#include "resources/buttonskins.h"

#include "resources/glossyface.h"

namespace artwork {
namespace {

constexpr qreal kBarRadius = 4.0;
constexpr qreal kCloseRadius = 3.0;

struct FaceStyle {
    QGradientStops gloss;
    QColor frame;
};

// The outside colour is always kSkinCornerColour, so every corner shows the bars' grey, and the
// conversion to Format_RGB888 gives the 24-bit pictures that SkinSet describes.
QImage drawFace(QSize size, const FaceStyle& style, qreal radius)
{
    return drawGlossyFace(size, {style.gloss, style.frame, radius, QColor(kSkinCornerColour)})
        .convertToFormat(QImage::Format_RGB888);
}

const QColor kDarkGreyFrame(72, 72, 76);

QGradientStops greyGloss()
{
    return glossStops(QColor(236, 236, 238), QColor(184, 184, 188), QColor(34, 34, 36),
                      QColor(0, 0, 0));
}

QGradientStops pressedGloss()
{
    return glossStops(QColor(132, 132, 136), QColor(96, 96, 100), QColor(20, 20, 22),
                      QColor(0, 0, 0));
}

// All three faces are drawn at the same size, so a button's states line up pixel for pixel.
SkinSet drawBarSkin(QSize size, const QGradientStops& glow)
{
    return {drawFace(size, {greyGloss(), kDarkGreyFrame}, kBarRadius),
            drawFace(size, {glow, kDarkGreyFrame}, kBarRadius),
            drawFace(size, {pressedGloss(), kDarkGreyFrame}, kBarRadius)};
}

} // namespace

SkinSet drawSkinSetA(QSize size)
{
    return drawBarSkin(size, glossStops(QColor(176, 255, 176), QColor(84, 214, 84),
                                        QColor(0, 96, 0), QColor(0, 44, 0)));
}

SkinSet drawSkinSetB(QSize size)
{
    return drawBarSkin(size, glossStops(QColor(180, 214, 255), QColor(86, 142, 232),
                                        QColor(0, 40, 110), QColor(0, 14, 60)));
}

SkinSet drawSkinSetC(QSize size)
{
    const FaceStyle red{glossStops(QColor(255, 136, 124), QColor(222, 50, 40), QColor(176, 22, 16),
                                   QColor(120, 4, 4)),
                        QColor(96, 12, 10)};
    const FaceStyle pressed{
        glossStops(QColor(64, 20, 18), QColor(44, 10, 8), QColor(30, 4, 4), QColor(18, 0, 0)),
        QColor(232, 36, 28)};
    // Normal and hover use this same image, so the close button looks the same under the pointer;
    // only pressed differs.
    const QImage face = drawFace(size, red, kCloseRadius);
    return {face, face, drawFace(size, pressed, kCloseRadius)};
}

} // namespace artwork
