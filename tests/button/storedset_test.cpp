/*
 * Tests how a ctlButton reads and writes its stored property set through a vantrel::PropertyBag.
 * It covers the first-time values from InitProperties, the defaults ReadProperties applies to an
 * empty or partly bad bag, and the minimal set WriteProperties emits. Each test builds a
 * ButtonFixture whose host records reported errors. A write followed by a read into a fresh
 * fixture must give back every value, and writing again must give an equal bag. The LaterStretch
 * table compares a button whose state pictures are left to stretch when needed against one asked
 * for every picture after each step, requiring the same face and StoredSet text.
 */
#include "button/ctlbutton_p.h"
#include "button/storedvalues_p.h"
#include "buttontesting.h"
#include "platform/colour.h"
#include "platform/propertybag.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(InitProperties, GivesTheDisplayNameAndNothingElse)
{
    ButtonFixture f;
    // InitProperties alone leaves PropertiesRead false and reports nothing to the host, and
    // Skin_Cords stays empty rather than taking the eight zeros a read of an empty bag gives.
    f.button.InitProperties();
    EXPECT_EQ(f.button.Caption(), "ctlButton1");
    EXPECT_TRUE(f.button.Skin_Cords().isEmpty());
    EXPECT_TRUE(f.button.Enabled());
    EXPECT_FALSE(f.button.ToolbarMode());
    EXPECT_EQ(f.button.BackColor(), vantrel::kButtonFace);
    EXPECT_EQ(f.button.ForeColor(), vantrel::kButtonText);
    EXPECT_EQ(f.button.Font().family(), "Tahoma");
    EXPECT_DOUBLE_EQ(f.button.Font().pointSizeF(), 8.25);
    EXPECT_FALSE(f.button.PropertiesRead());
    EXPECT_TRUE(f.host.reported.isEmpty());
}

TEST(ReadProperties, OfAnEmptySetGivesTheReadDefaults)
{
    ButtonFixture f;
    // An empty bag is not the same as InitProperties: Enabled and ForeColor fall to their read
    // defaults, false and 0, while Caption and Font come from the display name and the host's
    // ambient font.
    f.button.ReadProperties(vantrel::PropertyBag());
    EXPECT_FALSE(f.button.Enabled());   // "Enabled" reads as False
    EXPECT_EQ(f.button.ForeColor(), 0); // black, not the button text colour
    EXPECT_EQ(f.button.BackColor(), vantrel::kButtonFace);
    EXPECT_EQ(f.button.Caption(), "ctlButton1"); // the display name
    EXPECT_EQ(f.button.Font(), f.host.font);     // the ambient font
    EXPECT_EQ(f.button.Skin_Cords(), "0,0,0,0,0,0,0,0");
    EXPECT_EQ(f.button.PicState1(), nullptr);
    EXPECT_FALSE(f.button.HasPicture());
    EXPECT_TRUE(f.button.ButtonPicture()->isEmpty());
    EXPECT_FALSE(f.button.ToolbarMode());
    EXPECT_TRUE(f.button.PropertiesRead());
    EXPECT_TRUE(f.host.reported.isEmpty());
}

TEST(ReadProperties, MatchesNamesInAnyCase)
{
    ButtonFixture f;
    vantrel::PropertyBag bag;
    // Names are written in mixed case and ReadProperties must still find each one; theme_no
    // arrives as a 16-bit value.
    bag.writeProperty("CAPTION", QStringLiteral("Exit"));
    bag.writeProperty("forecolor", 65280);
    bag.writeProperty("EnAbLeD", -1);
    bag.writeProperty("THEME_NO", QVariant::fromValue<qint16>(7));
    f.button.ReadProperties(bag);
    EXPECT_EQ(f.button.Caption(), "Exit");
    EXPECT_EQ(f.button.ForeColor(), 65280);
    EXPECT_TRUE(f.button.Enabled());
    EXPECT_EQ(f.button.theme_no(), 7);
}

TEST(ReadProperties, SkipsAStepThatFailsAndGoesOn)
{
    ButtonFixture f;
    vantrel::PropertyBag bag;
    bag.writeProperty("theme_file_no", QStringLiteral("not a number"));
    bag.writeProperty("Enabled", QStringLiteral("maybe"));
    // Each bad entry fails only its own step: the two texts cannot convert and 70000 is outside 16
    // bits, so those fields keep a new button's values. The later Font, Caption and ToolbarMode
    // entries still apply and PropertiesRead still becomes true.
    bag.writeProperty("theme_no", 70000); // beyond 16 bits
    bag.writeProperty("Font", QStringLiteral("Tahoma"));
    bag.writeProperty("Caption", QStringLiteral("About"));
    bag.writeProperty("ToolbarMode", true);
    f.button.ReadProperties(bag);
    EXPECT_EQ(f.button.theme_file_no(), 0);
    EXPECT_EQ(f.button.theme_no(), 0);
    EXPECT_TRUE(f.button.Enabled()); // unchanged from a new button
    EXPECT_EQ(f.button.Font().family(), "Tahoma");
    EXPECT_EQ(f.button.Caption(), "About");
    EXPECT_TRUE(f.button.ToolbarMode());
    EXPECT_TRUE(f.button.PropertiesRead());
}

TEST(WriteProperties, StoresOnlyWhatDiffersFromTheDefaults)
{
    ButtonFixture f;
    f.button.ReadProperties(vantrel::PropertyBag());
    vantrel::PropertyBag bag;
    // After an empty read the button equals the defaults in everything but the font and the
    // toolbar flag, so only those two names, in lower case, reach the bag.
    f.button.WriteProperties(bag);
    // A disabled button, a caption equal to the display name, black text, the default
    // background and slice numbers, no pictures: only the font and the toolbar flag.
    EXPECT_EQ(bag.names(), QStringList({"font", "toolbarmode"}));

    vantrel::PropertyBag again;
    // Reading the minimal bag back must give the same state, so writing again yields an equal bag;
    // the caption that was left out returns from the display name.
    f.button.ReadProperties(bag);
    f.button.WriteProperties(again);
    EXPECT_EQ(f.button.Caption(), "ctlButton1");
    EXPECT_FALSE(f.button.Enabled());
    EXPECT_EQ(again, bag);
}

TEST(WriteProperties, StoresAnEnabledButtonAsMinusOne)
{
    ButtonFixture f;
    // Enabled true differs from the read default of false, so it is written, and as -1 rather than
    // 1.
    f.button.setEnabled(true);
    vantrel::PropertyBag bag;
    f.button.WriteProperties(bag);
    ASSERT_TRUE(bag.contains("enabled"));
    EXPECT_EQ(vantrel::toInt32(bag.readProperty("Enabled")), -1);
}

// A hidden button hears of its resize only when shown; what it saves meanwhile is
// still what its current size gives.
TEST(WriteProperties, OfAHiddenResizedButtonSavesPicturesAndCordsOfItsSize)
{
    ButtonFixture f;
    vantrel::PropertyBag stored;
    for (const char* state : {"PicState1", "PicState2", "PicState3"})
        stored.writeProperty(state, QVariant::fromValue(makeSkin({100, 30})));
    // Cords for a 100 × 30 picture: 1500 and 450 are 15 per pixel of width and height, followed by
    // six slice numbers.
    stored.writeProperty("Skin_Cords", QStringLiteral("1500,450,45,45,45,45,45,45"));
    f.button.ReadProperties(stored);
    f.button.hide();
    // While hidden the pictures are not rebuilt yet, yet the save must follow the new size: 150 ×
    // 15 = 2250 and 40 × 15 = 600, the slice numbers unchanged, and each state picture 150 × 40.
    f.button.resize(150, 40);

    vantrel::PropertyBag saved;
    f.button.WriteProperties(saved);
    EXPECT_EQ(vantrel::toText(saved.readProperty("Skin_Cords")), "2250,600,45,45,45,45,45,45");
    for (const char* state : {"PicState1", "PicState2", "PicState3"})
        EXPECT_EQ(button::toPicture(saved.readProperty(state))->image().size(), QSize(150, 40))
            << state;
}

TEST(StoredSet, RoundTripKeepsEveryValue)
{
    ButtonFixture f;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    f.button.setFont(font);
    f.button.setCaption(QStringLiteral("Exit"));
    f.button.setForeColor(65280);
    f.button.setBackColor(vantrel::rgbValue(1, 2, 3));
    f.button.setToolbarMode(true);
    f.button.setButtonPicture(makeFilled({16, 16}, qRgb(0, 200, 0)));
    const vantrel::PicturePtr normal = makeSkin({100, 30});
    const vantrel::PicturePtr hover = makeSkin({100, 30}, qRgb(1, 200, 1));
    const vantrel::PicturePtr pressed = makeSkin({100, 30}, qRgb(1, 1, 200));
    // The two numbers become theme_file_no 21 and theme_no 7, which the read-back below checks.
    f.button.SetSkin(normal, hover, pressed, QStringLiteral("1500,450,75,75,75,75,15,15"), 21, 7,
                     true);
    vantrel::PropertyBag bag;
    f.button.WriteProperties(bag);

    ButtonFixture g;
    // g is a fresh fixture, so every value it shows from here came from the bag.
    g.button.ReadProperties(bag);
    EXPECT_EQ(g.button.Font().family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(g.button.Font().pointSizeF(), 9.75);
    EXPECT_TRUE(g.button.Font().bold());
    EXPECT_EQ(g.button.Caption(), "Exit");
    EXPECT_EQ(g.button.ForeColor(), 65280);
    EXPECT_EQ(g.button.BackColor(), vantrel::rgbValue(1, 2, 3));
    EXPECT_TRUE(g.button.ToolbarMode());
    EXPECT_TRUE(g.button.Enabled());
    EXPECT_TRUE(g.button.HasPicture());
    EXPECT_EQ(g.button.ButtonPicture()->image(), f.button.ButtonPicture()->image());
    EXPECT_EQ(g.button.PicState1()->image(), normal->image());
    EXPECT_EQ(g.button.PicState2()->image(), hover->image());
    EXPECT_EQ(g.button.PicState3()->image(), pressed->image());
    EXPECT_EQ(g.button.Skin_Cords(), "1500,450,75,75,75,75,15,15");
    EXPECT_EQ(g.button.theme_file_no(), 21);
    EXPECT_EQ(g.button.theme_no(), 7);
    EXPECT_TRUE(g.host.reported.isEmpty());

    vantrel::PropertyBag again;
    g.button.WriteProperties(again);
    // The read-back button must write exactly the bag it was read from.
    EXPECT_EQ(again, bag);
}

TEST(StoredSet, APictureRejectedOnceIsNotStored)
{
    ButtonFixture f;
    MessageRecorder messages;
    // The test expects this 200 × 10 picture to be rejected; the MessageRecorder is alive during
    // the call, and the bag written afterwards must hold no btnpicture entry.
    f.button.setButtonPicture(makeFilled({200, 10}, qRgb(0, 200, 0)));
    vantrel::PropertyBag bag;
    f.button.WriteProperties(bag);
    EXPECT_FALSE(bag.contains("btnpicture"));
}

// The hover and pressed pictures are stretched when they are first needed; what a set
// stores must be what stretching them at the rebuild would have stored. The reference
// button asks for every state picture right after each step.
struct LaterStretchCase {
    // Case label, turned into the generated test name by caseName.
    const char* what;
    // Steps applied in order to both buttons.
    std::vector<std::function<void(ctlButton&)>> steps;
};

class LaterStretch : public ::testing::TestWithParam<LaterStretchCase> {};

TEST_P(LaterStretch, StoresTheSameSetAsStretchingAtOnce)
{
    // A 24 × 12 skin filled with kMagenta and a gradient in its inner 18 × 8 pixels, used for all
    // three states; its cords 360 and 180 are 24 × 15 and 12 × 15.
    const auto skinned = [](ButtonFixture& f) {
        QImage skin(24, 12, QImage::Format_RGB32);
        skin.fill(kMagenta);
        for (int x = 3; x < 21; ++x)
            for (int y = 2; y < 10; ++y)
                skin.setPixel(x, y, qRgb(10 * x, 20 * y, 90));
        const vantrel::PicturePtr picture = vantrel::makePicture(skin);
        f.button.SetSkin(picture, picture, picture, QStringLiteral("360,180,45,45,60,30,30,60"), 0,
                         0, true);
    };
    // Both buttons start at 100 × 30 pixels.
    ButtonFixture later({100, 30}), atOnce({100, 30});
    skinned(later);
    skinned(atOnce);
    const auto askForEveryPicture = [](const ctlButton& b) {
        for (const vantrel::PicturePtr& p : {b.PicState1(), b.PicState2(), b.PicState3()})
            ASSERT_NE(p, nullptr);
    };
    for (const auto& step : GetParam().steps) {
        step(later.button);
        step(atOnce.button);
        // Only atOnce has every state picture requested after each step, forcing it to stretch
        // then; later stretches only as its own steps demand.
        askForEveryPicture(atOnce.button);
    }
    // Both the drawn face and the stored text must match.
    EXPECT_EQ(ctlButtonPrivate::of(later.button).face(),
              ctlButtonPrivate::of(atOnce.button).face());
    EXPECT_EQ(later.button.StoredSet(), atOnce.button.StoredSet());
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaterStretch,
    ::testing::Values(
        LaterStretchCase{"one rebuild", {[](ctlButton& b) { b.ResizenSave(false); }}},
        LaterStretchCase{"a background colour that came after the rebuild",
                         {[](ctlButton& b) { b.ResizenSave(false); },
                          [](ctlButton& b) { b.setBackColor(vantrel::rgbValue(0, 128, 0)); }}},
        LaterStretchCase{"hovered at one size, written at another",
                         {[](ctlButton& b) {
                              // Rebuilt at 140 × 40, then drawn in state 1, then resized and
                              // rebuilt again with true: what is stored must follow the last size,
                              // not the picture stretched at the earlier one.
                              b.resize(140, 40);
                              b.ResizenSave(false);
                          },
                          [](ctlButton& b) { b.Draw(false, 1); },
                          [](ctlButton& b) {
                              b.resize(60, 24);
                              b.ResizenSave(true);
                          }}},
        LaterStretchCase{"rebuilt while hidden, shown hovered",
                         {[](ctlButton& b) { b.hide(); },
                          [](ctlButton& b) {
                              // The rebuild and the caption change happen while hidden; the button
                              // is then shown and drawn in state 1.
                              b.resize(130, 36);
                              b.ResizenSave(false);
                              b.setCaption(QStringLiteral("Hidden"));
                          },
                          [](ctlButton& b) { b.show(); }, [](ctlButton& b) { b.Draw(false, 1); }}},
        LaterStretchCase{"a stored set read between",
                         {[](ctlButton& b) { b.ResizenSave(false); },
                          [](ctlButton& b) {
                              // A write and read through a bag, then a resize to 90 × 50: pictures
                              // taken from a bag must stretch as rebuilt ones do.
                              vantrel::PropertyBag bag;
                              b.WriteProperties(bag);
                              b.ReadProperties(bag);
                              b.resize(90, 50);
                          }}}),
    [](const auto& p) { return caseName(p.param.what); });

} // namespace
