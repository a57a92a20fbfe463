// Each check prints one line and the program fails when any check fails.
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool report(const char* what, bool passed)
{
    // Returns its argument, so main can chain each result into its overall pass flag.
    std::printf("%s: %s\n", what, passed ? "yes" : "NO");
    return passed;
}

bool exclusiveGroup()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QButtonGroup group;
    std::vector<ctlButton*> buttons;
    for (const char* caption : {"One", "Two", "Three"}) {
        // Each button is made without a parent; addWidget moves it into the window, which then
        // owns it.
        auto* button = new ctlButton(QString::fromLatin1(caption));
        button->setCheckable(true);
        group.addButton(button);
        layout->addWidget(button);
        buttons.push_back(button);
    }
    window.show();
    // The check starts from the group's exclusive flag, so a non-exclusive group fails even if the
    // clicks happen to match.
    bool exclusive = group.exclusive();
    // The clicks go Three, One, One. After each click only the clicked button may be checked, so
    // the second click on One must leave it checked rather than unchecked.
    for (ctlButton* clicked : {buttons[2], buttons[0], buttons[0]}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        for (ctlButton* button : buttons)
            exclusive = exclusive && button->isChecked() == (button == clicked);
    }
    return exclusive;
}

bool enterAcceptsThroughTheDefaultButton()
{
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* box = new QDialogButtonBox(&dialog);
    auto* accept = new ctlButton(QStringLiteral("OK"));
    box->addButton(accept, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Default is set after the button joins the box, so Return in the dialog goes to this button.
    accept->setDefault(true);
    dialog.open();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    // Return is sent to the line edit, so the check passes only if the key reaches the dialog and
    // its default button, and the dialog both records Accepted and closes.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    return dialog.result() == QDialog::Accepted && !dialog.isVisible();
}

bool altSClicksSave()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The ampersand makes S the mnemonic for Alt+S.
    auto* save = new ctlButton(QStringLiteral("&Save"));
    layout->addWidget(new QLineEdit);
    layout->addWidget(save);
    int clicks = 0;
    QObject::connect(save, &ctlButton::Click, [&] { ++clicks; });
    window.show();
    window.activateWindow();
    // Shortcuts reach only an active window, so the check gives up if the window never becomes
    // active.
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    // Waits up to a second for the click count to be exactly one.
    return QTest::qWaitFor([&] { return clicks == 1; }, 1000);
}

// The face as shown changes when the widget is changed through a QWidget pointer.
bool changesTheFaceThroughQWidget(const std::function<void(QWidget&)>& change)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new ctlButton(QStringLiteral("Change me"));
    layout->addWidget(button);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // The button is grabbed before and after the change, so any pixel difference counts as a
    // changed face.
    const QImage before = button->grab().toImage();
    // The change is made through a QWidget pointer. setEnabled, setFont and setPalette are not
    // virtual, so the face can only follow from what QWidget itself does on these changes.
    QWidget* widget = button;
    change(*widget);
    return button->grab().toImage() != before;
}

bool oneClickedAndOneClickPerMouseClick()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new ctlButton(QStringLiteral("Count"));
    layout->addWidget(button);
    int clicks = 0, clickedSignals = 0;
    QObject::connect(button, &ctlButton::Click, [&] { ++clicks; });
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clickedSignals; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    for (int i = 1; i <= 3; ++i) {
        // Each press and release are 200 ms apart, and both counts are checked after every click,
        // so a click counted twice fails at that click.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, {}, 200);
        if (clicks != i || clickedSignals != i)
            return false;
    }
    return true;
}

// The LEDs light in the colour written to the marquee's QColor property.
bool ledsInTheColourOfTheProperty()
{
    marquee::Display display;
    display.InitProperties();
    display.setCaption(QStringLiteral("HHHH"));
    const QColor colour(0, 200, 255);
    display.setLedColor(colour);
    display.show();
    // Converting to RGB32 makes each pixel opaque, so it can be compared exactly with
    // colour.rgb(). A single pixel of the exact colour is enough to pass.
    const QImage shown = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The &= chaining lets every check run and print its line even after one has failed.
    bool passed = true;
    passed &= report("three checkable buttons in an exclusive group", exclusiveGroup());
    passed &= report("Enter on a dialog accepts through the default button",
                     enterAcceptsThroughTheDefaultButton());
    passed &= report("Alt+S clicks \"&Save\"", altSClicksSave());
    passed &= report("setEnabled through a QWidget changes the face",
                     changesTheFaceThroughQWidget([](QWidget& w) { w.setEnabled(false); }));
    passed &= report("setFont through a QWidget changes the face",
                     changesTheFaceThroughQWidget([](QWidget& w) {
                         QFont font = w.font();
                         font.setPointSize(font.pointSize() * 2);
                         w.setFont(font);
                     }));
    passed &= report("setPalette through a QWidget changes the face",
                     changesTheFaceThroughQWidget([](QWidget& w) {
                         QPalette palette = w.palette();
                         palette.setColor(QPalette::ButtonText, Qt::red);
                         palette.setColor(QPalette::Button, Qt::darkBlue);
                         w.setPalette(palette);
                     }));
    passed &=
        report("one clicked and one Click per mouse click", oneClickedAndOneClickPerMouseClick());
    passed &= report("LEDs in the colour of ledColor", ledsInTheColourOfTheProperty());
    return passed ? 0 : 1;
}
