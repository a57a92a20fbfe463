// Installing a pressed style on the selected buttons.
#include "pagefixture.h"

#include <QSignalSpy>

using namespace pickertest;

namespace {

class ApplyTest : public PageTest {};

TEST_F(ApplyTest, LeftPressInstallsTheStyleOnEveryButtonInSelectionOrder)
{
    // The buttons start on styles 1 and 2 of file 0, so both must end up on the style that is
    // pressed.
    ctlButton& first = addButton(QStringLiteral("first"), {81, 33}, 0, 1);
    ctlButton& second = addButton(QStringLiteral("second"), {200, 60}, 0, 2);
    openTheme(12);
    shtStyles& shown = *page;
    // The caption shows the first selected button's style, 1.
    EXPECT_EQ(pageCaption(shown),
              QStringLiteral("Vantrel - Theme File Selected : theme.xbn , Style Selected : 1"));
    // Drops the reports from setting up the buttons, so the log holds only what the press
    // installed.
    buttonHost.log.clear();

    // Face index 2 is style 2: images 7 to 9 of the 12 in theme.xbn, three images per style.
    press(State1(shown, 2));
    release(State1(shown, 2));

    QStringList expected;
    // Buttons are styled one after the other in selection order, each reporting its three
    // pictures, its corners, then the three pictures again.
    for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
        for (const char* property : {"PicState1", "PicState2", "PicState3", "Skin_Cords",
                                     "PicState1", "PicState2", "PicState3"})
            expected << name + QLatin1Char(':') + QLatin1String(property);
    }
    EXPECT_EQ(buttonHost.log, expected);
    // Style 2 is images 7, 8 and 9, each corner × 15 twips, the size the button's own.
    const QString corners = QStringLiteral("%1,%2,%3,%4,%5,%6")
                                .arg(cornerWidthOf(7) * 15)
                                .arg(cornerHeightOf(7) * 15)
                                .arg(cornerWidthOf(8) * 15)
                                .arg(cornerHeightOf(8) * 15)
                                .arg(cornerWidthOf(9) * 15)
                                .arg(cornerHeightOf(9) * 15);
    // The first two numbers are the button's size in twips: 81 × 15 = 1215 and 33 × 15 = 495 here,
    // and 200 × 15 = 3000 and 60 × 15 = 900 for the second button.
    EXPECT_EQ(first.Skin_Cords(), QStringLiteral("1215,495,") + corners);
    EXPECT_EQ(second.Skin_Cords(), QStringLiteral("3000,900,") + corners);
    for (const ctlButton* button : {&first, &second}) {
        EXPECT_EQ(button->theme_file_no(), 0);
        EXPECT_EQ(button->theme_no(), 2);
        // The 32 × 16 theme images are stretched to each button's size.
        EXPECT_EQ(button->PicState1()->image().size(), button->size());
        // A pixel in the middle of row 3 carries image 7's colour on the normal picture and image
        // 9's on the pressed one.
        EXPECT_EQ(button->PicState1()->image().pixel(button->width() / 2, 3) & RGB_MASK,
                  imageColour(7));
        EXPECT_EQ(button->PicState3()->image().pixel(button->width() / 2, 3) & RGB_MASK,
                  imageColour(9));
    }
}

// Each page installs the corner sizes of the file it shows, whatever another page of the
// process loaded since.
TEST_F(ApplyTest, InstallsTheCornersOfItsOwnFileAfterAnotherPageLoadedAnother)
{
    ctlButton& button = addButton(QStringLiteral("only"), {81, 33});
    openTheme(3);
    // A second page, with its own settings and host, points at a sibling folder that holds a
    // different file.
    const QString otherFolder = folders.root.filePath(QStringLiteral("other"));
    QDir().mkpath(otherFolder);
    // Image k of the other file has the corners of image k + 1 of the page's file.
    writeFile(otherFolder + QStringLiteral("/other.xbn"), themeBytes(3, 2));
    platform::MemorySettingsStore otherSettings;
    otherSettings.SaveSetting(QStringLiteral("Plexora"), QStringLiteral("Button Themes"),
                              QStringLiteral("Path"), otherFolder);
    TestHost otherHost;
    shtStyles other(otherHost, {&otherSettings, folders.program, folders.installed});
    firstTick(other);
    ASSERT_EQ(other.LoadedThemeFile(), QStringLiteral("other.xbn"));

    // Style 0 of theme.xbn is images 1 to 3; the other file's style 0 would have brought the
    // corners of images 2 to 4.
    press(State1(*page, 0));
    release(State1(*page, 0));

    EXPECT_EQ(button.Skin_Cords(), QStringLiteral("1215,495,%1,%2,%3,%4,%5,%6")
                                       .arg(cornerWidthOf(1) * 15)
                                       .arg(cornerHeightOf(1) * 15)
                                       .arg(cornerWidthOf(2) * 15)
                                       .arg(cornerHeightOf(2) * 15)
                                       .arg(cornerWidthOf(3) * 15)
                                       .arg(cornerHeightOf(3) * 15));
}

} // namespace
