#include "app/windowmove.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace app {

WindowMove::WindowMove(QWidget& window, SystemMove systemMove)
    : QObject(&window)
    , m_window(window)
    , m_systemMove(systemMove ? std::move(systemMove) : SystemMove([&window] {
        return window.windowHandle() && window.windowHandle()->startSystemMove();
    }))
{
    window.installEventFilter(this);
}

// Presses and moves that a child ignores come here too, in the window's coordinates.
bool WindowMove::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: pressed(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseMove: moved(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseButtonRelease: m_stage = Stage::Idle; break;
    default: break;
    }
    return false;
}

void WindowMove::pressed(const QMouseEvent& event)
{
    const bool onTheBareWindow = !m_window.childAt(event.position().toPoint());
    if (event.button() != Qt::LeftButton || !onTheBareWindow) {
        m_stage = Stage::Idle;
        return;
    }
    m_stage = Stage::Pressed;
    m_pressedAt = event.globalPosition();
    m_windowAtPress = m_window.pos();
}

// The desktop's move, once it has begun, follows the pointer until the release, which
// then goes to the desktop rather than to this window.
void WindowMove::moved(const QMouseEvent& event)
{
    const QPoint dragged = (event.globalPosition() - m_pressedAt).toPoint();
    if (m_stage == Stage::Pressed && dragged.manhattanLength() >= QApplication::startDragDistance())
        m_stage = m_systemMove() ? Stage::Idle : Stage::FollowingPointer;
    if (m_stage == Stage::FollowingPointer)
        m_window.move(m_windowAtPress + dragged);
}

} // namespace app
