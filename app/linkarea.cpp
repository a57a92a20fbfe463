/*
 * A focus-less area with a hand cursor over painted link text. It emits Click for a left press and
 * release made on it.
 */
#include "app/linkarea.h"

#include "app/linkarea_accessible.h"
#include "desktop/picturecursor.h"
#include "resources/artwork.h"

#include <QMouseEvent>

namespace app {

LinkArea::LinkArea(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    installLinkAreaAccessibility();
    setCursor(desktop::cursorFromPicture(
        artwork::image(QString::fromLatin1(artwork::kHandCursorFile), devicePixelRatioF()),
        artwork::kHandCursorHotSpot));
}

void LinkArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void LinkArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A release outside the area only clears the press, so dragging off cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace app
