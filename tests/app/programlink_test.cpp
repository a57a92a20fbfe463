// The finder's buttons as the program links them: the window's parts and the controls'
// shared library. On Windows a pointer to one of the library's functions taken in the
// window's parts must be the one the library itself knows, or a connection to a control's
// signal finds no such signal. A click arrives as it does under Wine: a press and a release
// on the button, with no pointer move that the button sees before.
#include "app/about.h"
#include "finderwindow.h"

#include <QTimer>

namespace {

enum class Outcome { EndsTheProgram, OpensTheAboutCard };

struct ButtonCase {
    const char* button;
    Outcome outcome;
};

void PrintTo(const ButtonCase& buttonCase, std::ostream* out)
{
    *out << buttonCase.button;
}

bool aboutCardShown()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<app::about*>(window) && window->isVisible())
            return true;
    }
    return false;
}

class ProgramLinkedButton : public FinderWindow, public ::testing::WithParamInterface<ButtonCase> {};

// The about card's modal loop runs inside the click; the watch closes the card and ends
// the test's own loop with the outcome it saw.
TEST_P(ProgramLinkedButton, OneClickDoesItsWork)
{
    constexpr int kNothingHappened = 99;
    constexpr int kCardOpened = 2;
    const ButtonCase& buttonCase = GetParam();
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!aboutCardShown())
            return;
        watch.stop();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<app::about*>(window))
                window->close();
        }
        QCoreApplication::exit(kCardOpened);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kNothingHappened); });
    QTimer::singleShot(0, [&] {
        watch.start();
        guard.start(5000);
        click(buttonCase.button);
    });
    const int expected = buttonCase.outcome == Outcome::EndsTheProgram ? 0 : kCardOpened;
    EXPECT_EQ(QCoreApplication::exec(), expected);
}

INSTANTIATE_TEST_SUITE_P(ExitAboutAndX, ProgramLinkedButton,
                         ::testing::Values(ButtonCase{"ctlButton1", Outcome::EndsTheProgram},
                                           ButtonCase{"ctlButton2", Outcome::OpensTheAboutCard},
                                           ButtonCase{"ctlButton5", Outcome::EndsTheProgram}));

} // namespace
