/*
 * Keeps a control's face as logical pixels and, on a screen whose ratio is not 1, as an enlarged
 * device image alongside them. Whole-surface changes (size, background, picture, ratio) rebuild
 * the device image from the logical one through enlargeWhole. line and copyKeyed draw on both
 * through drawOnBoth, while print draws its text separately on each, so device text is rendered at
 * the screen's resolution. Drawing calls do nothing while the surface has no pixels.
 */
#include "platform/drawingsurface_p.h"
#include "platform/units_p.h"

#include <QPainter>
#include <QtMath>

namespace platform {
namespace {

// The device pixels that cover a logical size; a partly covered pixel counts.
QSize deviceSize(QSize logical, qreal ratio)
{
    // A partly covered pixel counts: 10 × 7 at ratio 1.5 gives 15 × 11.
    return QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
}

void printText(QImage& target, const QFont& font, const QColor& colour, QPoint topLeft,
               const QString& text)
{
    QPainter painter(&target);
    painter.setFont(font);
    painter.setPen(colour);
    // drawText places the baseline at the point, so adding the ascent puts the text's top at
    // topLeft; on the device image, which carries the ratio, the same logical point is used.
    painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
}

void copyKeyedPixels(QImage& target, const QImage& rgb, QSize pixels, QPoint to, QRgb key)
{
    // Only the part inside both the requested size and the source is read; each pixel is clipped
    // to the target, and comparing under RGB_MASK ignores alpha.
    const QRect from = QRect(QPoint(0, 0), pixels).intersected(rgb.rect());
    for (int y = from.top(); y <= from.bottom(); ++y) {
        for (int x = from.left(); x <= from.right(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            const QPoint at = to + QPoint(x, y);
            if ((pixel & RGB_MASK) != (key & RGB_MASK) && target.rect().contains(at))
                target.setPixel(at, pixel);
        }
    }
}

} // namespace

QImage enlargedWithoutBlending(const QImage& image, qreal ratio)
{
    QImage device = image.scaled(deviceSize(image.size(), ratio), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    device.setDevicePixelRatio(ratio);
    return device;
}

void DrawingSurface::setSize(QSize pixels)
{
    // Negative sides become zero; an unchanged size keeps the content and device image as they
    // are.
    pixels = pixels.expandedTo(QSize(0, 0));
    if (pixels == m_image.size())
        return;
    QImage resized(pixels, QImage::Format_RGB32);
    resized.fill(vantrel::toPixel(m_backColour));
    // A zero-sized image on either side is null and cannot be painted.
    if (!m_image.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
    // The device image is rebuilt from the logical pixels, so text printed at device resolution
    // becomes enlarged pixels.
    enlargeWhole();
}

void DrawingSurface::setPicture(vantrel::PicturePtr picture)
{
    m_picture = std::move(picture);
    paintBackground();
}

void DrawingSurface::clear()
{
    paintBackground();
}

void DrawingSurface::paintBackground()
{
    if (m_image.isNull())
        return;
    m_image.fill(vantrel::toPixel(m_backColour));
    if (m_picture && !m_picture->image().isNull()) {
        QPainter painter(&m_image);
        painter.drawImage(0, 0, m_picture->image());
    }
    enlargeWhole();
}

void DrawingSurface::setDevicePixelRatio(qreal ratio)
{
    if (ratio <= 0 || ratio == m_ratio)
        return;
    m_ratio = ratio;
    enlargeWhole();
}

void DrawingSurface::enlargeWhole()
{
    // At ratio 1 the device image is dropped and deviceImage returns the logical one.
    m_device =
        isEnlarged() && !m_image.isNull() ? enlargedWithoutBlending(m_image, m_ratio) : QImage();
}

template <typename Drawing> void DrawingSurface::drawOnBoth(Drawing draw)
{
    draw(m_image);
    if (!isEnlarged())
        return;
    // Pixels the drawing leaves out stay transparent, so only what was drawn covers the device
    // image; both images carry the ratio, so the layer lands over the same logical area.
    QImage layer(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    draw(layer);
    QPainter painter(&m_device);
    painter.drawImage(0, 0, enlargedWithoutBlending(layer, m_ratio));
}

void DrawingSurface::line(QPointF fromTwips, QPointF toTwips)
{
    if (m_image.isNull())
        return;
    const QPoint from(pixelsFromTwips(fromTwips.x()), pixelsFromTwips(fromTwips.y()));
    const QPoint to(pixelsFromTwips(toTwips.x()), pixelsFromTwips(toTwips.y()));
    const QPen pen(vantrel::resolveColour(m_foreColour), 1);
    drawOnBoth([&](QImage& target) {
        QPainter painter(&target);
        painter.setPen(pen);
        painter.drawLine(from, to);
    });
}

void DrawingSurface::print(const QString& text)
{
    if (m_image.isNull() || text.isEmpty())
        return;
    const QPoint topLeft(pixelsFromTwips(m_current.x()), pixelsFromTwips(m_current.y()));
    const QColor colour = vantrel::resolveColour(m_foreColour);
    printText(m_image, m_font, colour, topLeft, text);
    if (isEnlarged())
        printText(m_device, m_font, colour, topLeft, text);
}

void DrawingSurface::copyKeyed(const QImage& source, QSize pixels, QPoint to, QRgb key)
{
    if (m_image.isNull() || source.isNull())
        return;
    // Converting once gives opaque pixels in one format for the key comparison on both targets.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    drawOnBoth([&](QImage& target) { copyKeyedPixels(target, rgb, pixels, to, key); });
}

vantrel::PicturePtr DrawingSurface::snapshot() const
{
    // copy gives the picture its own pixels, so later drawing leaves it unchanged.
    return vantrel::makePicture(m_image.copy());
}

} // namespace platform
