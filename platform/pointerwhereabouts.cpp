#include "platform/applicationthread_p.h"
#include "platform/pointerwhereabouts_p.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

QWidget* topLevelOf(const QWindow& window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window)
            return widget;
    }
    return nullptr;
}

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

} // namespace

PointerWhereabouts::PointerWhereabouts(Reach reach, ScreenPosition screenPosition)
    : m_reach(reach)
    , m_screenPosition(screenPosition ? std::move(screenPosition)
                                      : ScreenPosition([] { return QCursor::pos(); }))
{
    // Where the whole screen's place is known nothing needs watching, and every event of
    // the application is spared the filter.
    if (m_reach == Reach::OwnWindowsOnly)
        QCoreApplication::instance()->installEventFilter(this);
}

QWidget* PointerWhereabouts::widgetUnderPointer() const
{
    if (m_reach == Reach::WholeScreen)
        return QApplication::widgetAt(m_screenPosition());
    return widgetInLastWindow();
}

QWidget* PointerWhereabouts::widgetInLastWindow() const
{
    if (!m_window)
        return nullptr;
    QWidget* topLevel = topLevelOf(*m_window);
    if (!topLevel)
        return nullptr;
    QWidget* child = topLevel->childAt(m_place);
    return child ? child : topLevel;
}

// Qt hands the window system's enter and leave to the window itself before its widgets
// see them; a window that a modal one blocks gets neither, nor any pointer event.
bool PointerWhereabouts::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Leave) {
        if (m_window == window)
            m_window = nullptr;
    } else if (isPointerEvent(event->type())) {
        m_window = window;
        m_place = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    }
    return false;
}

PointerWhereabouts& PointerWhereabouts::ofApplication()
{
    static QPointer<PointerWhereabouts> whereabouts;
    if (!whereabouts) {
        whereabouts = new PointerWhereabouts(pointerReachOf(QGuiApplication::platformName()));
        whereabouts->setParent(QCoreApplication::instance());
    }
    return *whereabouts;
}

PointerWhereabouts::Reach pointerReachOf(QStringView platformName)
{
    return platformName.startsWith(u"wayland") ? PointerWhereabouts::Reach::OwnWindowsOnly
                                               : PointerWhereabouts::Reach::WholeScreen;
}

QWidget* widgetUnderPointer()
{
    return PointerWhereabouts::ofApplication().widgetUnderPointer();
}

// Watching starts with the application, before any window has seen the pointer.
static void watchThePointerFromTheStart()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        runOnApplicationThread([] { PointerWhereabouts::ofApplication(); });
}
Q_COREAPP_STARTUP_FUNCTION(watchThePointerFromTheStart)

} // namespace platform
