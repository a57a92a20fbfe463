/*
 * Brings up the main window as the program does and checks that its controls carry the values
 * stored in the compiled-in form. These cover button captions, fonts, colours, themes and state
 * pictures, and the marquee display's cells, caption and scrolling. The stored form is read both
 * through form1StoredForm and by parsing the form file's JSON directly. DressedWindow installs the
 * font substitutes and then runs FinderWindow's set-up, and DressedButtons adds pointer and focus
 * events sent to the window handle. The remaining tests check the background's close glyph, the
 * credits line's shape and the marquee's scroll cycle, building a Form1 of their own where needed.
 */
#include "app/creditsline.h"
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "finderwindow.h"
#include "marquee/display.h"
#include "marquee/display_p.h"
#include "platform/colour.h"
#include "platform/fontsubstitutes_p.h"
#include "platform/pixelsurface_p.h"
#include "resources/artwork.h"
#include "resources/background.h"
#include "resources/buttonskins.h"
#include "resources/form1storedform.h"
#include "skin/keycolour_p.h"

#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using vantrel::rgbValue;

// What each button comes up with.
struct DressedButton {
    const char* caption;
    const char* family;
    // The family Qt resolves for the designed family once the substitutes are installed; Tahoma
    // shows as DejaVu Sans, Berlin Sans FB as Comfortaa.
    const char* shownFamily;
    double points;
    // Qt font weight: 700 is bold, 400 normal.
    int weight;
    vantrel::ColourValue foreColour;
    bool enabled;
    std::int16_t themeFileNo;
    std::int16_t themeNo;
    // The comma-separated text the button returns from Skin_Cords, compared as a whole.
    const char* skinCords;
    // Size on the window in pixels. It is the stored twips divided by 15, so 1215 by 495 twips
    // gives 81 by 33 and 1935 by 375 gives 129 by 25.
    QSize size;
};

// Entry i describes ctlButton(i+1): Exit, About, Select Brand, Select Model, X.
const std::vector<DressedButton> kDressedButtons{
    {"Exit",
     "Tahoma",
     "DejaVu Sans",
     9.75,
     700,
     rgbValue(0, 255, 0),
     true,
     21,
     7,
     "1215,495,75,75,75,75,75,75",
     {81, 33}},
    {"About",
     "Tahoma",
     "DejaVu Sans",
     9.75,
     700,
     rgbValue(0, 255, 0),
     true,
     21,
     7,
     "1215,495,75,75,75,75,75,75",
     {81, 33}},
    {"Select Brand",
     "Tahoma",
     "DejaVu Sans",
     8.25,
     400,
     rgbValue(255, 255, 128),
     false,
     21,
     5,
     "1935,375,75,75,75,75,75,75",
     {129, 25}},
    {"Select Model",
     "Tahoma",
     "DejaVu Sans",
     8.25,
     400,
     rgbValue(255, 255, 128),
     true,
     21,
     5,
     "1935,375,75,75,75,75,75,75",
     {129, 25}},
    {"X",
     "Berlin Sans FB",
     "Comfortaa",
     9.75,
     400,
     rgbValue(255, 255, 0),
     true,
     2,
     0,
     "375,255,15,15,15,15,15,15",
     {25, 17}},
};

// One control's expected entry in the stored form: class, name, position and size in twips, and
// extent in HIMETRIC.
struct StoredPlace {
    const char* className;
    const char* name;
    int left, top, width, height;
    // Extent derived from width and height; 1215 twips times 2540 over 1440 is 2143.125, which
    // rounds to 2143.
    int himetricWidth, himetricHeight;
};

// Listed in the order the form stores its controls: the five buttons, then the display.
const std::vector<StoredPlace> kStoredPlaces{
    {"ctlButton", "ctlButton1", 5160, 5680, 1215, 495, 2143, 873},
    {"ctlButton", "ctlButton2", 3840, 5680, 1215, 495, 2143, 873},
    {"ctlButton", "ctlButton3", 2160, 2280, 1935, 375, 3413, 661},
    {"ctlButton", "ctlButton4", 240, 2280, 1935, 375, 3413, 661},
    {"ctlButton", "ctlButton5", 6120, 120, 375, 255, 661, 450},
    {"Display", "Display1", 240, 7680, 6240, 330, 11007, 582},
};

TEST(StoredForm, TheCompiledInFileHoldsEverySetAsDrawn)
{
    // The form is parsed from the resource file's text and must equal the form built by
    // form1StoredForm.
    const platform::StoredForm compiledIn =
        platform::formFromText(artwork::contents(QString::fromLatin1(artwork::kForm1File)));
    EXPECT_EQ(compiledIn, artwork::form1StoredForm());
    EXPECT_EQ(compiledIn.name, QStringLiteral("Form1"));
    ASSERT_EQ(compiledIn.controls.size(), kStoredPlaces.size());
    for (std::size_t i = 0; i < kStoredPlaces.size(); ++i) {
        const StoredPlace& expected = kStoredPlaces[i];
        const platform::StoredControl& control = compiledIn.controls[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.className, QString::fromLatin1(expected.className));
        EXPECT_EQ(control.name, QString::fromLatin1(expected.name));
        EXPECT_EQ(QRect(control.left, control.top, control.width, control.height),
                  QRect(expected.left, expected.top, expected.width, expected.height));
        EXPECT_EQ(control.extentX, expected.himetricWidth);
        EXPECT_EQ(control.extentY, expected.himetricHeight);
        // The extent is the size at 1440 twips and 2540 HIMETRIC to the inch.
        EXPECT_EQ(control.extentX, qRound(control.width * 2540.0 / 1440.0));
        EXPECT_EQ(control.extentY, qRound(control.height * 2540.0 / 1440.0));
        // Every property name is stored in lower case, so the checks below use lower-case keys.
        for (const QString& key : control.properties.names())
            EXPECT_EQ(key, key.toLower());
        // No control stores backcolor or btnpicture.
        EXPECT_FALSE(control.properties.contains(QStringLiteral("backcolor")));
        EXPECT_FALSE(control.properties.contains(QStringLiteral("btnpicture")));
    }
    // The third button, Select Brand, stores no enabled property and the fifth, X, no theme_no.
    EXPECT_FALSE(compiledIn.controls[2].properties.contains(QStringLiteral("enabled")));
    EXPECT_FALSE(compiledIn.controls[4].properties.contains(QStringLiteral("theme_no")));
    // The display's properties are compared in stored order, not sorted.
    EXPECT_EQ(compiledIn.controls[5].properties.names(),
              QStringList({"characters", "color", "caption", "scrollrate", "scroll"}));
}

// Each state picture is kept as an 8-bit-per-channel RGB PNG: 24 bits, no alpha.
TEST(StoredForm, KeepsTheStatePicturesAs24BitImages)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(artwork::contents(QString::fromLatin1(artwork::kForm1File)));
    int pictures = 0;
    // Walks controls, then their properties, then entries of type "picture", whose PNG is kept as
    // an array of base64 lines to join before decoding.
    for (const QJsonValue control : document.object().value(QLatin1String("controls")).toArray()) {
        for (const QJsonValue property :
             control.toObject().value(QLatin1String("properties")).toArray()) {
            const QJsonObject entry = property.toObject();
            if (entry.value(QLatin1String("type")).toString() != QLatin1String("picture"))
                continue;
            QByteArray base64;
            for (const QJsonValue line : entry.value(QLatin1String("value"))
                                             .toObject()
                                             .value(QLatin1String("png"))
                                             .toArray())
                base64 += line.toString().toLatin1();
            const QByteArray png = QByteArray::fromBase64(base64);
            // A PNG opens with an 8-byte signature and then the IHDR chunk, which puts bit depth
            // at byte 24 and colour type at byte 25. A length above 26 guards both reads.
            ASSERT_GT(png.size(), 26);
            EXPECT_EQ(png.at(24), 8) << "bits per channel";
            EXPECT_EQ(png.at(25), 2) << "colour type RGB";
            ++pictures;
        }
    }
    // 15 pictures: PicState1 to PicState3 for each of the five buttons.
    EXPECT_EQ(pictures, 15);
}

// The main window as the program brings it up, with the designed fonts mapped.
class DressedWindow : public FinderWindow {
protected:
    void SetUp() override
    {
        // The substitutes go in first and the base set-up runs after, so QFontInfo on each
        // button's font reports the mapped family.
        platform::installFontSubstitutes();
        FinderWindow::SetUp();
    }

    ctlButton* button(int number) const
    {
        // Buttons are found by object name, ctlButton1 to ctlButton5.
        return control<ctlButton>(qPrintable(QStringLiteral("ctlButton%1").arg(number)));
    }
    marquee::Display* display() const { return control<marquee::Display>("Display1"); }

    // Finds a stored control by name. An unknown name throws, failing the test instead of
    // returning a reference to nothing.
    const platform::StoredControl& stored(const char* name) const
    {
        for (const platform::StoredControl& control : storedForm.controls) {
            if (control.name == QLatin1String(name))
                return control;
        }
        throw std::runtime_error(name);
    }

    // Built afresh for each test, as each fixture object is constructed.
    const platform::StoredForm storedForm = artwork::form1StoredForm();
};

TEST_F(DressedWindow, ButtonsComeUpWithTheirStoredValues)
{
    for (int number = 1; number <= 5; ++number) {
        // Button numbers start at 1, table entries at 0.
        const DressedButton& expected = kDressedButtons[std::size_t(number - 1)];
        SCOPED_TRACE(expected.caption);
        const ctlButton* shown = button(number);
        EXPECT_EQ(shown->Caption(), QString::fromLatin1(expected.caption));
        // The caption drawn on the face must equal the Caption property.
        EXPECT_EQ(ctlButtonPrivate::of(*shown).shownCaption, QString::fromLatin1(expected.caption));
        const QFont font = shown->Font();
        EXPECT_EQ(font.family(), QString::fromLatin1(expected.family));
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(expected.shownFamily));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), expected.points);
        EXPECT_EQ(font.weight(), expected.weight);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
        EXPECT_EQ(shown->ForeColor(), expected.foreColour);
        EXPECT_EQ(shown->BackColor(), vantrel::kButtonFace);
        EXPECT_EQ(shown->Enabled(), expected.enabled);
        EXPECT_EQ(shown->theme_file_no(), expected.themeFileNo);
        EXPECT_EQ(shown->theme_no(), expected.themeNo);
        EXPECT_FALSE(shown->ToolbarMode());
        EXPECT_FALSE(shown->HasPicture());
        EXPECT_EQ(shown->Skin_Cords(), QString::fromLatin1(expected.skinCords));
        EXPECT_EQ(shown->size(), expected.size);
        EXPECT_EQ(shown->FaceState(), 0);
        // All three state pictures exist and already have the button's size.
        for (const auto& state : {shown->PicState1(), shown->PicState2(), shown->PicState3()}) {
            ASSERT_TRUE(state);
            EXPECT_EQ(state->image().size(), expected.size);
        }
    }
}

// Showing a button rebuilds its pictures at its size; stored at that size already, they
// must come out as they went in, or the skins would blur at every start.
TEST_F(DressedWindow, ShownButtonsKeepTheirStoredPicturesPixelForPixel)
{
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const ctlButton* shown = button(number);
        const vantrel::PropertyBag& bag = stored(qPrintable(shown->objectName())).properties;
        // Reads a picture property from the stored bag and unwraps its image for comparison.
        const auto storedImage = [&](const char* key) {
            return bag.readProperty(QString::fromLatin1(key))
                .value<vantrel::PicturePtr>()
                ->image();
        };
        EXPECT_EQ(shown->PicState1()->image(), storedImage("PicState1"));
        EXPECT_EQ(shown->PicState2()->image(), storedImage("PicState2"));
        EXPECT_EQ(shown->PicState3()->image(), storedImage("PicState3"));
        // Nothing of the skin is taken for transparent: the corner shows as drawn.
        EXPECT_EQ(ctlButtonPrivate::of(*shown).face().pixel(0, 0) | 0xff000000u,
                  artwork::kSkinCornerColour);
    }
}

TEST_F(DressedWindow, ButtonsThatShareASkinHoldIdenticalPictures)
{
    // Exit and About share one skin, as do Select Brand and Select Model, so each pair's three
    // pictures match.
    for (const auto& [first, second] : {std::pair{1, 2}, std::pair{3, 4}}) {
        EXPECT_EQ(button(first)->PicState1()->image(), button(second)->PicState1()->image());
        EXPECT_EQ(button(first)->PicState2()->image(), button(second)->PicState2()->image());
        EXPECT_EQ(button(first)->PicState3()->image(), button(second)->PicState3()->image());
    }
    // Exit's hover picture differs from its normal one; X's normal and hover pictures are the same
    // and only its pressed one differs.
    EXPECT_NE(button(1)->PicState1()->image(), button(1)->PicState2()->image());
    EXPECT_EQ(button(5)->PicState1()->image(), button(5)->PicState2()->image());
    EXPECT_NE(button(5)->PicState1()->image(), button(5)->PicState3()->image());
}

TEST_F(DressedWindow, DisplayComesUpWithTwentySixYellowCells)
{
    marquee::Display* shown = display();
    // The Characters property is the text "26", matching the 26 cells. 6240 by 330 twips at 15 per
    // pixel gives 416 by 22, which is 16 pixels per cell.
    EXPECT_EQ(marquee::cellCount(*shown), 26);
    EXPECT_EQ(shown->Characters(), QStringLiteral("26"));
    EXPECT_EQ(shown->Color(), 65535);
    EXPECT_EQ(shown->widthTwips(), 6240);
    EXPECT_EQ(shown->heightTwips(), 330);
    EXPECT_EQ(shown->size(), QSize(416, 22));
    EXPECT_EQ(shown->Caption(), app::creditsLine());
    EXPECT_TRUE(shown->Scroll());
    EXPECT_EQ(shown->ScrollRate(), 150);
    // Lit dots are yellow, unlit ones dark yellow, on black.
    const QImage surface = marquee::shownSurface(*shown);
    bool lit = false;
    bool unlit = false;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Alpha is masked off so only the colour counts; every dot must be lit yellow, unlit
            // dark yellow or the black ground.
            const QRgb dot = surface.pixel(x, y) & 0xffffff;
            lit = lit || dot == 0xffff00;
            unlit = unlit || dot == 0x646400;
            EXPECT_TRUE(dot == 0xffff00 || dot == 0x646400 || dot == 0) << x << "," << y;
        }
    }
    // Both kinds must occur, so a display drawn all lit or all dark fails.
    EXPECT_TRUE(lit && unlit);
}

TEST_F(DressedWindow, EverySkinIsCopiedWhole)
{
    const vantrel::ColourValue magenta = rgbValue(255, 0, 255);
    for (int number = 1; number <= 5; ++number) {
        for (const auto& state : {button(number)->PicState1(), button(number)->PicState2(),
                                  button(number)->PicState3()}) {
            const QImage& image = state->image();
            // GetKeyColor must name magenta for every state picture, yet no pixel may be magenta.
            EXPECT_EQ(basGeneral::GetKeyColor(platform::PixelSurface(image)), magenta) << number;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_NE(vantrel::fromPixel(image.pixel(x, y)), magenta) << number;
            }
        }
    }
}

// Pointer and focus, delivered to the window as the desktop delivers them.
class DressedButtons : public DressedWindow {
protected:
    QPoint centreOf(const ctlButton& target) const
    {
        // Centre of the button in the window's coordinates, where the events are delivered.
        return target.mapTo(form.get(), target.rect().center());
    }
    void hover(ctlButton& target) const
    {
        // The hover lasts while the pointer is reported over the button.
        ctlButtonPrivate::of(target).setPointerQuery([&target] { return &target; });
        QTest::mouseMove(form->windowHandle(), centreOf(target));
    }
    void press(const ctlButton& target) const
    {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, centreOf(target));
    }
    void releaseOutside(const ctlButton& target) const
    {
        // The release point is 20 pixels past the button's right edge and 20 above its top,
        // outside the button.
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                            target.mapTo(form.get(), QPoint(target.width() + 20, -20)));
    }
    // A pixel of the face's upper half, clear of the caption.
    static QRgb upperFacePixel(const QImage& image) { return image.pixel(3, 6); }
};

TEST_F(DressedButtons, SelectBrandIgnoresThePointerAndIsPassedOverByTheFocus)
{
    ctlButton* brand = button(3);
    const QImage restingFace = ctlButtonPrivate::of(*brand).face();
    hover(*brand);
    press(*brand);
    // A disabled button stays in state 0 and does not start polling the pointer, so its face does
    // not change on hover or press.
    EXPECT_EQ(brand->FaceState(), 0);
    EXPECT_FALSE(ctlButtonPrivate::of(*brand).isPolling());
    EXPECT_EQ(ctlButtonPrivate::of(*brand).face(), restingFace);
    // The press is released away from the button before the focus checks.
    releaseOutside(*brand);

    // Tab from About skips Select Brand and lands on Select Model, and handing Select Brand the
    // focus directly is refused.
    button(2)->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(4));
    brand->setFocus();
    EXPECT_NE(QApplication::focusWidget(), brand);
}

TEST_F(DressedButtons, SelectBrandShowsItsCaptionGreyedOverTheNormalPicture)
{
    const QImage face = ctlButtonPrivate::of(*button(3)).face();
    // The upper face matches the normal picture. Somewhere the caption is drawn in 0x888888 grey,
    // and none of the 0xffff80 pale yellow ForeColor appears.
    EXPECT_EQ(upperFacePixel(face), upperFacePixel(button(3)->PicState1()->image()));
    bool grey = false;
    bool paleYellow = false;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            grey = grey || (face.pixel(x, y) & 0xffffff) == 0x888888;
            paleYellow = paleYellow || (face.pixel(x, y) & 0xffffff) == 0xffff80;
        }
    }
    EXPECT_TRUE(grey);
    EXPECT_FALSE(paleYellow);
}

TEST_F(DressedButtons, SelectModelHoversBlueAndPresses)
{
    ctlButton* model = button(4);
    int clicks = 0;
    QObject::connect(model, &ctlButton::Click, [&clicks] { ++clicks; });
    hover(*model);
    // Hover moves to state 1 and shows the second picture, whose upper pixel has blue above red by
    // more than 40.
    EXPECT_EQ(model->FaceState(), 1);
    const QRgb glow = upperFacePixel(ctlButtonPrivate::of(*model).face());
    EXPECT_EQ(glow, upperFacePixel(model->PicState2()->image()));
    EXPECT_GT(qBlue(glow), qRed(glow) + 40);
    press(*model);
    // Pressing moves to state 2 and shows the third picture.
    EXPECT_EQ(model->FaceState(), 2);
    EXPECT_EQ(upperFacePixel(ctlButtonPrivate::of(*model).face()),
              upperFacePixel(model->PicState3()->image()));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, centreOf(*model));
    // Releasing over the button returns to the hover state and emits Click once.
    EXPECT_EQ(model->FaceState(), 1);
    EXPECT_EQ(clicks, 1) << "it clicks; the window gives the click no action";
}

TEST_F(DressedButtons, ExitHoversGreen)
{
    hover(*button(1));
    const QRgb glow = upperFacePixel(ctlButtonPrivate::of(*button(1)).face());
    EXPECT_GT(qGreen(glow), qRed(glow) + 40);
    EXPECT_GT(qGreen(glow), qBlue(glow) + 40);
}

TEST_F(DressedButtons, XLooksTheSameHoveredAndShowsADarkFramedFacePressed)
{
    ctlButton* close = button(5);
    const QImage normal = ctlButtonPrivate::of(*close).face();
    hover(*close);
    EXPECT_EQ(close->FaceState(), 1);
    // X's hover face is its normal face.
    EXPECT_EQ(ctlButtonPrivate::of(*close).face(), normal);
    press(*close);
    const QImage pressed = ctlButtonPrivate::of(*close).face();
    EXPECT_EQ(close->FaceState(), 2);
    // The middle of the left column belongs to the frame, strongly red; a pixel near the lower
    // left inside it is dark.
    const QRgb frame = pressed.pixel(0, pressed.height() / 2);
    const QRgb inside = pressed.pixel(3, pressed.height() - 4);
    EXPECT_GT(qRed(frame), 200);
    EXPECT_LT(qGreen(frame), 80);
    EXPECT_LT(qRed(inside), 80);
    releaseOutside(*close);
}

// The close button's skin and the background's painted close glyph are one face.
TEST(DressedBackground, PaintsTheCloseGlyphWithTheCloseSkin)
{
    const QImage background = artwork::drawBackground();
    const QImage skin = artwork::drawSkinSetC().normal;
    const QRect glyph = artwork::painted::kCloseGlyph;
    // Only the top and bottom rows are compared, column by column. QRect::bottom() is the glyph's
    // last row, matched to the skin's last row.
    ASSERT_EQ(glyph.size(), skin.size());
    for (int x = 0; x < skin.width(); ++x) {
        EXPECT_EQ(background.pixel(glyph.left() + x, glyph.top()), skin.pixel(x, 0)) << x;
        EXPECT_EQ(background.pixel(glyph.left() + x, glyph.bottom()),
                  skin.pixel(x, skin.height() - 1))
            << x;
    }
}

// The line's pieces in order: what each holds and how long it is.
TEST(CreditsLine, HasTheDescribedShape)
{
    const QString line = app::creditsLine();
    ASSERT_EQ(line.size(), 180);
    struct Piece {
        int length;
        std::function<bool(const QString&)> holds;
    };
    // only(c) gives a check that a piece consists of c alone.
    const auto only = [](QChar c) {
        return [c](const QString& text) { return text == QString(text.size(), c); };
    };
    // A words piece does not begin with a space and holds no double space.
    const auto words = [](const QString& text) {
        return !text.startsWith(QLatin1Char(' ')) && !text.contains(QLatin1String("  "));
    };
    // Lengths sum to 180: 1 + 5 + 2 + 25 + 22 + 42 + 10 + 21 + 14 + 10 + 2 + 17 + 2 + 7.
    const std::vector<Piece> pieces{
        {1, only(QLatin1Char(' '))},
        {5, [](const QString& text) { return text == QLatin1String("Nokia"); }},
        {2, only(QLatin1Char(' '))},
        {25,
         [](const QString& text) {
             return text == text.toLower() && text.endsWith(QLatin1String(" - v.1.00"));
         }},
        {22, only(QLatin1Char(' '))},
        {42, [&](const QString& text) { return words(text) && text.count(QLatin1Char(',')) >= 2; }},
        {10, only(QLatin1Char('.'))},
        {21, [&](const QString& text) { return words(text) && text.endsWith(QLatin1Char(' ')); }},
        {14, only(QLatin1Char('.'))},
        {10, [](const QString& text) { return text.startsWith(QLatin1Char(' ')); }},
        {2, only(QLatin1Char(' '))},
        {17,
         [&](const QString& text) { return words(text) && text.endsWith(QLatin1String(" and")); }},
        {2, only(QLatin1Char(' '))},
        {7, [&](const QString& text) { return words(text) && text.endsWith(QLatin1Char(' ')); }},
    };
    qsizetype at = 0;
    for (const Piece& piece : pieces) {
        const QString text = line.mid(at, piece.length);
        EXPECT_TRUE(piece.holds(text)) << "\"" << text.toStdString() << "\" at " << at;
        at += piece.length;
    }
    EXPECT_EQ(at, 180);
    // The last piece ends in a single space; the line may not end in two.
    EXPECT_FALSE(line.endsWith(QLatin1String("  ")));
}

// Drives the marquee's steps by hand, as its 150 ms timer would, from a window that has
// not run its event loop yet.
TEST(DressedMarquee, StartsStaticThenGoesBlankThenLetsTheLineEnter)
{
    app::Form1 form;
    auto* shown = form.findChild<marquee::Display*>(QStringLiteral("Display1"));
    ASSERT_NE(shown, nullptr);
    const QString line = app::creditsLine();
    // The scrolled text is 26 blanks followed by the line, 206 characters. The frame at position p
    // is the 26 characters from index p - 1, padded with spaces past the end.
    const QString scrollText = QString(26, QLatin1Char(' ')) + line;
    const auto frameAt = [&](int position) {
        return scrollText.mid(position - 1, 26).leftJustified(26, QLatin1Char(' '));
    };

    // Position starts at 1, but this first frame shows the line's own start rather than the blank
    // lead-in.
    EXPECT_EQ(marquee::scrollPosition(*shown), 1);
    EXPECT_EQ(marquee::shownText(*shown), line.left(26)) << "the first frame stands still";
    marquee::scrollStep(*shown);
    EXPECT_EQ(marquee::shownText(*shown), QString(26, QLatin1Char(' '))) << "then the blank frame";
    marquee::scrollStep(*shown);
    // After step 2 the position is 3: 24 lead-in blanks, the line's leading blank, then N in the
    // last cell.
    EXPECT_EQ(marquee::shownText(*shown), QString(25, QLatin1Char(' ')) + QLatin1Char('N'))
        << "the line's blank, then the maker enters at the right";
    for (int step = 3; step <= 206; ++step) {
        marquee::scrollStep(*shown);
        // After step n the position is n mod 206 plus 1, so step 206 returns to position 1.
        const int position = step % 206 + 1;
        ASSERT_EQ(marquee::scrollPosition(*shown), position) << "step " << step;
        ASSERT_EQ(marquee::shownText(*shown), frameAt(position)) << "step " << step;
    }
    EXPECT_EQ(marquee::scrollPosition(*shown), 1) << "a cycle is 206 steps";
    // Back at position 1 the frame is now the blank lead-in, not the still frame of the start.
    EXPECT_EQ(marquee::shownText(*shown), QString(26, QLatin1Char(' ')));
    marquee::scrollStep(*shown);
    marquee::scrollStep(*shown);
    // Two more steps bring N back to the right-hand cell, so every later cycle repeats the same
    // frames.
    EXPECT_EQ(marquee::shownText(*shown), QString(25, QLatin1Char(' ')) + QLatin1Char('N'));
}

TEST(DressedMarquee, ShowsTheCommasOfTheCreditsLineAsBlankCells)
{
    app::Form1 form;
    auto* shown = form.findChild<marquee::Display*>(QStringLiteral("Display1"));
    ASSERT_NE(shown, nullptr);
    const QString line = app::creditsLine();
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    ASSERT_GT(comma, 0);
    // Scroll until the comma sits in the leftmost cell; the cell beside it is a blank.
    while (marquee::shownText(*shown).front() != QLatin1Char(',') || marquee::scrollPosition(*shown) < 27)
        marquee::scrollStep(*shown);
    ASSERT_EQ(marquee::shownText(*shown).at(1), QLatin1Char(' '));
    const QImage surface = marquee::shownSurface(*shown);
    // Cells are 16 by 22 pixels, so the comma's cell at x 0 must look exactly like the blank cell
    // at x 16.
    EXPECT_EQ(surface.copy(0, 0, 16, 22), surface.copy(16, 0, 16, 22));
}

} // namespace
