// A form whose plain QPushButton was promoted to ctlButton in Designer, compiled with uic:
// the push button's own properties reach the skinned button, which works in the form.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "ui_promoted.h"

#include <QColor>
#include <QMetaProperty>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PromotedPushButton, TakesThePushButtonsPropertiesAndClicks)
{
    QDialog dialog;
    Ui::PromotedForm ui;
    ui.setupUi(&dialog);
    ctlButton* save = ui.saveButton;
    EXPECT_EQ(save->Caption(), "&Save");
    EXPECT_TRUE(save->isCheckable());
    EXPECT_TRUE(save->isDefault());
    int clicks = 0;
    QObject::connect(save, &ctlButton::Click, [&] { ++clicks; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(ctlButtonPrivate::of(*save).shownCaption, "Save");
    EXPECT_GT(save->width(), 0);
    EXPECT_EQ(ctlButtonPrivate::of(*save).face().size(), save->size());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(save->isChecked());
    EXPECT_EQ(save->FaceState(), 2) << "a checked button shows its pressed face";
}

// Designer's property editor offers a colour editor for properties of type QColor.
TEST(PromotedPushButton, ShowsItsColoursAsQColor)
{
    const QMetaObject& meta = ctlButton::staticMetaObject;
    for (const char* name : {"ForeColor", "BackColor"}) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_EQ(property.metaType(), QMetaType::fromType<QColor>()) << name;
        EXPECT_TRUE(property.isWritable()) << name;
    }
}

} // namespace
