// What the main window does before its first paint to have its background: fetch the
// supplied picture for the screen's device pixel ratio, then paint its words over it in
// the user's language. Measured beside fetching the picture alone, in the same run, at
// ratios 1 and 2.

#include "app/backgroundwords.h"
#include "app/screenartwork.h"
#include "resources/artwork.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const QString kBackground = QString::fromLatin1(artwork::kBackgroundFile);

qreal ratioOf(const benchmark::State& state)
{
    return qreal(state.range(0));
}

void fetchBackground(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::image(kBackground, ratioOf(state)).constBits());
}

void fetchAndDressBackground(benchmark::State& state)
{
    for (auto _ : state) {
        app::ScreenArtwork background(kBackground, &app::withBackgroundTexts);
        benchmark::DoNotOptimize(background.forRatio(ratioOf(state)).constBits());
    }
}

// Prints the dressed background's time as a ratio to fetching the picture alone, in
// processor time, which other builds on a shared machine disturb less than wall time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                m_seconds[run.run_name.args][run.run_name.function_name] =
                    run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (auto& [ratio, seconds] : m_seconds)
            std::printf("at ratio %s: fetching and dressing takes %.2f x the time of fetching\n",
                        ratio.c_str(),
                        seconds["fetchAndDressBackground"] / seconds["fetchBackground"]);
    }

private:
    std::map<std::string, std::map<std::string, double>> m_seconds;
};

} // namespace

BENCHMARK(fetchBackground)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(fetchAndDressBackground)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
