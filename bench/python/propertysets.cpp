// The C++ side of propertysets.py: the median time of 10,000 property sets on a marquee,
// through the setter and through QObject::setProperty, printed as "setter NS" and
// "setProperty NS" (nanoseconds per set).
#include <QApplication>
#include <QElapsedTimer>
#include <VantrelWidgets/display.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSets = 10000;
constexpr int kRuns = 7;

double medianNanosecondsPerSet(const std::function<void(int)>& set)
{
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kSets; ++i)
            set(i);
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / kSets);
    }
    std::sort(runs.begin(), runs.end());
    return runs[kRuns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    marquee::Display display;
    std::printf("setter %.1f\n", medianNanosecondsPerSet([&](int i) {
                    display.setScrollRate(100 + (i & 1));
                }));
    std::printf("setProperty %.1f\n", medianNanosecondsPerSet([&](int i) {
                    display.setProperty("ScrollRate", 100 + (i & 1));
                }));
    return 0;
}
