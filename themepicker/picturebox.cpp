/*
 * Places a widget by twips and paints it from a drawing surface. Geometry changes convert each
 * twips value to pixels and resize both the widget and the surface. Colour and picture changes go
 * to the surface. Each paint fills the widget with the back colour and draws the surface image at
 * the top-left.
 */
#include "themepicker/picturebox_p.h"

#include "platform/units_p.h"

#include <QPainter>

namespace themepicker {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // The paint event fills every pixel itself, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setTwipsGeometry(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    // Width and height convert separately from left and top, so the size comes from the twips
    // size, not from the difference of converted edges.
    const QSize pixels(platform::pixelsFromTwips(width), platform::pixelsFromTwips(height));
    setGeometry(platform::pixelsFromTwips(left), platform::pixelsFromTwips(top), pixels.width(),
                pixels.height());
    m_surface.setSize(pixels);
    update();
}

void PictureBox::setBackColour(vantrel::ColourValue colour)
{
    m_surface.setBackColour(colour);
    QPalette shades = palette();
    shades.setColor(QPalette::Window, vantrel::resolveColour(colour));
    // The palette's window colour follows the back colour too, so anything painted from the
    // palette matches the fill in paintEvent.
    setPalette(shades);
}

void PictureBox::setPicture(vantrel::PicturePtr picture)
{
    m_surface.setPicture(std::move(picture));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), vantrel::resolveColour(backColour()));
    painter.drawImage(0, 0, m_surface.image());
}

} // namespace themepicker
