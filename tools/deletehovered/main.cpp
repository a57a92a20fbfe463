// Shows one skinned button and deletes it, by the way named on the command line, while the
// pointer rests on it: at once ("delete"), by deleteLater, from a timer, or from the handler
// of its pressed, released, clicked or Click signal once the pointer clicks it. Exits 0
// once the button is gone, 2 when nothing deleted it within 20 seconds, 1 on a wrong
// argument.
//
//   deletehovered delete|deleteLater|timer|pressed|released|clicked|Click
#include "button/ctlbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

namespace {

constexpr int kGiveUpMs = 20000;

// Runs the action once, after the button has handled the first move of the pointer over it
// (it then shows its hover face and watches for the pointer to leave).
class FirstMoveOver : public QObject {
public:
    FirstMoveOver(QWidget& watched, std::function<void()> action)
        : QObject(&watched)
        , m_action(std::move(action))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && m_action) {
            QMetaObject::invokeMethod(qApp, std::exchange(m_action, {}), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString route = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();

    QWidget window;
    window.setWindowTitle(QStringLiteral("deletehovered"));
    window.resize(240, 100);
    auto* button = new ctlButton(QStringLiteral("Delete me"), &window);
    button->setGeometry(20, 20, 200, 60);
    const QPointer<ctlButton> alive(button);
    const auto deleteIt = [button] { delete button; };

    const std::map<QString, std::function<void()>> onTheButton{
        {QStringLiteral("delete"), [&] { new FirstMoveOver(*button, deleteIt); }},
        {QStringLiteral("deleteLater"),
         [&] { new FirstMoveOver(*button, [button] { button->deleteLater(); }); }},
        {QStringLiteral("timer"),
         [&] {
             new FirstMoveOver(*button, [button] {
                 QTimer::singleShot(10, button, [button] { delete button; });
             });
         }},
        {QStringLiteral("pressed"),
         [&] { QObject::connect(button, &QAbstractButton::pressed, deleteIt); }},
        {QStringLiteral("released"),
         [&] { QObject::connect(button, &QAbstractButton::released, deleteIt); }},
        {QStringLiteral("clicked"),
         [&] { QObject::connect(button, &QAbstractButton::clicked, deleteIt); }},
        {QStringLiteral("Click"), [&] { QObject::connect(button, &ctlButton::Click, deleteIt); }},
    };
    const auto chosen = onTheButton.find(route);
    if (chosen == onTheButton.end()) {
        std::fprintf(stderr, "usage: deletehovered delete|deleteLater|timer|pressed|released|"
                             "clicked|Click\n");
        return 1;
    }
    chosen->second();
    QObject::connect(button, &QObject::destroyed, &app, [] {
        // A round of the event loop after the deletion, for whatever it left behind.
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    });
    QTimer::singleShot(kGiveUpMs, &app, [] { QApplication::exit(2); });
    window.show();
    const int status = QApplication::exec();
    std::printf("%s: %s\n", qPrintable(route), alive ? "the button is still there" : "deleted");
    return status;
}
