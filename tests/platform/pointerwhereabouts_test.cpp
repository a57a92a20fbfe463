/*
 * Checks how PointerWhereabouts finds the widget under the pointer in two modes. With
 * OwnWindowsOnly it builds its answer from the enter, move and leave events that reach the
 * program's windows. With WholeScreen it asks a supplied function for the pointer's screen place.
 * The fixture shows two top-level windows and sends them synthetic events in the order a window
 * system might deliver them. pointerReachOf picks the mode from the platform name.
 */
#include "platform/pointerwhereabouts_p.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::PointerWhereabouts;
using Reach = PointerWhereabouts::Reach;

TEST(PointerReach, OnlyWaylandHidesThePointerOutsideTheProgramsWindows)
{
    struct Case {
        const char16_t* platform;
        Reach reach;
    };
    // Only the two wayland platform names give OwnWindowsOnly; every other name listed, offscreen
    // included, gives WholeScreen.
    for (const Case c : {Case{u"wayland", Reach::OwnWindowsOnly},
                         {u"wayland-egl", Reach::OwnWindowsOnly},
                         {u"xcb", Reach::WholeScreen},
                         {u"windows", Reach::WholeScreen},
                         {u"cocoa", Reach::WholeScreen},
                         {u"offscreen", Reach::WholeScreen}}) {
        EXPECT_EQ(platform::pointerReachOf(c.platform), c.reach)
            << QString::fromUtf16(c.platform).toStdString();
    }
}

// Two windows of the program side by side, the first with a button-sized child; the
// pointer's travels are told to the windows as the window system tells them.
class PointerOverTwoWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both windows are 100 × 60. They are placed 200 pixels apart, so no point lies in both.
        // The child covers x 10 to 39 and y 10 to 29 of the first window.
        for (auto& window : windows) {
            window = std::make_unique<QWidget>();
            window->resize(100, 60);
        }
        windows[0]->move(0, 0);
        windows[1]->move(200, 0);
        child = new QWidget(windows[0].get());
        child->setGeometry(10, 10, 30, 20);
        for (auto& window : windows) {
            window->show();
            // winId() makes each window native, so handle() has a QWindow to send events to.
            window->winId();
        }
    }

    QWindow* handle(int index) const
    {
        return windows[static_cast<std::size_t>(index)]->windowHandle();
    }

    static void enter(QWindow* window, QPoint at)
    {
        // sendEvent delivers the event at once, so each check right after it sees the event
        // already handled.
        QEnterEvent event(at, at, window->mapToGlobal(at));
        QCoreApplication::sendEvent(window, &event);
    }
    static void move(QWindow* window, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    static void leave(QWindow* window)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(window, &event);
    }

    std::array<std::unique_ptr<QWidget>, 2> windows;
    QWidget* child = nullptr;
};

TEST_F(PointerOverTwoWindows, WithoutTheScreenPlaceEnterAndLeaveTellWhereThePointerIs)
{
    // The screen place lies outside both windows. If this mode used it, every answer would be
    // null, so the non-null answers below can only come from the events.
    const PointerWhereabouts whereabouts(Reach::OwnWindowsOnly,
                                         [] { return QPoint(-1000, -1000); });
    EXPECT_EQ(whereabouts.widgetUnderPointer(), nullptr) << "not seen yet";

    // (20, 15) lies on the child; (80, 50) lies on the first window but outside the child.
    enter(handle(0), QPoint(20, 15));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), child);
    move(handle(0), QPoint(80, 50));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), windows[0].get());
    move(handle(0), QPoint(15, 25));
    leave(handle(0));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), nullptr)
        << "its last place was on the child, but the pointer is over another window now";

    // Seen moving again without an enter of its own.
    move(handle(0), QPoint(15, 25));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), child);

    // Into the second window: the enter may come before the first window's leave.
    enter(handle(1), QPoint(5, 5));
    // The first window's leave comes after the second window's enter, and it must not clear the
    // second window's answer.
    leave(handle(0));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), windows[1].get());
    leave(handle(1));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), nullptr);
}

TEST_F(PointerOverTwoWindows, WithTheScreenPlaceTheWidgetThereIsTheAnswer)
{
    QPoint screenPlace;
    const PointerWhereabouts whereabouts(Reach::WholeScreen, [&] { return screenPlace; });
    struct Case {
        QPoint place;
        QWidget* expected;
    };
    for (const Case c : {Case{windows[0]->mapToGlobal(QPoint(20, 15)), child},
                         {windows[0]->mapToGlobal(QPoint(80, 50)), windows[0].get()},
                         {windows[1]->mapToGlobal(QPoint(5, 5)), windows[1].get()},
                         {QPoint(150, 300), nullptr}}) {
        screenPlace = c.place;
        EXPECT_EQ(whereabouts.widgetUnderPointer(), c.expected)
            << c.place.x() << "," << c.place.y();
    }

    // The window system's leave does not override what the screen place says.
    screenPlace = windows[0]->mapToGlobal(QPoint(20, 15));
    // In WholeScreen mode the screen place decides, so a leave sent while the place is on the
    // child still gives the child.
    leave(handle(0));
    EXPECT_EQ(whereabouts.widgetUnderPointer(), child);
}

} // namespace
