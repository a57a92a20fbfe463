// The display as a Qt widget: refused values inside the event loop, layouts, the QColor
// property and the NOTIFY signals.
#include "marquee/display.h"
#include "marquee/display_p.h"
#include "marquee/glyphtable_p.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "support/modalwatch.h"
#include "support/raisederrors.h"
#include "support/warningrecorder.h"

#include <QApplication>
#include <QDialog>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <bit>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

namespace {

using marquee::Display;

const char* const kNotifiedProperties[] = {"Caption",  "Characters", "Color",
                                           "ledColor", "ScrollRate", "Scroll"};

// Every notified property's value, to see that a refused value changed none of them.
std::map<std::string, QVariant> notifiedValues(const Display& display)
{
    std::map<std::string, QVariant> values;
    for (const char* name : kNotifiedProperties)
        values[name] = display.property(name);
    return values;
}

// A spy on the NOTIFY signal of every notified property.
std::map<std::string, std::unique_ptr<QSignalSpy>> notifySpies(Display& display)
{
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& meta = *display.metaObject();
    for (const char* name : kNotifiedProperties) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        EXPECT_TRUE(property.hasNotifySignal()) << name;
        spies[name] = std::make_unique<QSignalSpy>(&display, property.notifySignal());
    }
    return spies;
}

// Runs the action from the event loop, as a slot runs, and returns exec()'s result.
int runInsideEventLoop(const std::function<void()>& action)
{
    QTimer::singleShot(0, qApp, [&] {
        action();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

struct Refusal {
    const char* what;
    std::function<void(Display&)> set;
    int error;
};

// A value refused inside exec() (a spin box's valueChanged, or a property written by
// name) leaves the display as it was, is reported once and ends nothing; no message
// box opens.
TEST(DisplayWidget, AValueRefusedFromASlotInsideTheEventLoopIsReportedAndChangesNothing)
{
    const Refusal refusals[] = {
        {"a spin box at 150 sets Characters",
         [](Display& display) {
             QSpinBox spin;
             spin.setRange(0, 1000);
             QObject::connect(&spin, &QSpinBox::valueChanged, &display,
                              [&display](int n) { display.setCharacters(QString::number(n)); });
             spin.setValue(150);
         },
         vantrel::kErrOverflow},
        {"Characters of no number",
         [](Display& display) { display.setProperty("Characters", QStringLiteral("many")); },
         vantrel::kErrTypeMismatch},
        {"a negative ScrollRate while not scrolling",
         [](Display& display) { display.setProperty("ScrollRate", -1); },
         vantrel::kErrInvalidPropertyValue},
        {"a ScrollRate beyond 16 bits",
         [](Display& display) { display.setProperty("ScrollRate", 40000); },
         vantrel::kErrOverflow},
        {"an invalid ledColor", [](Display& display) { display.setProperty("ledColor", QColor()); },
         vantrel::kErrInvalidPropertyValue},
        {"a StoredSet that is no stored set",
         [](Display& display) { display.setProperty("StoredSet", QByteArray("garbage")); },
         vantrel::kErrInvalidPropertyValue},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        Display display;
        display.setCharacters(QStringLiteral("26"));
        display.setScrollRate(150);
        const auto before = notifiedValues(display);
        const RaisedErrors<Display> raised(display);
        const WarningRecorder log;
        const ModalWatch modal;

        EXPECT_EQ(runInsideEventLoop([&] { refusal.set(display); }), 0);

        EXPECT_EQ(raised.numbers(), std::vector<int>{refusal.error});
        EXPECT_EQ(notifiedValues(display), before);
        ASSERT_EQ(log.warnings.size(), 1);
        EXPECT_TRUE(log.warnings[0].startsWith(
            QStringLiteral("marquee::Display: error %1: ").arg(refusal.error)))
            << log.warnings[0].toStdString();
        EXPECT_EQ(modal.opened, 0);
    }
}

// In a layout the display starts at its default of 10 cells, then takes the whole cells
// of the width its layout gives it, one cell at the least and 136 at the most, always
// one cell high.
TEST(DisplayWidget, InALayoutTakesTheWholeCellsOfItsWidthWithinItsLimits)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* display = new Display;
    layout->addWidget(display);
    EXPECT_EQ(display->sizeHint(), QSize(160, 22));
    EXPECT_EQ(display->minimumSizeHint(), QSize(16, 22));
    dialog.show();
    EXPECT_EQ(display->size(), QSize(160, 22));
    EXPECT_EQ(display->Characters(), QStringLiteral("10"));

    QSignalSpy cellChanges(display, &Display::charactersChanged);
    int changes = 0;
    QString cells = display->Characters();
    for (const int width : {400, 401, 415, 100, 0, 3000, 100000, 250}) {
        SCOPED_TRACE(width);
        dialog.resize(width, 200);
        QCoreApplication::processEvents();
        const int slot = layout->contentsRect().width();
        const int expected = std::clamp(slot / 16, 1, 136);
        EXPECT_EQ(display->size(), QSize(16 * expected, 22));
        EXPECT_EQ(display->Characters(), QString::number(expected));
        EXPECT_EQ(marquee::shownSurface(*display).size(), display->size());
        changes += display->Characters() != cells;
        cells = display->Characters();
        EXPECT_EQ(cellChanges.size(), changes) << "one charactersChanged per new count";
    }
}

// A new display in the window that shows it, placed as a Qt program places a widget.
struct ShownDisplay {
    std::unique_ptr<QWidget> window;
    Display* display = nullptr;
};

struct Placement {
    const char* what;
    std::function<ShownDisplay()> place;
};

void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.what;
}

int litDotsOf(const QString& text)
{
    int dots = 0;
    for (const QChar character : text) {
        for (const std::uint8_t row : marquee::kGlyphs[std::size_t(marquee::GlyphIndex(character))])
            dots += std::popcount(row);
    }
    return dots;
}

// A new display is lit in its initial colour, red, and is 10 cells (160 × 22 pixels)
// wide, however it is shown: the lit dots of its caption "Display" are red, all others
// 155 darker.
class NewDisplay : public ::testing::TestWithParam<Placement> {};

TEST_P(NewDisplay, IsLitInItsInitialColourAtTheSizeOfANewlyPlacedControl)
{
    const ShownDisplay shown = GetParam().place();
    shown.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    EXPECT_EQ(shown.display->size(), QSize(160, 22));

    const QImage drawn = shown.display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    int unlit = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            lit += drawn.pixel(x, y) == qRgb(255, 0, 0);
            unlit += drawn.pixel(x, y) == qRgb(100, 0, 0);
        }
    }
    const int litDots = litDotsOf(Display::kControlName);
    EXPECT_EQ(lit, 4 * litDots);
    EXPECT_EQ(unlit, 4 * (10 * marquee::kDotColumns * marquee::kDotRows - litDots));
}

INSTANTIATE_TEST_SUITE_P(
    AsAQtProgramShowsIt, NewDisplay,
    ::testing::Values(Placement{"InALayout",
                                [] {
                                    auto window = std::make_unique<QWidget>();
                                    auto* display = new Display;
                                    (new QVBoxLayout(window.get()))->addWidget(display);
                                    return ShownDisplay{std::move(window), display};
                                }},
                      Placement{"AsAChildOutsideALayout",
                                [] {
                                    auto window = std::make_unique<QWidget>();
                                    auto* display = new Display(window.get());
                                    return ShownDisplay{std::move(window), display};
                                }},
                      Placement{"AsAWindowOfItsOwn",
                                [] {
                                    auto display = std::make_unique<Display>();
                                    Display* shown = display.get();
                                    return ShownDisplay{std::move(display), shown};
                                }}),
    [](const ::testing::TestParamInfo<Placement>& placed) {
        return std::string(placed.param.what);
    });

// The size hint follows the cells the host asked for, or else the caption, so that a
// display added to a layout after setting its caption shows all of it.
TEST(DisplayWidget, SizeHintFollowsTheAskedCellsOrElseTheCaption)
{
    struct Case {
        const char* what;
        std::function<void(Display&)> steps;
        int cells;
    };
    const Case cases[] = {
        {"new", [](Display&) {}, 10},
        {"a short caption", [](Display& d) { d.setCaption(QStringLiteral("Hi")); }, 10},
        {"a long caption", [](Display& d) { d.setCaption(QString(40, QLatin1Char('x'))); }, 40},
        {"a longer caption than the most cells",
         [](Display& d) { d.setCaption(QString(500, QLatin1Char('x'))); }, 136},
        {"asked cells",
         [](Display& d) {
             d.setCaption(QString(40, QLatin1Char('x')));
             d.setCharacters(QStringLiteral("5"));
         },
         5},
        {"newly placed", [](Display& d) { d.InitProperties(); }, 10},
        {"a width in twips", [](Display& d) { d.setWidthTwips(6239); }, 25},
    };
    for (const Case& c : cases) {
        Display display;
        c.steps(display);
        EXPECT_EQ(display.sizeHint(), QSize(16 * c.cells, 22)) << c.what;
    }
}

// A size far beyond the screen costs no more than the most cells.
TEST(DisplayWidget, ASizeBeyondTheScreenKeepsTheMostCells)
{
    Display display;
    display.show();
    display.resize(100000, 100000);
    EXPECT_EQ(display.size(), QSize(16 * 136, 22));
    EXPECT_EQ(marquee::shownSurface(display).size(), QSize(16 * 136, 22));
    display.setWidthTwips(INT_MAX);
    EXPECT_EQ(display.Characters(), QStringLiteral("136"));
    EXPECT_EQ(marquee::shownSurface(display).size(), QSize(16 * 136, 22));
}

// The colour written to the QColor property lights the dots, as drawn on the widget;
// unlit dots are 155 darker per component.
TEST(DisplayWidget, TheQColorPropertyLightsTheLedsInThatColour)
{
    Display display;
    display.setCharacters(QStringLiteral("1"));
    display.setCaption(QStringLiteral("8"));
    ASSERT_TRUE(display.setProperty("ledColor", QColor(30, 200, 170)));

    EXPECT_EQ(display.Color(), vantrel::rgbValue(30, 200, 170));
    EXPECT_EQ(display.ledColor(), QColor(30, 200, 170));
    const QImage drawn = display.grab().toImage();
    // The top row of "8" lights dot columns 1 to 3 and leaves 0 and 4 unlit.
    const QPoint lit(marquee::dotOffset(1), marquee::dotOffset(0));
    const QPoint unlit(marquee::dotOffset(0), marquee::dotOffset(0));
    EXPECT_EQ(QColor(drawn.pixel(lit)), QColor(30, 200, 170));
    EXPECT_EQ(QColor(drawn.pixel(unlit)), QColor(0, 45, 15));

    display.setColor(vantrel::rgbValue(255, 255, 0));
    EXPECT_EQ(display.ledColor(), QColor(255, 255, 0));
}

// Each NOTIFY signal comes once for a value that changed, whatever set it, and not at
// all for a value set again.
TEST(DisplayWidget, NotifySignalsComeOncePerRealChange)
{
    struct Case {
        const char* property;
        QVariant value;
        std::vector<std::string> notified;
    };
    const Case cases[] = {
        {"Caption", QStringLiteral("Hello"), {"Caption"}},
        {"Characters", QStringLiteral("12"), {"Characters"}},
        {"Color", 65535, {"Color", "ledColor"}},
        {"Color", int(0x800000FF), {"Color"}}, // a desktop colour lit in its low bytes
        {"ledColor", QColor(Qt::green), {"Color", "ledColor"}},
        {"ScrollRate", 150, {"ScrollRate"}},
        {"Scroll", true, {"Scroll", "ScrollRate"}}, // a rate of 0 becomes 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        Display display;
        display.setCharacters(QStringLiteral("10"));
        const auto spies = notifySpies(display);
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(display.setProperty(c.property, c.value));
            for (const auto& [name, spy] : spies) {
                const bool expected =
                    std::find(c.notified.begin(), c.notified.end(), name) != c.notified.end();
                EXPECT_EQ(spy->size(), expected ? 1 : 0) << name << " after setting " << time + 1;
            }
        }
        const QMetaProperty property =
            display.metaObject()->property(display.metaObject()->indexOfProperty(c.property));
        ASSERT_FALSE(spies.at(c.property)->isEmpty());
        EXPECT_EQ(spies.at(c.property)->front().front(), property.read(&display));
    }
}

// A stored set that changes cells, colour and caption notifies each once.
TEST(DisplayWidget, ReadingAStoredSetNotifiesWhatItChanged)
{
    Display written;
    written.setCharacters(QStringLiteral("12"));
    written.setColor(65535);
    Display display;
    display.setCharacters(QStringLiteral("10"));
    display.setCaption(QStringLiteral("Credits"));
    const auto spies = notifySpies(display);

    display.setStoredSet(written.StoredSet());

    // The stored rate, 1, goes to the timer; scrolling stays off.
    for (const char* name : {"Characters", "Color", "ledColor", "Caption", "ScrollRate"})
        EXPECT_EQ(spies.at(name)->size(), 1) << name;
    EXPECT_EQ(spies.at("Scroll")->size(), 0);
}

} // namespace
