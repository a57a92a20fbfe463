// The preview grid: its geometry, scrolling, the stacking of the faces, and styles whose
// pictures are not all there.
#include "pagefixture.h"
#include "platform/colour.h"
#include "platform/eventpump_p.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace pickertest;

namespace {

// One parameter set: the number of styles in the theme, where the last style's normal face must
// sit, and the strip height and scroll maximum that count must give.
struct GeometryCase {
    int styles;
    int lastLeft;
    int lastTop;
    int stripHeight;
    int scrollMaximum;
};

class PreviewGeometry : public PageTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PreviewGeometry, FourToARowAndAStripThatFitsThem)
{
    const GeometryCase& c = GetParam();
    // openTheme takes an image count, and three images make one style (normal, hover, pressed), so
    // 3 * c.styles gives exactly c.styles complete styles.
    shtStyles& shown = openTheme(3 * c.styles);

    ASSERT_EQ(styleCount(shown), c.styles);
    for (int k = 0; k < c.styles; ++k) {
        SCOPED_TRACE(k);
        const themepicker::StyleFace& face = *State1(shown, k);
        // Faces sit four to a row, each step being a face plus a 50 gap: 1335 + 50 = 1385 across,
        // 300 + 50 = 350 down, both from a 120 margin. For k = 5: left 120 + 1385 = 1505, top 120
        // + 350 = 470.
        EXPECT_EQ(face.leftTwips(), 120 + 1385 * (k % 4));
        EXPECT_EQ(face.topTwips(), 120 + 350 * (k / 4));
        EXPECT_EQ(face.widthTwips(), 1335);
        EXPECT_EQ(face.heightTwips(), 300);
        // The tag is 3k + 1, the number of the style's first image, the one its normal face shows.
        EXPECT_EQ(face.tag(), QString::number(3 * k + 1));
        // The hover and pressed faces are stacked exactly on the normal face, sharing its
        // geometry.
        for (const themepicker::StyleFace* other : {State2(shown, k), State3(shown, k)})
            EXPECT_EQ(other->geometry(), face.geometry());
        EXPECT_TRUE(face.isVisible());
    }
    const themepicker::StyleFace& last = *State1(shown, c.styles - 1);
    EXPECT_EQ(last.leftTwips(), c.lastLeft);
    EXPECT_EQ(last.topTwips(), c.lastTop);
    const auto& strip = static_cast<const themepicker::PictureBox&>(Picture2(shown));
    EXPECT_EQ(strip.heightTwips(), c.stripHeight);
    EXPECT_EQ(VScroll1(shown).maximum(), c.scrollMaximum);
    EXPECT_EQ(shown.PreviewWidth(), 1335);
    EXPECT_EQ(shown.PreviewHeight(), 300);
}

// Up to 32 styles (eight rows) the strip keeps its 3135 height and nothing scrolls. Past that, the
// strip is the last top plus 450 and the scroll maximum is the strip less 3085: 44 styles put the
// last at 4275, 120 + 350 * 10 = 3620, so the strip is 4070 and the maximum 985.
const GeometryCase kGeometryCases[] = {
    {1, 120, 120, 3135, 0},    {4, 4275, 120, 3135, 0},    {5, 120, 470, 3135, 0},
    {32, 4275, 2570, 3135, 0}, {33, 120, 2920, 3370, 285}, {44, 4275, 3620, 4070, 985},
};
INSTANTIATE_TEST_SUITE_P(Styles, PreviewGeometry, ::testing::ValuesIn(kGeometryCases),
                         [](const ::testing::TestParamInfo<GeometryCase>& styles) {
                             // Names each instance by its style count, such as "33_styles".
                             return std::to_string(styles.param.styles) + "_styles";
                         });

class Previews : public PageTest {};

TEST_F(Previews, EachFaceShowsItsOwnImageAndTheNormalOneIsInFront)
{
    shtStyles& shown = openTheme(3 * 9);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // imageColour(n) is the colour of image n, so each face must show its own image in the
        // order normal, hover, pressed.
        EXPECT_EQ(faceColour(*State1(shown, k)), imageColour(3 * k + 1));
        EXPECT_EQ(faceColour(*State2(shown, k)), imageColour(3 * k + 2));
        EXPECT_EQ(faceColour(*State3(shown, k)), imageColour(3 * k + 3));
        // Styles starting a row (4, 8) too.
        EXPECT_EQ(frontFace(shown, k), 1);
    }
    EXPECT_TRUE(File1(shown).isEnabled());
}

TEST_F(Previews, ScrollingStyle40IntoViewStopsAt800AfterEightSteps)
{
    shtStyles& shown = openTheme(3 * 44);
    QSignalSpy steps(&VScroll1(shown), &QScrollBar::valueChanged);
    int passes = 0;
    // The hook counts every pump the page runs during the scroll; the previous hook is kept so it
    // can be restored after the call.
    const platform::EventPass previous = platform::setEventPass([&] { ++passes; });

    shown.ScrollStyleIntoView(40);

    platform::setEventPass(previous);
    // Style 40 starts row ten at top 3620; the scroll stops at 800, short of the maximum 985,
    // after eight value changes and nine pumps.
    EXPECT_EQ(VScroll1(shown).value(), 800);
    EXPECT_EQ(steps.count(), 8);
    EXPECT_EQ(passes, 9);
    // The strip itself moves up by the scroll value, converted from twips to pixels.
    EXPECT_EQ(Picture2(shown).y(), platform::pixelsFromTwips(-800));
}

TEST_F(Previews, StyleWithoutPreviewScrollsNothing)
{
    shtStyles& shown = openTheme(3 * 44);
    // With 44 styles the indices run 0 to 43, so 44 and -1 both lie outside and must leave the
    // scroll bar at 0.
    shown.ScrollStyleIntoView(44);
    shown.ScrollStyleIntoView(-1);
    EXPECT_EQ(VScroll1(shown).value(), 0);
}

TEST_F(Previews, ThreeStylesAfterFortyBringTheStripBack)
{
    // 120 images give a.xbn 40 styles, enough to scroll; b.xbn has only 3.
    addTheme(folders.themes, QStringLiteral("a.xbn"), 3 * 40);
    addTheme(folders.themes, QStringLiteral("b.xbn"), 3 * 3);
    shtStyles& shown = openOn(folders.themes);
    // Scrolling to the bottom first gives the switch a nonzero position to reset.
    VScroll1(shown).setValue(VScroll1(shown).maximum());
    ASSERT_GT(VScroll1(shown).value(), 0);

    File1(shown).setListIndex(1);
    settle();

    ASSERT_EQ(styleCount(shown), 3);
    // The strip shrinks back to its 3135 minimum, the scroll range and position drop to 0, and
    // faces past the third style are gone, not just hidden.
    EXPECT_EQ(static_cast<themepicker::PictureBox&>(Picture2(shown)).heightTwips(), 3135);
    EXPECT_EQ(VScroll1(shown).maximum(), 0);
    EXPECT_EQ(VScroll1(shown).value(), 0);
    EXPECT_EQ(Picture2(shown).y(), 0);
    EXPECT_EQ(State1(shown, 3), nullptr);
}

TEST_F(Previews, PointerMovingFromStyle2To3SwapsTheirFaces)
{
    shtStyles& shown = openTheme(3 * 8);
    // Hovering brings face 2 of style 5 to the front.
    moveOver(State1(shown, 5));
    EXPECT_EQ(shown.HoverStyle(), 5);
    EXPECT_EQ(frontFace(shown, 5), 2);

    // Moving to another style puts the old style's normal face back in front.
    moveOver(State1(shown, 2));
    EXPECT_EQ(frontFace(shown, 2), 2);
    EXPECT_EQ(frontFace(shown, 5), 1);
    moveOver(State1(shown, 3));

    EXPECT_EQ(frontFace(shown, 3), 2);
    EXPECT_EQ(frontFace(shown, 2), 1);
    EXPECT_EQ(shown.HoverStyle(), 3);
}

TEST_F(Previews, RightPressShowsThePressedFaceAndAppliesNothing)
{
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33}, 0, 0);
    shtStyles& shown = openTheme(3 * 8);
    QSignalSpy applied(&shown, &shtStyles::aboutToApplyStyle);

    // A right press still shows the pressed face; the release goes to face 3 because it is the one
    // in front, and no style is applied.
    press(State1(shown, 6), Qt::RightButton);
    EXPECT_EQ(frontFace(shown, 6), 3);
    release(State3(shown, 6), Qt::RightButton);

    EXPECT_EQ(frontFace(shown, 6), 1);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(button.theme_no(), 0);
}

TEST_F(Previews, LeftPressShowsThePressedFaceWhileApplying)
{
    addButton(QStringLiteral("button"), {81, 33});
    shtStyles& shown = openTheme(3 * 8);
    int frontWhileApplying = 0;
    // Records which face is in front at the moment styleApplied fires, which happens inside the
    // press, before the release.
    QObject::connect(&shown, &shtStyles::styleApplied,
                     [&](int k) { frontWhileApplying = frontFace(shown, k); });

    press(State1(shown, 6));
    EXPECT_EQ(frontWhileApplying, 3);
    release(State1(shown, 6));
    EXPECT_EQ(frontFace(shown, 6), 1);
}

// Image counts that leave the last style without some of its faces, and which faces are
// drawn from an image (the others show the page's background).
struct IncompleteCase {
    // images is the count handed to openTheme, style the index of the last, incomplete style, and
    // hover whether that style still has its second image; pressed is false in every case.
    int images;
    int style;
    bool hover;
    bool pressed;
};

class IncompleteStyle : public PageTest, public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P(IncompleteStyle, MissingFacesShowTheBackgroundAndPressingAppliesNothing)
{
    const IncompleteCase& c = GetParam();
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33}, 0, 0);
    shtStyles& shown = openTheme(c.images);
    ASSERT_EQ(styleCount(shown), c.style + 1);
    // Alpha is masked off so the colour compares with the face's RGB value.
    const QRgb background = vantrel::toPixel(vantrel::kButtonFace) & RGB_MASK;

    EXPECT_EQ(faceColour(*State1(shown, c.style)), imageColour(3 * c.style + 1));
    EXPECT_EQ(faceColour(*State2(shown, c.style)),
              c.hover ? imageColour(3 * c.style + 2) : background);
    EXPECT_EQ(faceColour(*State3(shown, c.style)), background);
    QSignalSpy applied(&shown, &shtStyles::aboutToApplyStyle);

    press(State1(shown, c.style));
    release(State1(shown, c.style));

    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(button.theme_no(), 0);
}

// Counts 1 and 7 leave the last style only its normal image, 2 and 8 its normal and hover images;
// no case gives it a pressed image.
INSTANTIATE_TEST_SUITE_P(LastStyle, IncompleteStyle,
                         ::testing::Values(IncompleteCase{1, 0, false, false},
                                           IncompleteCase{2, 0, true, false},
                                           IncompleteCase{7, 2, false, false},
                                           IncompleteCase{8, 2, true, false}));

TEST_F(Previews, FailedLoadKeepsWhatCameBeforeAndItsEmptyElementShowsTheBackground)
{
    // The second image's bitmap is cut short, so the load stops with a message there.
    QByteArray bytes = themeBytes(6);
    // The search for the second bitmap's signature starts 60 bytes past the first, so the first
    // one is not found again.
    const qsizetype second = bytes.indexOf("BM", bytes.indexOf("BM") + 60);
    ASSERT_GT(second, 0);
    bytes[second + 2] = char(0x10);
    bytes[second + 3] = char(0x10);
    bytes[second + 4] = char(0x10);
    writeFile(folders.themes + QStringLiteral("/a.xbn"), bytes);
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33}, 0, 3);
    shtStyles& shown = openOn(folders.themes);

    ASSERT_EQ(messages.messages.size(), 1u);
    // One message reports the failed load; the picture list keeps three entries, the third empty.
    ASSERT_EQ(shown.ThemePictures().size(), 3u);
    EXPECT_EQ(shown.ThemePictures()[2], nullptr);
    ASSERT_EQ(styleCount(shown), 1);
    EXPECT_EQ(faceColour(*State1(shown, 0)), imageColour(1));
    EXPECT_EQ(faceColour(*State2(shown, 0)), vantrel::toPixel(vantrel::kButtonFace) & RGB_MASK);
    press(State1(shown, 0));
    // The press leaves theme_no at 3, so the incomplete style is not applied.
    EXPECT_EQ(button.theme_no(), 3);
}

TEST_F(Previews, FileWithoutImagesLeavesThePreviousPreviews)
{
    addTheme(folders.themes, QStringLiteral("a.xbn"), 6);
    // 200 zero bytes make a file the page opens but finds no images in.
    writeFile(folders.themes + QStringLiteral("/b.xbn"), QByteArray(200, '\0'));
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33}, 0, 0);
    shtStyles& shown = openOn(folders.themes);
    const themepicker::StyleFace* before = State1(shown, 1);

    File1(shown).setListIndex(1);
    settle();

    EXPECT_EQ(shown.LoadedThemeFile(), QStringLiteral("b.xbn"));
    // The same face object survives and stays visible: the previous theme's previews are kept
    // though LoadedThemeFile names b.xbn, and pressing them installs nothing.
    EXPECT_EQ(State1(shown, 1), before);
    EXPECT_TRUE(before->isVisible());
    press(State1(shown, 1));
    EXPECT_EQ(button.theme_no(), 0);
}

TEST_F(Previews, AssistiveTechnologySeesEachPreviewAsAButtonThatInstallsItsStyle)
{
    ctlButton& button = addButton(QStringLiteral("button"), {81, 33});
    shtStyles& shown = openTheme(3 * 6);

    // Assistive technology is asked about style 4's normal face.
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(State1(shown, 4));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->role(), QAccessible::Button);
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Style 4"));
    QAccessibleActionInterface* actions = preview->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press action alone installs the style and leaves the normal face in front afterward.
    actions->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_EQ(button.theme_no(), 4);
    EXPECT_EQ(frontFace(shown, 4), 1);
}

} // namespace
