// A window of LED marquees in several colours, static and scrolling, to look at the
// glyphs and the dim unlit dots. With --grab FILE it saves the window after a few
// scroll steps and quits.
#include <QApplication>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/display.h>

namespace {

// One row of the gallery: the label shown beside the marquee, the colour value passed to setColor,
// the text, and the number of cells.
struct Sample {
    const char* title;
    std::int32_t colour;
    const char* caption;
    int cells;
    std::int16_t scrollRate; // 0: static
};

const Sample kSamples[] = {
    {"red 255, static", 255, "Vantrel 2026", 12, 0},
    {"yellow 65535, static", 65535, "0123456789 -+?=:'.!$%&*()\\/", 27, 0},
    {"white, static", 16777215, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26, 0},
    {"RGB(120, 60, 0): no unlit dots", vantrel::rgbValue(120, 60, 0), "Brown", 8, 0},
    {"system colour &&H8000000F", -2147483633, "System", 8, 0},
    {"green, scrolling 150 ms", vantrel::rgbValue(0, 255, 0), "Keypad IC finder for Nokia", 26,
     150},
    {"blue, scrolling 300 ms", vantrel::rgbValue(80, 160, 255), "3310 - 6230 - 8210", 10, 300},
    {"blank and no-glyph characters", 255, "a ,#;\"b", 7, 0},
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // Takes a value, the file to save the window to.
    const QCommandLineOption grab("grab", "Save the window to <file> and quit.", "file");
    parser.addOption(grab);
    parser.process(app);

    QWidget window;
    window.setWindowTitle("Marquee gallery");
    // A dark background, so that both the lit dots and the dim unlit dots can be seen.
    window.setStyleSheet("background: #303030; color: #e0e0e0;");
    auto* layout = new QFormLayout(&window);
    for (const Sample& sample : kSamples) {
        auto* display = new marquee::Display(&window);
        // The cell count is passed to setCharacters as a decimal string.
        display->setCharacters(QString::number(sample.cells));
        display->setColor(sample.colour);
        display->setCaption(QString::fromUtf8(sample.caption));
        // Only rows with a positive rate get a scroll rate and start scrolling; a rate of 0 leaves
        // the marquee still.
        if (sample.scrollRate > 0) {
            display->setScrollRate(sample.scrollRate);
            display->setScroll(true);
        }
        layout->addRow(sample.title, display);
    }
    window.show();

    if (parser.isSet(grab)) {
        // Waits two seconds so that the scrolling rows have moved before the window is grabbed;
        // quit is only called after the save.
        QTimer::singleShot(2000, &window, [&] {
            window.grab().save(parser.value(grab));
            app.quit();
        });
    }
    return app.exec();
}
