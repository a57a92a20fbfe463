// A state face of a theme style drawn outside a button widget: the picture a skinned button
// of that size holds, shared by every face of one style, size and background.
#include "button/styleface_p.h"
#include "buttontesting.h"
#include "platform/runtimeerror.h"

#include <gtest/gtest.h>

namespace {

// Each state gets its own fill so a face can be told apart by one pixel.
constexpr QRgb kHoverFill = qRgb(30, 200, 30);
constexpr QRgb kPressedFill = qRgb(30, 30, 200);

// A style of three 20 × 10 pixel pictures with 3-pixel corners, as a theme file gives it.
button::ThemeStyle threeFills(QSize pixels = {20, 10})
{
    // For 20 × 10 pixels the cords 1000 and 300 are 15 per pixel, and 45 is 3 × 15; the last two
    // members are the error number and its description, here 0 and empty.
    return {{makeFilled(pixels, kSkinFill), makeFilled(pixels, kHoverFill),
             makeFilled(pixels, kPressedFill)},
            QStringLiteral("1000,300,45,45,45,45,45,45"),
            0,
            {}};
}

TEST(StyleFace, IsThePictureAButtonOfThatSizeHolds)
{
    const button::ThemeStyle style = threeFills();
    ButtonFixture f({80, 24});
    // A button skinned from the same style at the same 80 × 24 size, as the reference.
    f.button.SetSkin(style.pictures[0], style.pictures[1], style.pictures[2], style.cords, 0, 0,
                     false);
    const vantrel::PicturePtr held[] = {f.button.PicState1(), f.button.PicState2(),
                                        f.button.PicState3()};
    for (int state = 1; state <= 3; ++state) {
        const button::StyleFace face = styleFace(style, state, {80, 24}, vantrel::kButtonFace);
        ASSERT_EQ(face.error, 0) << qPrintable(face.description);
        // The same pointer, not merely equal pixels: styleFace gives back the very picture the
        // button holds.
        EXPECT_EQ(face.picture, held[state - 1]) << "state " << state;
    }
}

TEST(StyleFace, IsSharedByOneStyleSizeAndBackgroundOnly)
{
    const button::ThemeStyle style = threeFills();
    const auto face = [&](int state, QSize pixels, vantrel::ColourValue background) {
        return styleFace(style, state, pixels, background).picture;
    };
    const vantrel::PicturePtr normal = face(1, {80, 24}, vantrel::kButtonFace);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->image().size(), QSize(80, 24));
    // The same request gives the same pointer; changing state, one pixel of width or the
    // background gives another.
    EXPECT_EQ(face(1, {80, 24}, vantrel::kButtonFace), normal);
    EXPECT_NE(face(2, {80, 24}, vantrel::kButtonFace), normal);
    EXPECT_NE(face(1, {81, 24}, vantrel::kButtonFace), normal);
    EXPECT_NE(face(1, {80, 24}, vantrel::rgbValue(1, 2, 3)), normal);
    // The centre pixel of the pressed face, compared without alpha, carries the pressed fill.
    EXPECT_EQ(face(3, {80, 24}, vantrel::kButtonFace)->image().pixel(40, 12) & RGB_MASK,
              kPressedFill & RGB_MASK);
}

struct RefusedFace {
    const char* what;
    button::ThemeStyle style;
    int state;
    QSize pixels;
    // Error number styleFace must report.
    int number;
};

class StyleFaceRefused : public ::testing::TestWithParam<RefusedFace> {};

TEST_P(StyleFaceRefused, SaysWhyAndGivesNoPicture)
{
    const RefusedFace& c = GetParam();
    const button::StyleFace face = styleFace(c.style, c.state, c.pixels, vantrel::kButtonFace);
    // Every refusal gives that number, a non-empty description and no picture.
    EXPECT_EQ(face.error, c.number);
    EXPECT_FALSE(face.description.isEmpty());
    EXPECT_EQ(face.picture, nullptr);
}

button::ThemeStyle cornersLargerThanThePictures()
{
    button::ThemeStyle style = threeFills();
    // 450 is 30 pixels at 15 per pixel, more than the 20 × 10 pictures hold.
    style.cords = QStringLiteral("1000,300,450,45,45,45,45,45");
    return style;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StyleFaceRefused,
    ::testing::Values(
        RefusedFace{"style not found",
                    {{}, {}, vantrel::kErrFileNotFound, QStringLiteral("no file")},
                    1,
                    {80, 24},
                    vantrel::kErrFileNotFound},
        RefusedFace{"state 0", threeFills(), 0, {80, 24}, vantrel::kErrInvalidPropertyValue},
        RefusedFace{"state 4", threeFills(), 4, {80, 24}, vantrel::kErrInvalidPropertyValue},
        RefusedFace{"corners larger than the pictures",
                    cornersLargerThanThePictures(),
                    1,
                    {80, 24},
                    vantrel::kErrInvalidPropertyValue},
        RefusedFace{
            "larger than the largest face", threeFills(), 1, {100000, 24}, vantrel::kErrOverflow}),
    [](const auto& p) { return caseName(p.param.what); });

} // namespace
