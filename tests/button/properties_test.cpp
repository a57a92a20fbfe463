/*
 * Checks the button's property setters through parameterized tables: which pictures
 * setButtonPicture accepts, and how a refusal is raised and shown. It also checks which name each
 * setter reports to the host, that values read back as set, and that setters, draws, skins,
 * resizes and property writes run no event pass. Each case builds its own ButtonFixture, so host
 * reports start empty. MessageRecorder and RaisedErrors are created before the call under test, so
 * they capture only what that call produces.
 */
#include "buttontesting.h"
#include "platform/eventpump_p.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The exact text a refused picture must carry, both as the raised error's description and as the
// message box text; both are compared against this one string.
const QString kRejection = QStringLiteral(
    "Invalid Picture or Invalid Picture Size! Supports only Maximum 128x128 Pictures!");

// One row of the picture table: a label for the test name, a factory run inside the test so each
// case gets its own picture, and whether the setter must keep it.
struct PictureCase {
    const char* what;
    std::function<vantrel::PicturePtr()> make;
    bool accepted;
};

class PictureValidation : public ::testing::TestWithParam<PictureCase> {};

// An accepted picture must raise nothing, show nothing, keep the very pointer given, set
// HasPicture and report BtnPicture once. A refused one must raise the invalid-value error with
// kRejection and show one critical Error message with that text. It must also leave the earlier
// picture, a false HasPicture and an empty report list.
TEST_P(PictureValidation, AcceptsUpTo128By128Pixels)
{
    const PictureCase& c = GetParam();
    ButtonFixture f;
    MessageRecorder messages;
    // Captured before the call, so a refusal can be checked to leave the earlier picture pointer
    // in place.
    const vantrel::PicturePtr before = f.button.ButtonPicture();
    const vantrel::PicturePtr picture = c.make();
    // Hooked just before the setter, so only errors from setButtonPicture are counted.
    RaisedErrors errors(f.button);
    f.button.setButtonPicture(picture);
    if (c.accepted) {
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_TRUE(errors.numbers.empty());
        // Pointer equality: the accepted picture is held as given.
        EXPECT_EQ(f.button.ButtonPicture(), picture);
        EXPECT_TRUE(f.button.HasPicture());
        EXPECT_EQ(f.host.reported, QStringList({"BtnPicture"}));
        // Accepted rows end here, so the refusal checks below run only for refused rows.
        return;
    }
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrInvalidPropertyValue});
    EXPECT_EQ(errors.descriptions, QStringList{kRejection});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "Error");
    EXPECT_EQ(messages.messages[0].text, kRejection);
    EXPECT_EQ(messages.messages[0].icon, vantrel::MessageIcon::Critical);
    EXPECT_EQ(f.button.ButtonPicture(), before);
    EXPECT_FALSE(f.button.HasPicture());
    EXPECT_TRUE(f.host.reported.isEmpty());
}

// A solid green bitmap of w by h pixels, for the pixel-size rows of the table.
vantrel::PicturePtr bitmap(int w, int h)
{
    return makeFilled({w, h}, qRgb(0, 200, 0));
}

// A non-bitmap icon picture sized in HIMETRIC units, for the zero, smallest, sub-twip and
// overflowing rows.
vantrel::PicturePtr icon(std::int32_t himetricWidth, std::int32_t himetricHeight)
{
    return std::make_shared<vantrel::Picture>(
        vantrel::Picture::nonBitmap(vantrel::PictureType::Icon, himetricWidth, himetricHeight));
}

// Rows cover both sides of 128: 128 on each side passes, and 129 in either dimension alone fails.
// The non-bitmap rows add an empty picture, a zero width, the smallest accepted size, and a width
// of two billion HIMETRIC that must be refused.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureValidation,
    ::testing::Values(
        PictureCase{"128x128", [] { return bitmap(128, 128); }, true},
        PictureCase{"1x1", [] { return bitmap(1, 1); }, true},
        PictureCase{"129x10", [] { return bitmap(129, 10); }, false},
        PictureCase{"10x129", [] { return bitmap(10, 129); }, false},
        PictureCase{"empty", [] { return std::make_shared<vantrel::Picture>(); }, false},
        PictureCase{"zero_width", [] { return icon(0, 265); }, false},
        // 2 HIMETRIC is 1.134 twips: at least one
        PictureCase{"one_twip", [] { return icon(2, 2); }, true},
        PictureCase{"under_one_twip", [] { return icon(1, 1); }, false},
        PictureCase{"overflowing_size", [] { return icon(2'000'000'000, 10); }, false}),
    [](const auto& p) { return caseName(p.param.what); });

// A null picture is refused with the object-not-set error before anything changes: no message box,
// no report to the host, and the button still holds a picture.
TEST(ButtonPicture, NoPictureObjectIsAnErrorBeforeAnyChange)
{
    ButtonFixture f;
    MessageRecorder messages;
    RaisedErrors errors(f.button);
    f.button.setButtonPicture(nullptr);
    EXPECT_EQ(errors.numbers, std::vector<int>{vantrel::kErrObjectNotSet});
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(f.host.reported.isEmpty());
    // The fixture's button starts with a non-null picture, so this shows the null was not stored.
    EXPECT_NE(f.button.ButtonPicture(), nullptr);
}

// A fresh button already holds a picture object, but an empty one, and HasPicture reads false for
// it. HasPicture therefore follows the picture's content rather than whether a pointer is set.
TEST(ButtonPicture, ReadingAnEmptyPictureClearsHasPicture)
{
    ButtonFixture f;
    EXPECT_TRUE(f.button.ButtonPicture()->isEmpty());
    EXPECT_FALSE(f.button.HasPicture());
}

// One setter row: the call to make and the property name the host must then be told. For
// BackColor, ForeColor and ButtonPicture this name differs from the setter's.
struct SetterCase {
    const char* what;
    std::function<void(ctlButton&)> set;
    const char* reported;
};

class Setters : public ::testing::TestWithParam<SetterCase> {};

// The face is drawn once before the setter. Afterwards the host must have heard only this setter's
// property name, and FaceState must read 0.
TEST_P(Setters, ReportTheirPropertyByName)
{
    ButtonFixture f;
    f.button.Draw(false, 1);
    GetParam().set(f.button);
    EXPECT_EQ(f.host.reported, QStringList({GetParam().reported}));
    EXPECT_EQ(f.button.FaceState(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, Setters,
    ::testing::Values(
        SetterCase{"BackColor", [](ctlButton& b) { b.setBackColor(255); }, "Backcolor"},
        SetterCase{"Caption", [](ctlButton& b) { b.setCaption(QStringLiteral("Go")); }, "Caption"},
        SetterCase{"Enabled", [](ctlButton& b) { b.setEnabled(false); }, "Enabled"},
        SetterCase{"Font", [](ctlButton& b) { b.setFont(QFont(QStringLiteral("DejaVu Serif"))); },
                   "Font"},
        SetterCase{"ForeColor", [](ctlButton& b) { b.setForeColor(65280); }, "Forecolor"},
        SetterCase{"ToolbarMode", [](ctlButton& b) { b.setToolbarMode(true); }, "ToolbarMode"},
        SetterCase{"ButtonPicture", [](ctlButton& b) { b.setButtonPicture(bitmap(16, 16)); },
                   "BtnPicture"}),
    [](const auto& p) { return caseName(p.param.what); });

// Values read back unchanged, including the desktop colour constant kButtonFace, which is kept as
// that constant.
TEST(Properties, ReadBackWhatWasSet)
{
    ButtonFixture f;
    f.button.setBackColor(vantrel::kButtonFace);
    f.button.setForeColor(8454143);
    f.button.setCaption(QStringLiteral("Select Brand"));
    f.button.setToolbarMode(true);
    f.button.setEnabled(false);
    EXPECT_EQ(f.button.BackColor(), vantrel::kButtonFace);
    EXPECT_EQ(f.button.ForeColor(), 8454143);
    EXPECT_EQ(f.button.Caption(), "Select Brand");
    EXPECT_TRUE(f.button.ToolbarMode());
    EXPECT_FALSE(f.button.Enabled());
}

// Setters, draws, skins and resizes run no events of their own: a slot run in a nested
// pass could delete the button inside its own setter, and every pass costs a trip through
// the window system.
struct OwnOperation {
    const char* what;
    std::function<void(ctlButton&)> run;
};

class RunsNoEvents : public ::testing::TestWithParam<OwnOperation> {};

// The button first gets a skin through ReadProperties, so skin-dependent paths run. The event-pass
// hook is then swapped for a counter around the one operation and put back before the check.
TEST_P(RunsNoEvents, WhileNothingIsBusy)
{
    ButtonFixture f;
    vantrel::PropertyBag bag;
    bag.writeProperty("PicState1", QVariant::fromValue(makeSkin({100, 30})));
    bag.writeProperty("Skin_Cords", QStringLiteral("1500,450,45,45,45,45,45,45"));
    f.button.ReadProperties(bag);
    int passes = 0;
    // setEventPass returns the hook it replaces; keeping it lets the test restore it for later
    // tests.
    const platform::EventPass previous = platform::setEventPass([&] { ++passes; });
    GetParam().run(f.button);
    platform::setEventPass(previous);
    EXPECT_EQ(passes, 0);
}

// Each entry is one operation the button performs on its own behalf. WriteProperties writes into a
// bag that is thrown away, since only the pass count matters.
INSTANTIATE_TEST_SUITE_P(
    Table, RunsNoEvents,
    ::testing::Values(
        OwnOperation{"setCaption", [](ctlButton& b) { b.setCaption(QStringLiteral("About")); }},
        OwnOperation{"setBackColor", [](ctlButton& b) { b.setBackColor(255); }},
        OwnOperation{"setForeColor", [](ctlButton& b) { b.setForeColor(255); }},
        OwnOperation{"setFont",
                     [](ctlButton& b) { b.setFont(QFont(QStringLiteral("DejaVu Sans"), 14)); }},
        OwnOperation{"setToolbarMode", [](ctlButton& b) { b.setToolbarMode(true); }},
        OwnOperation{"setEnabled", [](ctlButton& b) { b.setEnabled(false); }},
        OwnOperation{"Draw", [](ctlButton& b) { b.Draw(false, 1); }},
        OwnOperation{"ResizenSave", [](ctlButton& b) { b.ResizenSave(true); }},
        OwnOperation{"resize", [](ctlButton& b) { b.resize(140, 40); }},
        OwnOperation{"SetSkin",
                     [](ctlButton& b) {
                         b.SetSkin(makeSkin({20, 10}), makeSkin({20, 10}), makeSkin({20, 10}),
                                   QStringLiteral("300,150,45,45,45,45,45,45"), 0, 0, false);
                     }},
        OwnOperation{"WriteProperties",
                     [](ctlButton& b) {
                         vantrel::PropertyBag written;
                         b.WriteProperties(written);
                     }}),
    [](const auto& p) { return caseName(p.param.what); });

// A button built with no fixture still initialises: InitProperties takes the object name as the
// caption, and a later setter does not throw for want of a host.
TEST(Host, DefaultsToTheStandaloneHost)
{
    ctlButton button;
    button.setObjectName(QStringLiteral("ctlButton7"));
    button.InitProperties();
    EXPECT_EQ(button.Caption(), "ctlButton7");
    EXPECT_NO_THROW(button.setCaption(QStringLiteral("x")));
}

} // namespace
