/*
 * Checks how app::WindowMove turns a pointer drag on a borderless window into a move, and what it
 * must leave alone. The fixture sends synthetic press, move and release events to whichever widget
 * lies under a window-local point, paired with the screen point of a window placed at (100, 100).
 * WindowMove is given a callback. In the first test the callback counts its calls and returns
 * true, and the window must stay where it is. In the second it returns false, and the window must
 * follow the pointer until the release.
 */
#include "app/windowmove.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A borderless window with one control at (10, 10, 50 × 30); the pointer's events go to
// the widget under the pointer, as Qt sends them, with the pointer's place on the screen.
class DragOnAWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setGeometry(100, 100, 200, 150);
        control = new QWidget(window.get());
        control->setGeometry(10, 10, 50, 30);
        window->show();
    }

    void send(QEvent::Type type, QPoint local, QPoint screen, Qt::MouseButton button,
              Qt::MouseButtons held)
    {
        // childAt gives the control for points inside (10, 10, 50 × 30) and null elsewhere, so the
        // window receives the rest; (20, 20) goes to the control, (120, 80) to the window.
        QWidget* receiver = window->childAt(local) ? window->childAt(local) : window.get();
        // The event's position is mapped into the receiver's own coordinates; (20, 20) on the
        // window becomes (10, 10) on the control.
        QMouseEvent event(type, receiver->mapFrom(window.get(), local), screen, button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
    }

    // Equals the position set in SetUp, so start + a local point is that point's place on the
    // screen.
    const QPoint start{100, 100};
    std::unique_ptr<QWidget> window;
    QWidget* control = nullptr;
};

TEST_F(DragOnAWindow, TheDesktopMovesItOnceTheDragPassesTheDragDistance)
{
    const int distance = QApplication::startDragDistance();
    struct Case {
        const char* what;
        QPoint from;
        std::vector<QPoint> steps;
        Qt::MouseButton button;
        int systemMoves;
    };
    // Steps add up, so the first case moves exactly the drag distance and then 30 more; only that
    // case should call the callback, and only once. The wobble stays one pixel short, and the
    // control and right-button cases never count.
    const std::vector<Case> cases{
        {"a drag on the bare window", {120, 80}, {{distance, 0}, {30, 20}}, Qt::LeftButton, 1},
        {"a press and release", {120, 80}, {}, Qt::LeftButton, 0},
        {"a wobble within the drag distance", {120, 80}, {{distance - 1, 0}}, Qt::LeftButton, 0},
        {"a drag from the control", {20, 20}, {{distance, 0}, {30, 20}}, Qt::LeftButton, 0},
        {"a right-button drag", {120, 80}, {{distance, 0}, {30, 20}}, Qt::RightButton, 0},
    };
    for (const Case& c : cases) {
        int systemMoves = 0;
        // A fresh WindowMove for each case, deleted at the case's end before the next one is
        // built.
        auto* move = new app::WindowMove(*window, [&] {
            ++systemMoves;
            return true;
        });
        const QPoint from = c.from;
        send(QEvent::MouseButtonPress, from, start + from, c.button, c.button);
        QPoint travelled;
        for (const QPoint step : c.steps) {
            travelled += step;
            send(QEvent::MouseMove, from + travelled, start + from + travelled, Qt::NoButton,
                 c.button);
        }
        send(QEvent::MouseButtonRelease, from + travelled, start + from + travelled, c.button,
             Qt::NoButton);
        EXPECT_EQ(systemMoves, c.systemMoves) << c.what;
        // Holds even for the counted drag: a callback that returns true leaves the window's
        // position to it.
        EXPECT_EQ(window->pos(), start) << c.what << ": the desktop moves it, not the window";
        delete move;
    }
}

TEST_F(DragOnAWindow, WithoutTheDesktopsMoveTheWindowFollowsThePointer)
{
    new app::WindowMove(*window, [] { return false; });
    const QPoint from(120, 80);
    send(QEvent::MouseButtonPress, from, start + from, Qt::LeftButton, Qt::LeftButton);
    // The window has moved under the pointer, so the pointer's place in it stays the same.
    for (const QPoint screen : {QPoint(12, 0), QPoint(40, 25), QPoint(-60, 35)}) {
        // The local point stays at `from` because the window keeps moving under the pointer; a
        // screen offset of (12, 0) must leave the window at (112, 100).
        send(QEvent::MouseMove, from, start + from + screen, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window->pos(), start + screen);
    }
    send(QEvent::MouseButtonRelease, from, start + from + QPoint(-60, 35), Qt::LeftButton,
         Qt::NoButton);
    // With no button held this move comes after the release, so the window must stay at its last
    // place.
    send(QEvent::MouseMove, from, start + from + QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), start + QPoint(-60, 35)) << "the release ends the move";
}

} // namespace
