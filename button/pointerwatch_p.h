#pragma once

#include <QObject>
#include <QStringView>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <functional>

class QWidget;

namespace platform {
class Timer;
}

// Watches for the pointer to leave a button that shows its hover face or was just let go,
// and then tells the button once.
//
// Qt reports the pointer's leaving a widget (QEvent::Leave) on every platform with a
// pointer: X11, Wayland, Windows, macOS, and the offscreen platform, whose cursor crosses
// windows as a window system's does. There the watch only waits for that event and costs
// nothing while the pointer rests. Only on the minimal platforms, which have no pointer and
// report no crossing, it asks every 50 ms which widget lies under the pointer: the button's
// poll, tmr_focus.
class VANTRELWIDGETS_PRIVATE_EXPORT PointerWatch : public QObject {
    Q_OBJECT
public:
    enum class Means { LeaveEvents, Poll };
    // Which widget lies under the pointer, asked by the poll.
    using PointerQuery = std::function<QWidget*()>;

    // pointerLeft runs when the watch ends because the pointer is elsewhere.
    PointerWatch(QWidget& button, std::function<void()> pointerLeft);

    // How the watch learns that the pointer left; by default the platform's means.
    void setMeans(Means means);
    Means means() const { return m_means; }

    // Replaces the poll's question; an empty function restores the widget at the pointer.
    void setPointerQuery(PointerQuery query);

    void start();
    void stop();
    bool isWatching() const { return m_watching; }
    // Whether the poll is running.
    bool isPolling() const;

    // A tick of the poll: when the pointer is over another widget, the watch ends.
    void tmr_focus_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerIsElsewhere();

    QWidget& m_button;
    std::function<void()> m_pointerLeft;
    platform::Timer* m_tmr_focus;
    PointerQuery m_pointerQuery;
    Means m_means;
    bool m_watching = false;
};

// How the named Qt platform lets a button learn that the pointer left it.
PointerWatch::Means pointerWatchMeansOf(QStringView platformName);
