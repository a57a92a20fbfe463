/*
 * Draws a folder-shaped button picture, a tab above a body with a light line along its top edge,
 * on an opaque image filled with the key colour, and wraps it with makePicture.
 */
#include "buttonicon.h"

#include <QImage>
#include <QPainter>

namespace gallery {
namespace {

const QColor kKey(255, 0, 255);

} // namespace

vantrel::PicturePtr drawIcon(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter painter(&image);
    // Without antialiasing, no edge pixel is blended with the key colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // For side 32: the tab is 10 by 4 at y 6, and the body is 29 by 21 at y 8.
    const int tab = side / 3;
    painter.setPen(QColor(120, 80, 0));
    painter.setBrush(QColor(250, 200, 60));
    painter.drawRect(1, side / 5, tab, side / 8);
    painter.drawRect(1, side / 4, side - 3, side - side / 4 - 3);
    painter.setPen(QColor(255, 240, 180));
    painter.drawLine(2, side / 4 + 1, side - 3, side / 4 + 1);
    return vantrel::makePicture(image);
}

} // namespace gallery
