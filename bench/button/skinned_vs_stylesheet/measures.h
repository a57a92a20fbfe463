#pragma once

// The figures taken of one variant at one button count. Times are wall-clock unless they
// say CPU; CPU is the process's, all threads, so work the pointer or an idle timer causes
// counts wherever it runs.

#include "freshprocess.h"
#include "variants.h"

#include <vector>

namespace buttonbench {

struct RunFigures {
    double createMs = 0; // window and buttons made, shown, every button painted
    // One window resize until every button has painted at its new size: the median of the
    // run's steps, and its slowest step.
    double resizeStepMs = 0;
    double slowestResizeStepMs = 0;
    double hoverCpuUs = 0;     // per button: the pointer enters it and leaves it again
    double leaveShownMs = 0;   // from the pointer leaving a button to its face painted
    double restCpuMsPerS = -1; // pointer resting on a button; negative when not measured
};

inline constexpr int kResizeSteps = 9;

struct RunPlan {
    int count = 0;
    int resizeSteps = kResizeSteps;
    double restSeconds = 0; // 0 leaves the resting pointer out
};

// Builds a window of plan.count buttons and takes the figures in it, then closes it.
RunFigures measureRun(Variant variant, const VariantSetup& setup, const RunPlan& plan);

using benchsupport::MemoryFigures;

// Memory per button, in this process: after a first button of the variant has been shown
// and closed (fonts, style, shared pixmaps loaded), the growth from the shown empty window to
// the same window with count buttons shown, divided by count. Run in a fresh process.
MemoryFigures measureMemoryPerButton(Variant variant, const VariantSetup& setup, int count);

// Shows a window of count buttons and saves what it shows, to see that the variants wear
// the same skin. Throws std::runtime_error when the file cannot be written.
void saveWindowPicture(Variant variant, const VariantSetup& setup, int count, const QString& file);

} // namespace buttonbench
