/*
 * Checks the accessibility interface Qt gives a ctlButton, meaning its role, name, state and
 * actions, against a plain QPushButton with the same caption and checkable setting. Each test
 * builds a shown button through ButtonFixture, or places one inside a form. It then queries the
 * interface and counts the button's Click signal to see which actions raise it. A press must click
 * exactly once and only while the button and its parents are enabled. A toggle must check a
 * checkable button without a click.
 */
#include "button/ctlbutton_p.h"
#include "buttontesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* accessibleOf(QObject& object)
{
    // Accessibility is switched on at every query, so any test can be the first to ask.
    QAccessible::setActive(true);
    return QAccessible::queryAccessibleInterface(&object);
}

// A button too narrow for its caption shows a shortened one, but is named by the whole.
TEST(AccessibleButton, IsAPushButtonNamedByItsFullCaption)
{
    // At 40 pixels "Select Model" does not fit, so the face shows a caption that begins with
    // "...", while the accessible name must still be the full text.
    ButtonFixture fixture({40, 20});
    fixture.button.setCaption(QStringLiteral("Select Model"));
    ASSERT_TRUE(
        ctlButtonPrivate::of(fixture.button).shownCaption.startsWith(QStringLiteral("...")));
    QAccessibleInterface* button = accessibleOf(fixture.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Select Model"));
    // The button keeps a label to measure captions, and it must not appear as an accessible child.
    EXPECT_EQ(button->childCount(), 0) << "the measuring label is not shown";
    EXPECT_FALSE(button->state().disabled);

    // The same interface pointer reports the new caption, so the name is read from the button each
    // time and not kept.
    fixture.button.setCaption(QStringLiteral("Exit"));
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Exit"));
}

TEST(AccessibleButton, PressRaisesClickOnceWhileEnabledOnly)
{
    ButtonFixture fixture;
    // A plain button offers exactly one action, press.
    QAccessibleActionInterface* actions = accessibleOf(fixture.button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    int clicks = 0;
    QObject::connect(&fixture.button, &ctlButton::Click, [&clicks] { ++clicks; });

    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);

    // The state is queried again after disabling; the second press must leave the count at 1.
    fixture.button.setEnabled(false);
    EXPECT_TRUE(accessibleOf(fixture.button)->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "a disabled button takes no input";
}

TEST(AccessibleButton, InsideADisabledFormReadsDisabledAndIgnoresAPress)
{
    QWidget form;
    ctlButton button(&form);
    int clicks = 0;
    QObject::connect(&button, &ctlButton::Click, [&clicks] { ++clicks; });

    // Only the parent is disabled; the button reads disabled through it, and the press raises no
    // Click.
    form.setEnabled(false);
    QAccessibleInterface* accessible = accessibleOf(button);
    EXPECT_TRUE(accessible->state().disabled);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
}

// One row per case: the caption given to both buttons, whether they are checkable, and the name,
// role and first action expected, e.g. "&Save" named "Save", and "Save && Close" named "Save &
// Close".
struct AsQPushButton {
    const char* what;
    const char* caption;
    bool checkable;
    const char* name;
    QAccessible::Role role;
    QString action;
};

class AccessibleAsQt : public ::testing::TestWithParam<AsQPushButton> {};

// Named, cast and acted on as Qt's own push button with the same caption.
TEST_P(AccessibleAsQt, NameRoleAndActionAreQPushButtons)
{
    const AsQPushButton& c = GetParam();
    // The reference QPushButton is never shown; only its accessible name, role, action and
    // checkable state are compared.
    QPushButton qt(QString::fromUtf8(c.caption));
    qt.setCheckable(c.checkable);
    ButtonFixture fixture;
    fixture.button.setCaption(QString::fromUtf8(c.caption));
    fixture.button.setCheckable(c.checkable);
    QAccessibleInterface* reference = accessibleOf(qt);
    QAccessibleInterface* button = accessibleOf(fixture.button);
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(button->text(QAccessible::Name), reference->text(QAccessible::Name));
    EXPECT_EQ(button->role(), c.role);
    EXPECT_EQ(button->role(), reference->role());
    EXPECT_EQ(button->actionInterface()->actionNames().value(0), c.action);
    EXPECT_EQ(button->actionInterface()->actionNames().value(0),
              reference->actionInterface()->actionNames().value(0));
    EXPECT_EQ(button->state().checkable, reference->state().checkable);
}

// A checkable button takes the CheckBox role and the toggle action in place of Button and press.
// caseName turns each row's description into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, AccessibleAsQt,
    ::testing::Values(AsQPushButton{"mnemonic", "&Save", false, "Save", QAccessible::Button,
                                    QAccessibleActionInterface::pressAction()},
                      AsQPushButton{"ampersand", "Save && Close", false, "Save & Close",
                                    QAccessible::Button, QAccessibleActionInterface::pressAction()},
                      AsQPushButton{"checkable", "&Bold", true, "Bold", QAccessible::CheckBox,
                                    QAccessibleActionInterface::toggleAction()}),
    [](const auto& p) { return caseName(p.param.what); });

// Toggle turns the button over as it turns a QPushButton over: toggled, but no click.
TEST(AccessibleButton, ToggleChecksACheckableButtonWithoutAClick)
{
    ButtonFixture fixture;
    fixture.button.setCheckable(true);
    int clicks = 0;
    QObject::connect(&fixture.button, &ctlButton::Click, [&clicks] { ++clicks; });
    QAccessibleInterface* button = accessibleOf(fixture.button);
    // Toggling sets the checked property and the accessible checked state, raises no Click, and
    // leaves face state 2.
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(fixture.button.isChecked());
    EXPECT_TRUE(button->state().checked);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(fixture.button.FaceState(), 2) << "a checked button shows its pressed face";
}

} // namespace
