/*
 * Tests how a button takes its three state pictures, stretches them and keeps them.
 * RestoredFixture installs pictures through ReadProperties from a property bag. The other tests
 * call SetSkin directly, either from the picker (last argument false) or from the control itself
 * (true). Each test then checks the pictures, the Skin_Cords text, the properties reported to the
 * host and the busy counter basGeneral::SubBusy. Later tests resize the button, change its
 * background, make a rebuild fail or give it a host that throws, and check that the counter
 * returns to 0 each time.
 */
#include "button/ctlbutton_p.h"
#include "buttontesting.h"
#include "platform/colour.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"
#include "skin/busyguard_p.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Masks off alpha so comparisons look only at red, green and blue.
QRgb pixel(const vantrel::PicturePtr& picture, int x, int y)
{
    return picture->image().pixel(x, y) & RGB_MASK;
}

// What a transparent corner shows on a button whose background was left at the default.
QRgb buttonFace()
{
    return vantrel::toPixel(vantrel::kButtonFace) & RGB_MASK;
}

QSize sizeOf(const vantrel::PicturePtr& picture)
{
    return picture->image().size();
}

// A button restored from a stored set holding three 100 × 30 state pictures.
struct RestoredFixture : ButtonFixture {
    // The default cords start with 1500,450, which is 100 × 30 pixels at 15 twips per pixel. The
    // six numbers after that are the corner pairs of the three states.
    explicit RestoredFixture(const QString& cords = QStringLiteral("1500,450,45,45,30,30,15,15"))
    {
        vantrel::PropertyBag bag;
        // The pictures below are member initialisers, so they are built before this body runs even
        // though they are declared after it.
        bag.writeProperty("PicState1", QVariant::fromValue(normal));
        bag.writeProperty("PicState2", QVariant::fromValue(hover));
        bag.writeProperty("PicState3", QVariant::fromValue(pressed));
        bag.writeProperty("Skin_Cords", cords);
        bag.writeProperty("Enabled", -1);
        bag.writeProperty("Caption", QString());
        // ReadProperties installs the pictures exactly as given, with no reports and no
        // stretching, as StoredSkin checks.
        button.ReadProperties(bag);
    }
    vantrel::PicturePtr normal = makeSkin({100, 30});
    vantrel::PicturePtr hover = makeSkin({100, 30}, qRgb(30, 200, 30));
    vantrel::PicturePtr pressed = makeSkin({100, 30}, qRgb(30, 30, 200));
};

TEST(SetSkin, FromThePickerReportsAndStretchesToTheButtonsSize)
{
    ButtonFixture f;
    f.button.setCaption(QString());
    // Drops the report made by setCaption, so that only the reports SetSkin makes are compared.
    f.host.reported.clear();
    const vantrel::PicturePtr normal = makeSkin({20, 10});
    const vantrel::PicturePtr hover = makeSkin({20, 10}, qRgb(30, 200, 30));
    const vantrel::PicturePtr pressed = makeSkin({20, 10}, qRgb(30, 30, 200));
    const QImage untouched = normal->image();
    // The cords describe 20 × 10 pictures (300 = 20 × 15, 150 = 10 × 15). Stretching them to the
    // 100 × 30 button rewrites the first two numbers as 1500,450 and keeps the corner pairs.
    f.button.SetSkin(normal, hover, pressed, QStringLiteral("300,150,45,45,45,45,45,45"), 21, 7,
                     false);

    // The three pictures are reported both before and after Skin_Cords.
    EXPECT_EQ(f.host.reported, QStringList({"PicState1", "PicState2", "PicState3", "Skin_Cords",
                                            "PicState1", "PicState2", "PicState3"}));
    EXPECT_EQ(f.button.Skin_Cords(), "1500,450,45,45,45,45,45,45");
    EXPECT_EQ(f.button.theme_file_no(), 21);
    EXPECT_EQ(f.button.theme_no(), 7);
    // The stretched picture is a new object, and the picture passed in keeps its pixels.
    EXPECT_NE(f.button.PicState1(), normal);
    EXPECT_EQ(normal->image(), untouched);
    for (const vantrel::PicturePtr& state :
         {f.button.PicState1(), f.button.PicState2(), f.button.PicState3()})
        EXPECT_EQ(sizeOf(state), QSize(100, 30));
    EXPECT_EQ(pixel(f.button.PicState1(), 50, 15), kSkinFill & RGB_MASK);
    EXPECT_EQ(pixel(f.button.PicState2(), 50, 15), qRgb(30, 200, 30) & RGB_MASK);
    // The transparent corner pixel holds the button's background colour.
    EXPECT_EQ(pixel(f.button.PicState1(), 0, 29), buttonFace());
    EXPECT_EQ(f.button.FaceState(), 0);
    // The private face shown for state 0 is the stretched normal picture.
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), f.button.PicState1()->image());
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

TEST(SetSkin, FromTheControlItselfNeitherReportsNorStretches)
{
    ButtonFixture f;
    const vantrel::PicturePtr normal = makeSkin({20, 10});
    const vantrel::PicturePtr hover = makeSkin({20, 10});
    // With true, the arguments are stored as given, including the null pressed picture.
    f.button.SetSkin(normal, hover, nullptr, QStringLiteral("300,150,45,45,45,45,45,45"), 2, 5,
                     true);
    EXPECT_TRUE(f.host.reported.isEmpty());
    EXPECT_EQ(f.button.PicState1(), normal);
    EXPECT_EQ(f.button.PicState2(), hover);
    EXPECT_EQ(f.button.PicState3(), nullptr);
    EXPECT_EQ(f.button.Skin_Cords(), "300,150,45,45,45,45,45,45");
    EXPECT_EQ(f.button.theme_file_no(), 2);
    EXPECT_EQ(f.button.theme_no(), 5);
}

TEST(SetSkin, WithoutANormalPictureChangesNothing)
{
    RestoredFixture f;
    const vantrel::PicturePtr before = f.button.PicState1();
    // A null normal picture makes SetSkin leave everything as it was, so the restored cords,
    // pictures and theme numbers stay and nothing is reported.
    f.button.SetSkin(nullptr, makeSkin({20, 10}), makeSkin({20, 10}), QStringLiteral("1,2,3"), 4, 5,
                     false);
    EXPECT_EQ(f.button.PicState1(), before);
    EXPECT_EQ(f.button.Skin_Cords(), "1500,450,45,45,30,30,15,15");
    EXPECT_EQ(f.button.theme_file_no(), 0);
    EXPECT_TRUE(f.host.reported.isEmpty());
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

TEST(SetSkin, WithoutHoverAndPressedPicturesRebuildsTheNormalOne)
{
    ButtonFixture f;
    f.button.SetSkin(makeSkin({20, 10}), nullptr, nullptr,
                     QStringLiteral("300,150,45,45,45,45,45,45"), 0, 0, false);
    EXPECT_EQ(sizeOf(f.button.PicState1()), QSize(100, 30));
    EXPECT_EQ(f.button.PicState2(), nullptr);
    EXPECT_EQ(f.button.PicState3(), nullptr);
    // With no hover or pressed picture, only PicState1 is reported after Skin_Cords.
    EXPECT_EQ(f.host.reported,
              QStringList({"PicState1", "PicState2", "PicState3", "Skin_Cords", "PicState1"}));
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

TEST(StoredSkin, IsInstalledWithoutReportsOrStretching)
{
    RestoredFixture f;
    EXPECT_TRUE(f.host.reported.isEmpty());
    EXPECT_EQ(f.button.PicState1(), f.normal);
    EXPECT_EQ(f.button.PicState3(), f.pressed);
    EXPECT_TRUE(f.button.PropertiesRead());
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face(), f.normal->image());
}

TEST(Resize, OfARestoredButtonRebuildsTheThreePicturesAtTheNewSize)
{
    RestoredFixture f;
    // 120 × 40 pixels gives 1800,600 twips. The corner pairs are unchanged, and resizing reports
    // nothing.
    f.button.resize(120, 40);
    EXPECT_EQ(f.button.Skin_Cords(), "1800,600,45,45,30,30,15,15");
    for (const vantrel::PicturePtr& state :
         {f.button.PicState1(), f.button.PicState2(), f.button.PicState3()})
        EXPECT_EQ(sizeOf(state), QSize(120, 40));
    EXPECT_EQ(pixel(f.button.PicState3(), 60, 20), qRgb(30, 30, 200) & RGB_MASK);
    EXPECT_TRUE(f.host.reported.isEmpty());
    EXPECT_EQ(ctlButtonPrivate::of(f.button).face().size(), QSize(120, 40));
}

TEST(Resize, ToHeightZeroBuildsTheFallbackSize)
{
    RestoredFixture f;
    // A height of 0 falls back to 1000 × 300 twips, which gives 66.67 × 20 pixels, rounded to 67 ×
    // 20.
    f.button.resize(120, 0);
    EXPECT_EQ(f.button.Skin_Cords(), "1000,300,45,45,30,30,15,15");
    // 1000 × 300 twips: 66.67 × 20 pixels.
    EXPECT_EQ(sizeOf(f.button.PicState1()), QSize(67, 20));
    EXPECT_EQ(sizeOf(f.button.PicState2()), QSize(67, 20));
}

TEST(BackColor, RebuildsThePicturesOnTheNewColour)
{
    RestoredFixture f;
    const vantrel::PicturePtr before = f.button.PicState1();
    // The restored pictures were installed unstretched, so their corner still holds the skin's own
    // magenta.
    EXPECT_EQ(pixel(before, 0, 29), kMagenta & RGB_MASK);
    f.button.setBackColor(vantrel::rgbValue(0, 0, 255));
    // Only the colour is reported, not the rebuilt pictures.
    EXPECT_EQ(f.host.reported, QStringList({"Backcolor"}));
    EXPECT_EQ(f.button.BackColor(), vantrel::rgbValue(0, 0, 255));
    EXPECT_NE(f.button.PicState1(), before);
    for (const vantrel::PicturePtr& state :
         {f.button.PicState1(), f.button.PicState2(), f.button.PicState3()})
        EXPECT_EQ(pixel(state, 0, 29), qRgb(0, 0, 255) & RGB_MASK);
    EXPECT_EQ(pixel(f.button.PicState1(), 50, 15), kSkinFill & RGB_MASK);
}

TEST(BackColor, OfAButtonNotYetReadOnlyRedraws)
{
    ButtonFixture f;
    const vantrel::PicturePtr normal = makeSkin({100, 30});
    // Installing with true leaves PropertiesRead unset, so the colour change keeps PicState1 as
    // the same object.
    f.button.SetSkin(normal, normal, normal, QStringLiteral("1500,450,45,45,45,45,45,45"), 0, 0,
                     true);
    f.button.setBackColor(vantrel::rgbValue(0, 0, 255));
    EXPECT_EQ(f.button.PicState1(), normal);
}

// The busy flag is released on every way out of a skin operation.
TEST(BusyFlag, IsReleasedWhenARebuildFails)
{
    // The hover corner width 1e10 does not fit in 32 bits, so every rebuild that reaches state 2
    // raises overflow.
    RestoredFixture f(QStringLiteral("1500,450,45,45,1e10,45,45,45"));
    // errors.numbers collects the number of each error the button raises.
    RaisedErrors errors(f.button);
    const vantrel::PicturePtr before = f.button.PicState1();
    f.button.ResizenSave(false);
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrOverflow});
    EXPECT_EQ(basGeneral::SubBusy, 0);
    EXPECT_EQ(f.button.PicState1(), before) << "a failed rebuild keeps the pictures";

    // Resizing runs the same rebuild, which gives a second overflow and again leaves the counter
    // at 0.
    f.button.resize(120, 40);
    EXPECT_EQ(errors.numbers, std::vector<int>(2, vantrel::kErrOverflow));
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

// Throws from propertyChanged, so SetSkin fails at its first report to the host.
class FailingHost final : public ButtonHost {
public:
    QFont ambientFont(const ctlButton&) const override { return {}; }
    QString displayName(const ctlButton&) const override { return {}; }
    void propertyChanged(ctlButton&, const QString&) override
    {
        throw std::runtime_error("host refused the change");
    }
};

TEST(BusyFlag, IsReleasedWhenTheHostFailsDuringSetSkin)
{
    ButtonFixture f;
    FailingHost failing;
    f.button.setHost(&failing);
    EXPECT_THROW(f.button.SetSkin(makeSkin({20, 10}), nullptr, nullptr,
                                  QStringLiteral("300,150,45,45,45,45,45,45"), 0, 0, false),
                 std::runtime_error);
    // The counter is back to 0 even though the exception left SetSkin.
    EXPECT_EQ(basGeneral::SubBusy, 0);
}

// Buttons of one style share what they stretched for one size and background; a button
// at another size or on another background has its own, and what the others show does
// not change.
TEST(SharedStretches, OneStylesButtonsOfOneSizeShareTheirStretchedPicture)
{
    const vantrel::PicturePtr skin = makeSkin({20, 10});
    // Sets the colour before SetSkin so that the stretch uses it. Each fixture is kept on the heap
    // and returned, so every button lives until the test ends.
    const auto skinned = [&](QSize size, vantrel::ColourValue background) {
        auto f = std::make_unique<ButtonFixture>(size);
        f->button.setBackColor(background);
        f->button.SetSkin(skin, skin, skin, QStringLiteral("300,150,45,45,45,45,45,45"), 0, 0,
                          false);
        return f;
    };
    const auto first = skinned({100, 30}, vantrel::kButtonFace);
    const auto second = skinned({100, 30}, vantrel::kButtonFace);
    const auto wider = skinned({140, 30}, vantrel::kButtonFace);
    const auto green = skinned({100, 30}, vantrel::rgbValue(0, 160, 0));
    // Equal style, size and background give the same picture object.
    EXPECT_EQ(first->button.PicState1(), second->button.PicState1());
    EXPECT_EQ(first->button.PicState3(), second->button.PicState3());
    EXPECT_NE(first->button.PicState1(), wider->button.PicState1());
    EXPECT_NE(first->button.PicState1(), green->button.PicState1());
    EXPECT_EQ(sizeOf(wider->button.PicState1()), QSize(140, 30));
    // The magenta corner spot shows the background.
    EXPECT_EQ(pixel(green->button.PicState1(), 0, 29),
              vantrel::toPixel(vantrel::rgbValue(0, 160, 0)) & RGB_MASK);
    EXPECT_EQ(pixel(first->button.PicState1(), 0, 29), buttonFace());

    // Resizing gives second its own 60 × 20 picture, and first's shared picture stays 100 × 30.
    second->button.resize(60, 20);
    EXPECT_EQ(sizeOf(first->button.PicState1()), QSize(100, 30));
    EXPECT_EQ(sizeOf(second->button.PicState1()), QSize(60, 20));
}

} // namespace
