#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>

class QMouseEvent;
class QWidget;

namespace app {

// Lets the user move a window that has no title bar by dragging its bare background: a
// left press where no child widget lies, followed by a drag past the platform's drag
// distance, hands the move to the desktop, which then follows the pointer as it does for
// a title bar until the release. Where the platform cannot move windows itself, the
// window follows the pointer on its own. A press and release without a drag does nothing.
class WindowMove : public QObject {
public:
    // Asks the desktop to move the window; false where the platform has no such move.
    using SystemMove = std::function<bool()>;

    // Watches the window's pointer events; the window owns this object.
    explicit WindowMove(QWidget& window, SystemMove systemMove = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Idle, Pressed, FollowingPointer };

    void pressed(const QMouseEvent& event);
    void moved(const QMouseEvent& event);

    QWidget& m_window;
    SystemMove m_systemMove;
    Stage m_stage = Stage::Idle;
    QPointF m_pressedAt;    // on the screen
    QPoint m_windowAtPress; // the window's place then
};

} // namespace app
