// The CPU of a scrolling LedMarquee against the marquee widget's, in one run: each shows
// the same 26 cells scrolling every 150 ms for a number of seconds (10 by default), one after
// the other, and the run prints each one's share of one core and their ratio
// LedMarquee ÷ Display. The scene is drawn by Qt Quick's software renderer, as on a machine
// without a graphics card.
//
//   marquee_cpu_ratio [seconds]
#include "marquee/display.h"
#include "processusage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString kCaption = QStringLiteral("Keypad IC finder - written for repair technicians");
constexpr int kCells = 26;
constexpr int kInterval = 150;

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Span {
    double cpu = 0;
    double wall = 0;
    double share() const { return wall > 0 ? cpu / wall : 0; }
};

// Half a second to settle, then the measured span with the scroll running.
Span measure(int seconds, const std::function<void(bool)>& scroll)
{
    runEventsFor(500);
    scroll(true);
    const double cpuAtStart = benchsupport::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventsFor(seconds * 1000);
    Span span{benchsupport::cpuSeconds() - cpuAtStart, double(wall.elapsed()) / 1000.0};
    scroll(false);
    return span;
}

Span widgetSpan(int seconds)
{
    marquee::Display display;
    display.setCharacters(QString::number(kCells));
    display.setColor(65535);
    display.setCaption(kCaption);
    display.setScrollRate(kInterval);
    display.show();
    return measure(seconds, [&](bool on) { display.setScroll(on); });
}

Span sceneSpan(int seconds)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTREL_QML_FOLDER));
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import Vantrel.Controls\n"
                                     "LedMarquee { color: \"yellow\"; cells: %1; "
                                     "scrollInterval: %2 }")
                          .arg(kCells)
                          .arg(kInterval)
                          .toUtf8(),
                      {});
    std::unique_ptr<QObject> created(component.create());
    auto* marquee = qobject_cast<QQuickItem*>(created.get());
    if (!marquee) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    marquee->setProperty("text", kCaption);
    QQuickWindow window;
    window.resize(int(marquee->implicitWidth()), int(marquee->implicitHeight()));
    marquee->setParentItem(window.contentItem());
    window.show();
    return measure(seconds, [&](bool on) { marquee->setProperty("running", on); });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;

    const Span widget = widgetSpan(seconds);
    const Span scene = sceneSpan(seconds);
    std::printf("Display (widget):     %.3f s CPU in %.2f s: %.3f %% of one core\n", widget.cpu,
                widget.wall, 100.0 * widget.share());
    std::printf("LedMarquee (scene):   %.3f s CPU in %.2f s: %.3f %% of one core\n", scene.cpu,
                scene.wall, 100.0 * scene.share());
    if (widget.share() > 0)
        std::printf("LedMarquee / Display: %.2f\n", scene.share() / widget.share());
    return scene.wall > 0 ? 0 : 1;
}
