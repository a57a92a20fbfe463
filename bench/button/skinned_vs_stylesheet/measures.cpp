#include "measures.h"

#include "buttongrid.h"
#include "processusage.h"
#include "samples.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <malloc.h>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace buttonbench {
namespace {

constexpr int kResizeGrowth = 4; // pixels added to each cell's width and height

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Handles what is queued already, without waiting for anything new.
void drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Moves the pointer as the window system moves it: on X11 the server warps it and sends the
// window its motion and crossing events; on the offscreen platform the platform's cursor
// hands Qt the same window-system mouse events.
void movePointer(QPoint screenPosition)
{
    QCursor::setPos(screenPosition);
}

// The median and the slowest of steps that grow and shrink every cell in turn.
std::pair<double, double> resizeStepsMs(ButtonGrid& grid, int steps)
{
    const QSize grown{kCell.width() + kResizeGrowth, kCell.height() + kResizeGrowth};
    std::vector<double> stepsMs;
    for (int step = 0; step < steps; ++step) {
        const QSize cell = step % 2 == 0 ? grown : kCell;
        std::vector<int> before(std::size_t(grid.count()));
        for (int i = 0; i < grid.count(); ++i)
            before[std::size_t(i)] = grid.paintsOf(i);
        QElapsedTimer timer;
        timer.start();
        grid.window().resize(grid.gridSize(cell));
        ButtonGrid::pumpUntil(
            [&] {
                for (int i = 0; i < grid.count(); ++i)
                    if (grid.paintsOf(i) == before[std::size_t(i)] ||
                        grid.lastPaintedSize(i) != cell)
                        return false;
                return true;
            },
            "every button painted at its new size");
        stepsMs.push_back(elapsedMs(timer));
        drainEvents();
    }
    return {benchsupport::median(stepsMs), *std::max_element(stepsMs.begin(), stepsMs.end())};
}

// The pointer goes from outside the window through the centre of every button, waiting at
// each until the button has painted its hover face, and out again, until every button has
// painted its face for the pointer gone.
double hoverCpuUsPerButton(ButtonGrid& grid)
{
    movePointer(grid.outside());
    drainEvents();
    const double start = benchsupport::cpuSeconds();
    for (int i = 0; i < grid.count(); ++i) {
        movePointer(grid.centreOf(i));
        ButtonGrid::pumpUntil([&] { return grid.paintedHover(i); }, "the hover face");
    }
    movePointer(grid.outside());
    ButtonGrid::pumpUntil(
        [&] {
            for (int i = 0; i < grid.count(); ++i)
                if (grid.paintedHover(i))
                    return false;
            return true;
        },
        "every button's face after the pointer left");
    return (benchsupport::cpuSeconds() - start) * 1e6 / grid.count();
}

// How long a button keeps its hover face once the pointer has left the window: the median
// over a few buttons of the wall time from the move to the paint of the face without hover.
double leaveShownMs(ButtonGrid& grid)
{
    constexpr int kSamples = 9;
    std::vector<double> samples;
    for (int k = 0; k < kSamples; ++k) {
        const int i = k * grid.count() / kSamples;
        movePointer(grid.centreOf(i));
        ButtonGrid::pumpUntil([&] { return grid.paintedHover(i); }, "the hover face");
        drainEvents();
        QElapsedTimer timer;
        timer.start();
        movePointer(grid.outside());
        ButtonGrid::pumpUntil([&] { return !grid.paintedHover(i); },
                              "the face after the pointer left");
        samples.push_back(elapsedMs(timer));
    }
    return benchsupport::median(samples);
}

double restCpuMsPerSecond(ButtonGrid& grid, double seconds)
{
    movePointer(grid.centreOf(0));
    ButtonGrid::pumpUntil([&] { return grid.paintedHover(0); }, "the hover face");
    drainEvents();
    QEventLoop idle;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &idle, &QEventLoop::quit);
    const double start = benchsupport::cpuSeconds();
    idle.exec();
    const double cpu = benchsupport::cpuSeconds() - start;
    movePointer(grid.outside());
    drainEvents();
    return cpu * 1000 / seconds;
}

} // namespace

RunFigures measureRun(Variant variant, const VariantSetup& setup, const RunPlan& plan)
{
    RunFigures figures;
    drainEvents();
    QElapsedTimer timer;
    timer.start();
    auto grid = std::make_unique<ButtonGrid>(variant, setup, plan.count);
    grid->addButtons();
    grid->showAndWaitForPaint();
    figures.createMs = elapsedMs(timer);
    drainEvents();
    figures.hoverCpuUs = hoverCpuUsPerButton(*grid);
    figures.leaveShownMs = leaveShownMs(*grid);
    std::tie(figures.resizeStepMs, figures.slowestResizeStepMs) =
        resizeStepsMs(*grid, plan.resizeSteps);
    if (plan.restSeconds > 0)
        figures.restCpuMsPerS = restCpuMsPerSecond(*grid, plan.restSeconds);
    grid.reset();
    drainEvents();
    return figures;
}

MemoryFigures measureMemoryPerButton(Variant variant, const VariantSetup& setup, int count)
{
    {
        ButtonGrid first(variant, setup, 1);
        first.addButtons();
        first.showAndWaitForPaint();
    }
    drainEvents();
    ButtonGrid grid(variant, setup, count);
    grid.showAndWaitForPaint();
    drainEvents();
    malloc_trim(0);
    const double heapBefore = benchsupport::heapInUse();
    const double residentBefore = benchsupport::residentBytes();
    grid.addButtons();
    ButtonGrid::pumpUntil(
        [&] {
            for (int i = 0; i < count; ++i)
                if (grid.paintsOf(i) == 0)
                    return false;
            return true;
        },
        "the first paint of every button");
    drainEvents();
    malloc_trim(0);
    return {(benchsupport::heapInUse() - heapBefore) / count,
            (benchsupport::residentBytes() - residentBefore) / count};
}

void saveWindowPicture(Variant variant, const VariantSetup& setup, int count, const QString& file)
{
    ButtonGrid grid(variant, setup, count);
    grid.addButtons();
    grid.showAndWaitForPaint();
    if (!grid.window().grab().save(file))
        throw std::runtime_error("cannot write " + file.toStdString());
}

} // namespace buttonbench
