/*
 * Paints single button faces in four looks: rounded, flat, bevelled and glass. Each face is drawn
 * in a normal, hover or pressed state from one base colour. Hover faces come out lighter and
 * pressed faces darker. Rounded and glass faces come from drawGlossyFace with magenta outside the
 * rounded corners. Bevelled faces are reduced to a five-colour indexed image.
 */
#include "artwork.h"

#include "resources/glossyface.h"

#include <QLinearGradient>
#include <QPainter>

namespace themeart {
namespace {

const QColor kKey(255, 0, 255);

// QColor::lighter(118) multiplies the HSV value by 1.18, and darker(125) divides it by 1.25. A
// value of 200 thus becomes 236 on hover and 160 when pressed.
QColor shaded(QColor colour, Face face)
{
    switch (face) {
    case Face::Hover: return colour.lighter(118);
    case Face::Pressed: return colour.darker(125);
    case Face::Normal: break;
    }
    return colour;
}

QImage canvas(QSize size, QColor fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QLinearGradient verticalGradient(QRectF area, QColor top, QColor bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// Without smoothing, the corners hold only face colours and exact magenta.
QImage keyedFace(QSize size, const QGradientStops& body, QColor frame, int radius)
{
    return artwork::drawGlossyFace(size, {body, frame, qreal(radius), kKey, false});
}

} // namespace

QImage roundedFace(QColor colour, Face face, QSize size, int radius)
{
    const QColor body = shaded(colour, face);
    QColor top = body.lighter(140);
    QColor bottom = body.darker(130);
    // Swapping the gradient's ends puts the dark shade on top, so a pressed face looks sunken.
    if (face == Face::Pressed)
        std::swap(top, bottom);
    return keyedFace(size, {{0, top}, {1, bottom}}, body.darker(180), radius);
}

QImage flatFace(QColor colour, Face face, QSize size)
{
    const QColor body = shaded(colour, face);
    QImage image = canvas(size, body);
    QPainter painter(&image);
    painter.setPen(body.darker(face == Face::Pressed ? 200 : 150));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines a QRect one pixel wider and taller than the rect, so shrinking it
    // keeps the frame on the image's last row and column.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // A second, inner frame line marks hover.
    if (face == Face::Hover)
        painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    return image;
}

QImage bevelFace(QColor colour, Face face, QSize size)
{
    // Only hover changes the body colour; a pressed face shows its state by the swapped bevel
    // edges alone.
    const QColor body = face == Face::Hover ? colour.lighter(110) : colour;
    QImage image = canvas(size, body);
    const QColor light(240, 240, 240);
    const QColor shadow = colour.darker(160);
    const QColor rim(32, 32, 32);
    const bool sunken = face == Face::Pressed;
    QPainter painter(&image);
    const QRect r = image.rect().adjusted(0, 0, -1, -1);
    const auto bevel = [&](QRect edge, QColor topLeft, QColor bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    };
    // The outer edges go light top-left and dark bottom-right for a raised face, and the reverse
    // when pressed.
    bevel(r, sunken ? rim : light, sunken ? light : rim);
    bevel(r.adjusted(1, 1, -1, -1), sunken ? shadow : body.lighter(130), sunken ? body : shadow);
    painter.end();

    // Every pixel painted above is already one of these five colours, so the indexed conversion
    // loses nothing.
    QList<QRgb> table;
    for (const QColor& c : {light, shadow, rim, body, body.lighter(130)})
        table += c.rgb();
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage glassFace(QColor colour, Face face, QSize size, int radius)
{
    const QColor body = shaded(colour, face);
    QImage image = keyedFace(
        size, {{0, body.darker(face == Face::Pressed ? 140 : 110)}, {1, body.lighter(150)}},
        body.darker(220), radius);
    const QRectF area = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter painter(&image);
    // The gloss covers the upper half, inset 2 pixels. Its radius is 2 smaller, so its corners
    // follow the face's curve inside the frame.
    const QRectF gloss = area.adjusted(2, 2, -2, -area.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(gloss, body.lighter(face == Face::Pressed ? 125 : 175),
                                      body.lighter(115)));
    painter.drawRoundedRect(gloss, radius - 2, radius - 2);
    return image;
}

} // namespace themeart
