/*
 * Paints a glossy face into a 32-bit image: the outside colour first, then a rounded rectangle
 * with a one-pixel frame and a top-to-bottom gradient body.
 */
#include "resources/glossyface.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

QImage drawGlossyFace(QSize size, const GlossyFace& face)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(face.outside);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, face.smoothEdges);
    // The half-pixel inset puts the one-pixel pen on the centres of the edge pixels.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient body(frame.topLeft(), frame.bottomLeft());
    body.setStops(face.body);
    painter.setPen(QPen(face.frame, 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(frame, face.radius, face.radius);
    painter.end();
    return image;
}

QGradientStops glossStops(QColor upperTop, QColor upperBottom, QColor lowerTop, QColor lowerBottom)
{
    // Stops 0.002 apart make the middle split almost hard.
    return {{0.0, upperTop}, {0.499, upperBottom}, {0.501, lowerTop}, {1.0, lowerBottom}};
}

} // namespace artwork
