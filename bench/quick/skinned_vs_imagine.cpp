// SkinnedButton against Qt Quick Controls' Imagine Button wearing the same skin, in one run:
// a window of 200 buttons (20 rows of 10) of each kind, the Imagine faces being nine-patch
// images cut at build time from the theme style the SkinnedButtons show. It prints creation
// to the first frame, memory per button and the frame after a window resize, each kind's
// median and the ratio SkinnedButton ÷ Imagine.
//
//   skinned_vs_imagine [--count N] [--runs R] [--memory-runs R] [--grab FOLDER] [--smoke]
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise, which only shows that it runs: the
// offscreen platform draws no frame. On X11 (tools/quickbench.sh) Qt Quick draws with
// OpenGL, as on a desktop, and the figures count.
#include "freshprocess.h"
#include "processor.h"
#include "processusage.h"
#include "samples.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

enum class Kind { Skinned, Imagine };
constexpr std::array kKinds{Kind::Skinned, Kind::Imagine};

constexpr int kColumns = 10;
constexpr QSize kCell{100, 30};
constexpr int kResizeGrowth = 4; // pixels added to each cell's width and height
constexpr int kResizeSteps = 9;

const char* nameOf(Kind kind)
{
    return kind == Kind::Skinned ? "SkinnedButton" : "Imagine Button";
}

struct Options {
    int count = 200;
    int runs = 5;
    int memoryRuns = 3;
    QString grabFolder;
    int memoryChild = -1; // the kind a child process measures the memory of
};

struct RunFigures {
    double createMs = 0;  // buttons made until the frame that shows them all
    double resizeMs = 0;  // median of the resize steps: the window resized until its frame
    double slowestMs = 0; // the slowest resize step
};

using benchsupport::MemoryFigures;

QString gridSource(Kind kind, int count)
{
    const QString button = kind == Kind::Skinned
                               ? QStringLiteral("SkinnedButton { themeFile: \"%1\"; themeStyle: %2")
                                     .arg(QStringLiteral(VANTREL_BENCH_THEME))
                                     .arg(VANTREL_BENCH_THEME_STYLE)
                               : QStringLiteral("Button {");
    return QStringLiteral("import QtQuick\nimport %1\n"
                          "Grid {\n"
                          "  id: grid\n"
                          "  columns: %2\n"
                          "  Repeater {\n"
                          "    model: %3\n"
                          "    %4\n"
                          "      width: Math.floor(grid.width / Math.min(%3, grid.columns))\n"
                          "      height: Math.floor(grid.height / Math.ceil(%3 / grid.columns))\n"
                          "      text: \"Button \" + (index + 1)\n"
                          "    }\n"
                          "  }\n"
                          "}\n")
        .arg(kind == Kind::Skinned ? QStringLiteral("Vantrel.Controls")
                                   : QStringLiteral("QtQuick.Controls.Imagine"))
        .arg(kColumns)
        .arg(count)
        .arg(button);
}

QSize gridSize(int count, QSize cell)
{
    const int rows = (count + kColumns - 1) / kColumns;
    return {std::min(count, kColumns) * cell.width(), rows * cell.height()};
}

// An engine that finds the module in the build.
class Engine : public QQmlEngine {
public:
    Engine() { addImportPath(QStringLiteral(VANTREL_QML_FOLDER)); }
};

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs events until the window has shown a new frame.
void waitForFrame(QQuickWindow& window, const char* what)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            swapped = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    QObject::disconnect(connection);
    if (!swapped)
        throw std::runtime_error(std::string("no frame came: ") + what);
}

// A shown, empty window that has drawn its first frame, and the grid of buttons once added.
class ButtonWindow {
public:
    ButtonWindow(QQmlEngine& engine, Kind kind, int count)
        : m_count(count)
        , m_component(&engine)
    {
        m_component.setData(gridSource(kind, count).toUtf8(), QUrl());
        if (m_component.isError())
            throw std::runtime_error(m_component.errorString().toStdString());
        m_window.resize(gridSize(count, kCell));
        m_window.show();
        waitForFrame(m_window, "the empty window");
    }

    void addButtons()
    {
        m_grid.reset(qobject_cast<QQuickItem*>(m_component.create()));
        if (!m_grid)
            throw std::runtime_error(m_component.errorString().toStdString());
        m_grid->setSize(m_window.size());
        m_grid->setParentItem(m_window.contentItem());
        waitForFrame(m_window, "the buttons");
    }

    void resize(QSize cell)
    {
        const QSize size = gridSize(m_count, cell);
        m_window.resize(size);
        m_grid->setSize(size);
        waitForFrame(m_window, "the resized window");
    }

    QQuickWindow& window() { return m_window; }

private:
    int m_count;
    QQmlComponent m_component;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_grid;
};

RunFigures measureRun(Kind kind, int count, int resizeSteps)
{
    Engine engine;
    ButtonWindow window(engine, kind, count);
    RunFigures figures;
    QElapsedTimer timer;
    timer.start();
    window.addButtons();
    figures.createMs = elapsedMs(timer);
    std::vector<double> steps;
    for (int step = 0; step < resizeSteps; ++step) {
        const QSize cell = step % 2 == 0 ? kCell + QSize(kResizeGrowth, kResizeGrowth) : kCell;
        timer.restart();
        window.resize(cell);
        steps.push_back(elapsedMs(timer));
    }
    figures.resizeMs = benchsupport::median(steps);
    figures.slowestMs = *std::max_element(steps.begin(), steps.end());
    return figures;
}

// After one button of the kind has been shown and closed (fonts, style, textures loaded
// once per program), the growth from the shown empty window to the window with its buttons.
MemoryFigures measureMemoryPerButton(Kind kind, int count)
{
    Engine engine;
    {
        ButtonWindow first(engine, kind, 1);
        first.addButtons();
    }
    ButtonWindow window(engine, kind, count);
    const double heapBefore = benchsupport::heapInUse();
    const double residentBefore = benchsupport::residentBytes();
    window.addButtons();
    return {(benchsupport::heapInUse() - heapBefore) / count,
            (benchsupport::residentBytes() - residentBefore) / count};
}

MemoryFigures memoryInChild(const Options& options, Kind kind)
{
    return benchsupport::memoryInFreshProcess(
        {QStringLiteral("--count"), QString::number(options.count),
         QStringLiteral("--memory-child"), QString::number(int(kind))});
}

void grabWindows(const Options& options)
{
    for (Kind kind : kKinds) {
        Engine engine;
        ButtonWindow window(engine, kind, options.count);
        window.addButtons();
        const QString file =
            QStringLiteral("%1/%2.png")
                .arg(options.grabFolder,
                     kind == Kind::Skinned ? QStringLiteral("skinned") : QStringLiteral("imagine"));
        if (!window.window().grabWindow().save(file))
            throw std::runtime_error("cannot write " + file.toStdString());
    }
}

QString graphicsApiName()
{
    switch (QQuickWindow::graphicsApi()) {
    case QSGRendererInterface::Software: return QStringLiteral("software");
    case QSGRendererInterface::OpenGL: return QStringLiteral("OpenGL");
    case QSGRendererInterface::Vulkan: return QStringLiteral("Vulkan");
    default: return QStringLiteral("other");
    }
}

Options parse()
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Buttons."),
                                   QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Measured runs."),
                                  QStringLiteral("R"), QStringLiteral("5"));
    const QCommandLineOption memoryRuns(QStringLiteral("memory-runs"),
                                        QStringLiteral("Fresh processes per memory figure."),
                                        QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save both windows as pictures in FOLDER."),
                                  QStringLiteral("FOLDER"));
    const QCommandLineOption smoke(QStringLiteral("smoke"),
                                   QStringLiteral("Two buttons, one short run: does it run?"));
    QCommandLineOption child(QStringLiteral("memory-child"), QStringLiteral("Internal."),
                             QStringLiteral("KIND"));
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({count, runs, memoryRuns, grab, smoke, child});
    parser.process(QCoreApplication::arguments());

    Options options;
    options.count = std::max(1, parser.value(count).toInt());
    options.runs = std::max(1, parser.value(runs).toInt());
    options.memoryRuns = std::max(1, parser.value(memoryRuns).toInt());
    options.grabFolder = parser.value(grab);
    if (parser.isSet(child))
        options.memoryChild = parser.value(child).toInt();
    if (parser.isSet(smoke)) {
        options.count = 2;
        options.runs = 1;
        options.memoryRuns = 1;
    }
    return options;
}

using PerKind = std::map<Kind, double>;

void printRow(const char* what, const PerKind& values, const char* format)
{
    std::printf("  %-36s", what);
    for (Kind kind : kKinds)
        std::printf("%16s", qPrintable(QString::asprintf(format, values.at(kind))));
    const double imagine = values.at(Kind::Imagine);
    std::printf("%12s\n",
                imagine > 0
                    ? qPrintable(QString::asprintf("%.2f×", values.at(Kind::Skinned) / imagine))
                    : "—");
}

void measure(const Options& options)
{
    // One run of each, not counted: fonts, styles, theme files and shaders load once.
    for (Kind kind : kKinds)
        measureRun(kind, options.count, 2);
    std::map<Kind, std::vector<RunFigures>> runs;
    for (int run = 0; run < options.runs; ++run)
        // The order turns from run to run, so that a change in the machine's load falls on
        // both kinds alike.
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            const Kind kind = kKinds[(k + std::size_t(run)) % kKinds.size()];
            runs[kind].push_back(measureRun(kind, options.count, kResizeSteps));
        }
    std::map<Kind, std::vector<MemoryFigures>> memory;
    for (int run = 0; run < options.memoryRuns; ++run)
        for (Kind kind : kKinds)
            memory[kind].push_back(memoryInChild(options, kind));

    std::printf("\n%d buttons\n  %-36s", options.count, "");
    for (Kind kind : kKinds)
        std::printf("%16s", nameOf(kind));
    std::printf("%12s\n", "ratio");
    printRow("create to first frame, ms",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.createMs; }), "%.2f");
    printRow("heap per button, KiB",
             benchsupport::mediansPerKind(memory, [](auto& m) { return m.heapBytes / 1024; }),
             "%.1f");
    printRow("resident per button, KiB",
             benchsupport::mediansPerKind(memory, [](auto& m) { return m.residentBytes / 1024; }),
             "%.1f");
    printRow("resize to its frame (median), ms",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.resizeMs; }), "%.2f");
    printRow("slowest resize of all runs, ms",
             benchsupport::largestPerKind(runs, [](auto& f) { return f.slowestMs; }), "%.2f");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_IMAGINE_PATH", VANTREL_IMAGINE_FACES "/");
    QApplication app(argc, argv);
    try {
        const Options options = parse();
        if (options.memoryChild >= 0) {
            const MemoryFigures figures =
                measureMemoryPerButton(Kind(options.memoryChild), options.count);
            benchsupport::printForParent(figures);
            return 0;
        }
        if (!options.grabFolder.isEmpty())
            grabWindows(options);
        std::printf("SkinnedButton against an Imagine Button with the same nine-patch faces\n"
                    "theme %s style %d; platform %s; Qt Quick %s; Qt %s; %s\n"
                    "grid cells %d × %d, %d to a row; medians of %d runs (memory: %d fresh "
                    "processes); times are wall-clock\n",
                    VANTREL_BENCH_THEME, VANTREL_BENCH_THEME_STYLE,
                    qPrintable(QGuiApplication::platformName()), qPrintable(graphicsApiName()),
                    qVersion(), qPrintable(benchsupport::processorName()), kCell.width(),
                    kCell.height(), kColumns, options.runs, options.memoryRuns);
        std::printf("memory per button: growth of malloc's bytes in use (mallinfo2) and of the "
                    "resident set from the shown empty window to the window with its buttons "
                    "drawn, after a window of one button was shown and closed\n");
        measure(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skinned_vs_imagine: %s\n", error.what());
        return 1;
    }
    return 0;
}
