// The button where a Qt program takes a QPushButton: groups, dialogs, shortcuts, the
// widget's own enabled state, font and palette, layouts.
#include "button/ctlbutton_p.h"
#include "buttontesting.h"
#include "platform/colour.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A shown, active window holding one button, so that shortcuts and focus work as for a user.
struct ActiveWindow {
    // The window is shown, activated and waited on before the connections, so shortcuts and focus
    // reach the button. The two connections record, in one list, the order in which the button's
    // Click and Qt's clicked arrive.
    ActiveWindow()
    {
        window.resize(200, 100);
        button->setGeometry(10, 10, 120, 30);
        button->setCaption(QStringLiteral("&Save"));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QObject::connect(button, &ctlButton::Click, [this] { order << "Click"; });
        QObject::connect(button, &QAbstractButton::clicked, [this] { order << "clicked"; });
    }
    QWidget window;
    // Owned by window, which deletes it. It is declared after window, so the window exists when
    // the button is built.
    ctlButton* button = new ctlButton(&window);
    // Filled only by the two connections in the constructor.
    QStringList order;
};

struct ClickCase {
    const char* what;
    std::function<void(ctlButton&)> click;
};

class OneClick : public ::testing::TestWithParam<ClickCase> {};

// Every way of pressing the button must raise the button's own Click before Qt's clicked, once
// each.
TEST_P(OneClick, GivesExactlyOneClickThenOneClicked)
{
    ActiveWindow w;
    GetParam().click(*w.button);
    // qWaitFor keeps processing events while it waits, so presses delivered later through the
    // event loop still arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.order.size() >= 2; }, 5000));
    QTest::qWait(150); // a second click would come by now
    EXPECT_EQ(w.order, QStringList({"Click", "clicked"}));
}

// Covers the mouse, Space, Return, Alt with the S of the caption &Save, the programmatic click()
// and the accessibility press action.
INSTANTIATE_TEST_SUITE_P(
    Table, OneClick,
    ::testing::Values(
        ClickCase{"mouse click", [](ctlButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
        ClickCase{"space", [](ctlButton& b) { QTest::keyClick(&b, Qt::Key_Space); }},
        ClickCase{"enter", [](ctlButton& b) { QTest::keyClick(&b, Qt::Key_Return); }},
        ClickCase{"alt and the mnemonic",
                  [](ctlButton& b) { QTest::keyClick(b.window(), Qt::Key_S, Qt::AltModifier); }},
        ClickCase{"click()", [](ctlButton& b) { b.click(); }},
        ClickCase{"accessibility press",
                  [](ctlButton& b) {
                      // The press action of the accessible interface stands in for assistive
                      // software pressing the button.
                      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&b);
                      face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                  }}),
    [](const auto& p) { return caseName(p.param.what); });

// The caption is stored verbatim as the widget's text. The drawn caption turns && into a literal &
// and drops the single & that marks the mnemonic.
TEST(Caption, IsTheButtonsTextWithItsMnemonic)
{
    ButtonFixture f;
    f.button.setCaption(QStringLiteral("A&&B &Cd"));
    EXPECT_EQ(f.button.text(), "A&&B &Cd");
    EXPECT_EQ(ctlButtonPrivate::of(f.button).shownCaption, "A&B Cd");

    // Cleared so the check below sees only the report caused by setText.
    f.host.reported.clear();
    // Calling QAbstractButton::setText directly, not setCaption, must still update the drawn
    // caption and report Caption to the host.
    static_cast<QAbstractButton&>(f.button).setText(QStringLiteral("Other"));
    // The caption follows the paint that setText asks for, whenever a loaded machine gets to it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ctlButtonPrivate::of(f.button).shownCaption == "Other"; }, 5000));
    EXPECT_EQ(ctlButtonPrivate::of(f.button).shownCaption, "Other");
    EXPECT_EQ(f.host.reported, QStringList({"Caption"}));
}

// Three checkable buttons share an exclusive group. Each click must leave only the clicked one
// checked and only that one at FaceState 2. The last two clicks both hit button 1, so a click on
// the checked button keeps it checked.
TEST(ButtonGroup, KeepsOneOfThreeCheckedButtonsCheckedAndShowsItPressed)
{
    QWidget window;
    QButtonGroup group;
    std::vector<ctlButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new ctlButton(&window);
        button->setGeometry(0, 40 * i, 100, 30);
        button->setCheckable(true);
        group.addButton(button, i);
        buttons.push_back(button);
    }
    window.show();
    ASSERT_TRUE(group.exclusive());
    for (int i : {0, 2, 1, 1}) {
        QTest::mouseClick(buttons[std::size_t(i)], Qt::LeftButton);
        EXPECT_EQ(group.checkedId(), i);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(buttons[std::size_t(j)]->isChecked(), i == j);
            EXPECT_EQ(buttons[std::size_t(j)]->FaceState(), i == j ? 2 : 0) << i << " " << j;
        }
    }
}

// Return in the line edit reaches the dialog's default button, which must raise Click once. The
// box's accepted signal then accepts and hides the dialog.
TEST(Dialog, EnterAcceptsThroughTheDefaultButtonOfAButtonBox)
{
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* box = new QDialogButtonBox(&dialog);
    // Built without a parent; adding it to the box gives it one.
    auto* ok = new ctlButton(QStringLiteral("OK"));
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &ctlButton::Click, [&] { ++clicks; });
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(clicks, 1);
}

// Escape on the focused button is first seen by KeyDown with code 27, counted once. It still
// reaches the dialog, which is rejected and hidden.
TEST(Dialog, EscapeOnAFocusedButtonClosesTheDialog)
{
    QDialog dialog;
    auto* button = new ctlButton(&dialog);
    int keyDowns = 0;
    // Adds one only when the code is 27, so other key codes leave the count alone.
    QObject::connect(button, &ctlButton::KeyDown, [&](qint16& code) { keyDowns += code == 27; });
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(keyDowns, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// What a Qt program changes through a QWidget pointer, as it would on any widget.
struct WidgetChange {
    const char* what;
    std::function<void(QWidget&)> change;
    // Property names the host must be told after the change, in order.
    QStringList reported;
};

class ThroughQWidget : public ::testing::TestWithParam<WidgetChange> {};

// Each change is made through QWidget, not through the button's own setters, and must alter the
// drawn face and report the matching property. The caption is set first so a font or colour change
// has text to show; its report is then cleared.
TEST_P(ThroughQWidget, ChangesTheFaceAndReportsTheProperty)
{
    const WidgetChange& c = GetParam();
    ButtonFixture f;
    f.button.setCaption(QStringLiteral("Caption"));
    f.host.reported.clear();
    const QImage before = ctlButtonPrivate::of(f.button).face();
    c.change(f.button);
    EXPECT_NE(ctlButtonPrivate::of(f.button).face(), before);
    EXPECT_EQ(f.host.reported, c.reported);
}

// A palette ButtonText change and a style sheet color both map onto Forecolor.
INSTANTIATE_TEST_SUITE_P(
    Table, ThroughQWidget,
    ::testing::Values(
        WidgetChange{"setEnabled", [](QWidget& w) { w.setEnabled(false); }, {"Enabled"}},
        WidgetChange{"setFont",
                     [](QWidget& w) { w.setFont(QFont(QStringLiteral("DejaVu Serif"), 14)); },
                     {"Font"}},
        WidgetChange{"setPalette button text",
                     [](QWidget& w) {
                         QPalette p = w.palette();
                         p.setColor(QPalette::ButtonText, Qt::red);
                         w.setPalette(p);
                     },
                     {"Forecolor"}},
        WidgetChange{"style sheet color",
                     [](QWidget& w) { w.setStyleSheet(QStringLiteral("color: #ff0000")); },
                     {"Forecolor"}}),
    [](const auto& p) { return caseName(p.param.what); });

// Colours flow both ways. Button setters update the palette, and a palette set through QWidget, or
// the ForeColor property, updates BackColor and ForeColor.
TEST(Colours, FollowThePaletteBothWays)
{
    ButtonFixture f;
    f.button.setForeColor(vantrel::rgbValue(255, 0, 0));
    f.button.setBackColor(vantrel::rgbValue(0, 0, 255));
    EXPECT_EQ(f.button.palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(f.button.palette().color(QPalette::Button), QColor(0, 0, 255));
    EXPECT_EQ(f.button.property("ForeColor").value<QColor>(), QColor(255, 0, 0));

    QPalette p = f.button.palette();
    p.setColor(QPalette::Button, QColor(0, 128, 0));
    // The cast makes QWidget::setPalette run rather than any setPalette of the button's own.
    static_cast<QWidget&>(f.button).setPalette(p);
    EXPECT_EQ(f.button.BackColor(), vantrel::rgbValue(0, 128, 0));

    f.button.setProperty("ForeColor", QColor(0, 0, 128));
    EXPECT_EQ(f.button.ForeColor(), vantrel::rgbValue(0, 0, 128));
    // A desktop colour keeps its value; the palette shows what it stands for.
    f.button.setBackColor(vantrel::kButtonFace);
    EXPECT_EQ(f.button.BackColor(), vantrel::kButtonFace);
    EXPECT_EQ(f.button.palette().color(QPalette::Button),
              vantrel::resolveColour(vantrel::kButtonFace));
}

// A style sheet background-color reads back as BackColor in rgbValue form.
TEST(Colours, AStyleSheetBackgroundIsTheBackColor)
{
    ButtonFixture f;
    f.button.setStyleSheet(QStringLiteral("background-color: #102030"));
    EXPECT_EQ(f.button.BackColor(), vantrel::rgbValue(0x10, 0x20, 0x30));
}

// As a QPushButton's: a colour the button was given holds against its parent's palette and
// a style sheet, and one it was not given (a desktop colour) follows them, on every Qt.
TEST(Colours, OnlyAColourOfItsOwnHoldsAgainstTheParentAndAStyleSheet)
{
    // Three siblings: own is given a ForeColor, desktop keeps its default, and styled gets a style
    // sheet. The parent's red ButtonText then reaches desktop but not own.
    QWidget parent;
    auto* own = new ctlButton(&parent);
    auto* desktop = new ctlButton(&parent);
    auto* styled = new ctlButton(&parent);
    parent.show();
    own->setForeColor(vantrel::rgbValue(0, 0, 128));
    QPalette red = parent.palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    parent.setPalette(red);
    EXPECT_EQ(own->ForeColor(), vantrel::rgbValue(0, 0, 128));
    EXPECT_EQ(desktop->ForeColor(), vantrel::rgbValue(255, 0, 0));

    styled->setStyleSheet(QStringLiteral("color: #00ff00"));
    EXPECT_EQ(styled->ForeColor(), vantrel::rgbValue(0, 255, 0));
}

// In a laid-out dialog, the size hint must be wider than the caption's text advance, and the
// layout must grant at least that hint. The drawn caption must be the whole text.
TEST(Layout, GivesTheButtonRoomForItsCaption)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* button = new ctlButton(QStringLiteral("A rather long caption"));
    layout->addWidget(button);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize hint = button->sizeHint();
    EXPECT_GT(hint.width(), QFontMetrics(button->font()).horizontalAdvance(button->text()));
    EXPECT_GE(button->width(), hint.width());
    EXPECT_GE(button->height(), button->minimumSizeHint().height());
    EXPECT_EQ(ctlButtonPrivate::of(*button).shownCaption, button->text()) << "not shortened";
}

} // namespace
