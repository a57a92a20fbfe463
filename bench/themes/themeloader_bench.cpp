// Loads a theme file of 300 images as the theme picker does, in megabytes per second,
// beside two baselines measured in the same run: reading the file's bytes, and Qt
// decoding the same 300 bitmaps from memory with nothing around it.

#include "platform/bitmapfile_p.h"
#include "platform/eventpump_p.h"
#include "platform/messagebox.h"
#include "skin/themeloader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kImages = 300;

// Skins of the theme picker's usual sizes, each with its own pattern.
std::vector<QByteArray> bitmaps()
{
    std::vector<QByteArray> list;
    for (int i = 0; i < kImages; ++i) {
        QImage image(40 + i % 3 * 24, 20 + i % 2 * 8, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            // Six sizes cycle: widths of 40, 64 or 88 by i % 3 and heights of 20 or 28 by i % 2,
            // so image 4 is 64 × 20. Red runs over 0–255, while green and blue are masked to 0–63.
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 5 + i) & 0xFF, (y * 9) & 0x3F, (i * 7) & 0x3F));
        }
        list.push_back(platform::bitmapFileBytes(vantrel::Picture(image)));
    }
    return list;
}

QByteArray themeBytes(const std::vector<QByteArray>& images)
{
    // The explicit length keeps the header at its 12 characters, with no terminating zero.
    QByteArray bytes("bench theme\n", 12);
    for (const QByteArray& bitmap : images) {
        char corners[8];
        // Each image is preceded by 8 bytes, two little-endian 32-bit corner sizes of 5, and then
        // followed by its bitmap file.
        qToLittleEndian<std::uint32_t>(5, corners);
        qToLittleEndian<std::uint32_t>(5, corners + 4);
        bytes.append(corners, 8).append(bitmap);
    }
    return bytes;
}

// Members initialise in declaration order, so theme is built from images, and path from folder,
// only after both exist.
struct Fixture {
    QTemporaryDir folder;
    std::vector<QByteArray> images = bitmaps();
    QByteArray theme = themeBytes(images);
    QString path = folder.filePath(QStringLiteral("bench.xbn"));

    Fixture()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // The file closes when it goes out of scope, before any benchmark reads it.
        file.write(theme);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void loadThemeFile(benchmark::State& state)
{
    std::size_t images = 0;
    for (auto _ : state) {
        const basGeneral::ThemeLoadOutcome loaded = basGeneral::LoadThemeFile(fixture().path);
        // Counts the entries less one, so 301 entries mean that all 300 images loaded.
        images = loaded.theme.pictures.size() - 1;
        benchmark::DoNotOptimize(loaded.theme.pictures.data());
    }
    // Checked once after the loop; any other count marks the run as failed instead of reporting
    // its speed.
    if (images != std::size_t(kImages))
        state.SkipWithError("the theme did not load");
    // All three benchmarks count the whole file's size, header and corner bytes included, so their
    // rates compare directly.
    state.SetBytesProcessed(state.iterations() * fixture().theme.size());
}

void readFileBytes(benchmark::State& state)
{
    for (auto _ : state) {
        // Opening is timed too, since each iteration opens the file afresh.
        QFile file(fixture().path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the theme file");
            // Leaving the loop ends the run at once after the error is set.
            break;
        }
        benchmark::DoNotOptimize(file.readAll().constData());
    }
    state.SetBytesProcessed(state.iterations() * fixture().theme.size());
}

void decodeBitmapsWithQt(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QByteArray& bitmap : fixture().images) {
            QImage image;
            image.loadFromData(bitmap, "BMP");
            // The conversion is timed along with the decoding, bringing each bitmap to 32-bit
            // pixels.
            benchmark::DoNotOptimize(image.convertToFormat(QImage::Format_RGB32).constBits());
        }
    }
    state.SetBytesProcessed(state.iterations() * fixture().theme.size());
}

// Prints each benchmark's speed as a ratio to Qt's plain decoding of the same bitmaps.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions only the median of each benchmark is kept.
        for (const Run& run : runs) {
            // Without repetitions each benchmark's one run is kept, and mean, standard deviation
            // and the other aggregates are skipped; the times are wall-clock, in the benchmark's
            // unit.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Each time is divided by Qt's decoding time: 12 ms against 4 ms prints 3.00 x, and
        // decodeBitmapsWithQt itself prints 1.00 x, all in name order.
        const double baseline = m_seconds["decodeBitmapsWithQt"];
        for (const auto& [name, seconds] : m_seconds)
            std::printf("%-22s %.2f x the time of Qt's decoding alone\n", name.c_str(),
                        seconds / baseline);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

BENCHMARK(decodeBitmapsWithQt)->Unit(benchmark::kMillisecond);
BENCHMARK(readFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(loadThemeFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Installs an empty callable as the event pass.
    platform::setEventPass([] {});
    vantrel::setMessageSink(vantrel::writeMessageToStandardError);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
