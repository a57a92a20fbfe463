#include "themepicker/styleface_p.h"

#include <QMouseEvent>
#include <QPointer>

namespace themepicker {

StyleFace::StyleFace(Face face, int style, QWidget* parent)
    : PictureBox(parent)
    , m_face(face)
    , m_style(style)
{
    // The hover face takes no moves: while it is in front, moves over the style change
    // nothing.
    setMouseTracking(face != Hover);
    setObjectName(QStringLiteral("State%1").arg(int(face)));
}

// A handler may lead to the page, and with it this face, being destroyed while the
// signal is out; nothing of the face is touched after it.
void StyleFace::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT pressed(m_style, event->button(), event->buttons());
}

void StyleFace::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT released(m_style);
}

void StyleFace::press()
{
    const QPointer<StyleFace> alive(this);
    Q_EMIT pressed(m_style, Qt::LeftButton, Qt::LeftButton);
    if (alive)
        Q_EMIT released(m_style);
}

void StyleFace::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_face != Hover)
        Q_EMIT moved(m_style);
}

} // namespace themepicker
