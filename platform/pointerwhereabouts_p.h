#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringView>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

class QWidget;
class QWindow;

namespace platform {

// Which of the program's widgets lies under the pointer; null when the pointer is over
// another program's window or the bare desktop.
//
// Where the window system tells the pointer's place on the whole screen (X11, Windows,
// macOS) the answer is the widget at that place. A Wayland client learns the pointer's
// place only while it is over one of its own windows: there the answer follows the
// pointer's entering and leaving of the program's windows and its last place inside the
// window it is in.
class VANTRELWIDGETS_PRIVATE_EXPORT PointerWhereabouts : public QObject {
    Q_OBJECT
public:
    enum class Reach { WholeScreen, OwnWindowsOnly };
    using ScreenPosition = std::function<QPoint()>;

    // With OwnWindowsOnly, watches the pointer's entering, leaving and moving through every
    // window of the application.
    explicit PointerWhereabouts(Reach reach, ScreenPosition screenPosition = {});

    QWidget* widgetUnderPointer() const;

    // The application's own, made on first use for the platform Qt runs on.
    static PointerWhereabouts& ofApplication();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widgetInLastWindow() const;

    const Reach m_reach;
    const ScreenPosition m_screenPosition;
    QPointer<QWindow> m_window; // the window the pointer is in; null once it left
    QPoint m_place;             // its last place in that window, in the window's pixels
};

// How far the named Qt platform sees the pointer.
VANTRELWIDGETS_PRIVATE_EXPORT PointerWhereabouts::Reach pointerReachOf(QStringView platformName);

// The widget under the pointer as the application's PointerWhereabouts sees it.
QWidget* widgetUnderPointer();

} // namespace platform
