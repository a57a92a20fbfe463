// Builds the previews of a theme of 44 styles (132 images) as the theme picker does after
// a file is picked, beside one load of the same file with LoadThemeFile, in one run.

#include "platform/bitmapfile_p.h"
#include "platform/messagebox.h"
#include "platform/propertypagehost.h"
#include "support/memorysettingsstore.h"
#include "platform/timer_p.h"
#include "skin/themeformat_p.h"
#include "skin/themeloader_p.h"
#include "themepicker/filelistbox_p.h"
#include "themepicker/shtstyles.h"
#include "themepicker/shtstyles_p.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kStyles = 44;

// A property page host that reports no selected controls and ignores captions, so the styles page
// can be built on its own.
class NoSelection final : public vantrel::PropertyPageHost {
public:
    int selectedControlCount() const override { return 0; }
    QObject* selectedControl(int) const override { return nullptr; }
    void setPageCaption(const QString&) override {}
};

// Faces of the shipped themes' usual size: a rounded body with a rim, 5-pixel corners.
QByteArray themeBytes()
{
    std::vector<themefile::Image> images;
    // Three faces per style make 132 images, each with its own hue of i × 360 / 132 degrees, so
    // image 66 gets hue 180.
    for (int i = 0; i < 3 * kStyles; ++i) {
        QImage face(48, 22, QImage::Format_RGB32);
        // The corners outside the rounded body keep this magenta fill.
        face.fill(Qt::magenta);
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(40, 40, 40));
        painter.setBrush(QColor::fromHsv(i * 360 / (3 * kStyles), 160, 200 + i % 3 * 20));
        // Half-pixel offsets put the one-pixel antialiased rim on pixel centres across the whole
        // 48 × 22 face.
        painter.drawRoundedRect(QRectF(0.5, 0.5, 47, 21), 4, 4);
        painter.end();
        // Each face is stored as bitmap file bytes with corners of 5 and 5.
        images.push_back({platform::bitmapFileBytes(vantrel::Picture(face)), 5, 5});
    }
    return themefile::fileBytes(images);
}

struct Fixture {
    Fixture()
    {
        QFile file(folder.filePath(QStringLiteral("bench.xbn")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(themeBytes());
        file.close();
        settings.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                             QStringLiteral("Path"), folder.path());
        page = std::make_unique<shtStyles>(
            host, shtStylesEnvironment{&settings, folder.path(), folder.path()});
        // Emits the tick of the page's Timer1 by hand, because no event loop runs here to fire it,
        // so that tick's work is done before any timing.
        emit page->findChild<platform::Timer*>(QStringLiteral("Timer1"))->tick();
    }
    // Members are destroyed in reverse order, so the page goes before the host and settings it was
    // given, and the folder, which is made first for the constructor's file, goes last.
    QTemporaryDir folder;
    platform::MemorySettingsStore settings;
    NoSelection host;
    std::unique_ptr<shtStyles> page;
};

Fixture& fixture()
{
    // Built once, on the first benchmark's call, after main has created the QApplication.
    static Fixture f;
    return f;
}

void BM_LoadThemeFile(benchmark::State& state)
{
    const QString path = fixture().folder.filePath(QStringLiteral("bench.xbn"));
    std::size_t images = 0;
    for (auto _ : state) {
        const basGeneral::ThemeLoadOutcome loaded = basGeneral::LoadThemeFile(path);
        // Counts one entry fewer than the loaded pictures hold, so 133 entries report 132 images.
        images = loaded.theme.pictures.size() - 1;
        benchmark::DoNotOptimize(loaded.theme.pictures.data());
    }
    state.counters["images"] = double(images);
}

void BM_BuildStylePreviews(benchmark::State& state)
{
    shtStyles& page = *fixture().page;
    for (auto _ : state)
        page.BuildStylePreviews();
    state.counters["styles"] = styleCount(page);
}

BENCHMARK(BM_LoadThemeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStylePreviews)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already chosen, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    vantrel::setMessageSink(vantrel::writeMessageToStandardError);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
