// The skinned ctlButton beside Qt's own ways to show a push button, in one run: a
// QPushButton skinned with a style sheet border-image cut from the same theme style, and a
// plain QPushButton. At each button count it prints creation and first show, memory per
// button, a window resize step, hover and the CPU of a resting pointer, each as ratios
// ctlButton ÷ border-image and ctlButton ÷ plain.
//
//   skinned_vs_stylesheet [--counts 10,50,200] [--runs 7] [--rest-seconds 2]
//                         [--memory-runs 3] [--theme FILE] [--theme-style K]
//                         [--grab FOLDER] [--smoke]
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (tools/buttonbench.sh: X11 on Xvfb).
#include "buttongrid.h"
#include "freshprocess.h"
#include "measures.h"
#include "processor.h"
#include "samples.h"
#include "variants.h"

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using buttonbench::kVariants;
using buttonbench::Variant;

// Settings for the whole run, filled by parse; every field but restCount is overwritten there by
// option defaults that hold the same values.
struct Options {
    QList<int> counts{10, 50, 200};
    int runs = 7;
    int memoryRuns = 3;
    double restSeconds = 2;
    int restCount = 50; // the resting pointer's cost does not depend on the count
    buttonbench::ThemeStyle theme{QStringLiteral(VANTREL_BENCH_THEME), 0};
    // Set in the child process that measures memory: the variant and the count.
    QString memoryChild;
    // Empty unless --grab is given, and empty means no pictures are saved.
    QString grabFolder;
};

// Numbers that fail to parse read as 0, which the counts and run numbers raise to 1; --smoke then
// overrides the counts, runs and rest time whatever else was given.
Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption counts(QStringLiteral("counts"), QStringLiteral("Button counts."),
                                    QStringLiteral("N,N,..."), QStringLiteral("10,50,200"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Measured runs."),
                                  QStringLiteral("R"), QStringLiteral("7"));
    const QCommandLineOption memoryRuns(QStringLiteral("memory-runs"),
                                        QStringLiteral("Fresh processes per memory figure."),
                                        QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption rest(QStringLiteral("rest-seconds"),
                                  QStringLiteral("Seconds of a resting pointer per run."),
                                  QStringLiteral("S"), QStringLiteral("2"));
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("Theme file."),
                                   QStringLiteral("FILE"), QStringLiteral(VANTREL_BENCH_THEME));
    // Not "style": QApplication takes that for a widget style.
    const QCommandLineOption style(QStringLiteral("theme-style"), QStringLiteral("Style number."),
                                   QStringLiteral("K"), QStringLiteral("0"));
    const QCommandLineOption grab(
        QStringLiteral("grab"),
        QStringLiteral("Save each variant's window as FOLDER/VARIANT-N.png."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption smoke(QStringLiteral("smoke"),
                                   QStringLiteral("Two buttons, one short run: does it run?"));
    QCommandLineOption child(QStringLiteral("memory-child"), QStringLiteral("Internal."),
                             QStringLiteral("VARIANT,N"));
    child.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({counts, runs, memoryRuns, rest, theme, style, grab, smoke, child});
    // On --help or an unknown option, process prints help or an error and ends the program, so
    // nothing below runs.
    parser.process(arguments);

    Options options;
    // Without this, the parsed counts would be appended to the default 10, 50, 200.
    options.counts.clear();
    // Each entry is raised to at least 1, so "10,,abc,200" gives 10, 1, 1, 200.
    for (const QString& count : parser.value(counts).split(u','))
        options.counts << std::max(1, count.toInt());
    options.runs = std::max(1, parser.value(runs).toInt());
    options.memoryRuns = std::max(1, parser.value(memoryRuns).toInt());
    // Not clamped: 0, a negative or an unreadable value leaves the resting-pointer figure out,
    // since it is taken and printed only above 0.
    options.restSeconds = parser.value(rest).toDouble();
    options.theme = {parser.value(theme), parser.value(style).toInt()};
    options.memoryChild = parser.value(child);
    options.grabFolder = parser.value(grab);
    // restCount follows the single count 2, so the resting pointer is still exercised, for 0.05 s.
    if (parser.isSet(smoke)) {
        options.counts = {2};
        options.restCount = 2;
        options.runs = 1;
        options.memoryRuns = 1;
        options.restSeconds = 0.05;
    }
    return options;
}

// Each memory figure comes from a fresh process, so that nothing an earlier window left in
// the heap counts for or against a variant.
buttonbench::MemoryFigures memoryInChild(const Options& options, Variant variant, int count)
{
    // The child gets only the theme, the style and "variant,count", with the variant as its
    // integer, so a variant of value 1 at 50 buttons gives "1,50".
    return benchsupport::memoryInFreshProcess(
        {QStringLiteral("--theme"), options.theme.file, QStringLiteral("--theme-style"),
         QString::number(options.theme.style), QStringLiteral("--memory-child"),
         QStringLiteral("%1,%2").arg(int(variant)).arg(count)});
}

int runMemoryChild(const Options& options, const buttonbench::VariantSetup& setup)
{
    // Missing parts read as 0, so a bare "2" measures variant 2 at one button, since the count is
    // raised to 1.
    const QStringList parts = options.memoryChild.split(u',');
    const auto variant = Variant(parts.value(0).toInt());
    const buttonbench::MemoryFigures figures =
        buttonbench::measureMemoryPerButton(variant, setup, std::max(1, parts.value(1).toInt()));
    benchsupport::printForParent(figures);
    return 0;
}

using PerVariant = std::map<Variant, double>;

// One row: the three variants' values and the two ratios.
void printRow(const char* what, const PerVariant& values, const char* format)
{
    // The skinned value over the other variant's value: 3.0 against 1.5 prints "2.00×", and a
    // denominator of 0 or below prints a dash instead of dividing.
    const auto ratio = [&](Variant other) {
        const double denominator = values.at(other);
        return denominator > 0
                   ? QString::asprintf("%.2f×", values.at(Variant::Skinned) / denominator)
                   : QStringLiteral("—");
    };
    // The widths of 40, 14 per variant, then 16 and 12 line up with the header that measureCount
    // prints.
    std::printf("  %-40s", what);
    for (Variant variant : kVariants)
        std::printf("%14s", qPrintable(QString::asprintf(format, values.at(variant))));
    std::printf("%16s%12s\n", qPrintable(ratio(Variant::BorderImage)),
                qPrintable(ratio(Variant::Plain)));
}

void measureCount(const Options& options, const buttonbench::VariantSetup& setup, int count)
{
    // Only the count equal to restCount (50 unless smoking) takes the resting pointer; if no count
    // matches, no run measures it.
    const double restSeconds = count == options.restCount ? options.restSeconds : 0;
    const buttonbench::RunPlan plan{count, buttonbench::kResizeSteps, restSeconds};
    // Pictures are taken before any measurement, one window per variant, with names like
    // FOLDER/NAME-50.png.
    if (!options.grabFolder.isEmpty())
        for (Variant variant : kVariants)
            buttonbench::saveWindowPicture(
                variant, setup, count,
                QStringLiteral("%1/%2-%3.png")
                    .arg(options.grabFolder, buttonbench::nameOf(variant))
                    .arg(count));
    // One run of each, not counted: fonts, styles and caches are loaded once per program.
    for (Variant variant : kVariants)
        buttonbench::measureRun(variant, setup, {count, 2, 0});

    std::map<Variant, std::vector<buttonbench::RunFigures>> runs;
    for (int run = 0; run < options.runs; ++run)
        // The order turns from run to run, so that a change in the machine's load falls on
        // every variant alike.
        for (std::size_t k = 0; k < kVariants.size(); ++k) {
            // Run r starts at the r-th variant and wraps: with three variants, run 0 measures
            // positions 0,1,2, run 1 measures 1,2,0 and run 2 measures 2,0,1.
            const Variant variant = kVariants[(k + std::size_t(run)) % kVariants.size()];
            runs[variant].push_back(buttonbench::measureRun(variant, setup, plan));
        }
    // Memory comes after all the timed runs, with each figure from its own child process and
    // memoryRuns of them per variant.
    std::map<Variant, std::vector<buttonbench::MemoryFigures>> memory;
    for (int run = 0; run < options.memoryRuns; ++run)
        for (Variant variant : kVariants)
            memory[variant].push_back(memoryInChild(options, variant, count));

    // The header has a blank label column, then the variant names and the two ratio headings, in
    // the same widths as printRow.
    std::printf("\n%d buttons\n  %-40s", count, "");
    for (Variant variant : kVariants)
        std::printf("%14s", qPrintable(buttonbench::nameOf(variant)));
    std::printf("%16s%12s\n", "÷border-image", "÷plain");
    printRow("create and first show, ms",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.createMs; }), "%.2f");
    // Bytes become KiB before the median is taken, so 51200 bytes per button shows as 50.0.
    printRow("heap per button, KiB",
             benchsupport::mediansPerKind(memory, [](auto& m) { return m.heapBytes / 1024; }),
             "%.1f");
    printRow("resident per button, KiB",
             benchsupport::mediansPerKind(memory, [](auto& m) { return m.residentBytes / 1024; }),
             "%.1f");
    printRow("resize step (median of 9), ms",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.resizeStepMs; }), "%.2f");
    // This takes the largest value over all runs rather than a median, so a single slow step stays
    // visible.
    printRow("slowest resize step of all runs, ms",
             benchsupport::largestPerKind(runs, [](auto& f) { return f.slowestResizeStepMs; }),
             "%.2f");
    printRow("hover enter+leave, CPU µs per button",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.hoverCpuUs; }), "%.0f");
    printRow("face back after the pointer left, ms",
             benchsupport::mediansPerKind(runs, [](auto& f) { return f.leaveShownMs; }), "%.2f");
    // Printed only for the count that took the resting pointer; at other counts RunFigures keeps
    // -1 there.
    if (restSeconds > 0)
        printRow("pointer resting on a button, CPU ms/s",
                 benchsupport::mediansPerKind(runs, [](auto& f) { return f.restCpuMsPerS; }),
                 "%.3f");
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication exists, since the platform plugin is chosen in its constructor; an
    // explicit QT_QPA_PLATFORM is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const Options options = parse(QCoreApplication::arguments());
        // The parent always builds the sheet; a memory child builds it only when it measures
        // BorderImage, so the other children never hold it.
        std::unique_ptr<buttonbench::BorderImageSheet> sheet;
        if (options.memoryChild.isEmpty() ||
            Variant(options.memoryChild.section(u',', 0, 0).toInt()) == Variant::BorderImage)
            sheet = std::make_unique<buttonbench::BorderImageSheet>(options.theme);
        // setup keeps a raw pointer, which stays valid because sheet lives to the end of this try
        // block, past every use.
        const buttonbench::VariantSetup setup{options.theme, sheet.get()};
        // A child returns before the header below is printed, so its output holds only its
        // figures.
        if (!options.memoryChild.isEmpty())
            return runMemoryChild(options, setup);

        std::printf("ctlButton against QPushButton with a style sheet border-image of the same "
                    "style and a plain QPushButton\n"
                    "theme %s style %d; platform %s; %s build; %s\n"
                    "grid cells %d × %d, %d to a row; medians of %d runs (memory: %d fresh "
                    "processes); times are wall-clock unless CPU\n",
                    qPrintable(options.theme.file), options.theme.style,
                    qPrintable(QGuiApplication::platformName()), VANTREL_BENCH_BUILD_TYPE,
                    qPrintable(benchsupport::processorName()), buttonbench::kCell.width(),
                    buttonbench::kCell.height(), buttonbench::kColumns, options.runs,
                    options.memoryRuns);
        std::printf("memory per button: growth of malloc's bytes in use (mallinfo2) and of the "
                    "resident set from the shown empty window to the window with its buttons "
                    "shown, after one button of the kind was shown and closed\n");
        // Each count's table is flushed at once, so finished counts show even when stdout is a
        // pipe.
        for (int count : options.counts) {
            measureCount(options, setup, count);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        // Any std::exception, such as pumpUntil giving up or a picture that cannot be written,
        // ends the run with this message and status 1.
        std::fprintf(stderr, "skinned_vs_stylesheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
