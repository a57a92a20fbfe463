/*
 * Builds the stored form "Form1": five ctlButton controls and one Display marquee, each a
 * StoredControl carrying its place, its extent and a property bag. form1StoredForm draws the three
 * skin sets once and describes each button as a row of a ButtonSet table. storedButton writes each
 * row's keys into the bag in a fixed order, and storedDisplay adds the marquee last. The rows
 * point at the local skin sets, which live until the function returns and so outlast every
 * storedButton call.
 */
#include "resources/form1storedform.h"

#include "resources/buttonskins.h"

#include <QFont>
#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/private/buttonstoredkeys_p.h>
#include <VantrelWidgets/private/displaystoredkeys_p.h>
#include <VantrelWidgets/private/storedsetreading_p.h>
#include <VantrelWidgets/private/units_p.h>
#include <optional>

namespace artwork {
namespace {

using platform::int16Value;
using platform::int32Value;
namespace buttonKeys = button::stored;
namespace displayKeys = marquee::stored;

constexpr char kButtonClass[] = "ctlButton";
constexpr char kDisplayClass[] = "Display";

// Place and size in twips, and the size in HIMETRIC as the container records it.
struct Extent {
    // At 15 twips a pixel, Exit's 1215 × 495 twips is 81 × 33 pixels, which is kSkinSetASize; its
    // HIMETRIC 2143 × 873 is 1215 × 2540 / 1440 and 495 × 2540 / 1440, rounded down.
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    std::int32_t himetricWidth;
    std::int32_t himetricHeight;
};

struct CaptionFont {
    const char* family;
    double points;
    QFont::Weight weight;
};

// One button's stored values; an empty optional is a key the set does not hold.
struct ButtonSet {
    const char* name;
    Extent extent;
    const char* caption;
    CaptionFont font;
    vantrel::ColourValue foreColour;
    bool enabled;
    std::int16_t themeFileNo;
    // Only the close button has no theme number, so its bag holds no ThemeNo key.
    std::optional<std::int16_t> themeNo;
    const char* skinCords;
    // Not owned; it must stay alive until storedButton has read its three pictures.
    const SkinSet* skin;
};

QFont captionFont(const CaptionFont& font)
{
    QFont stored(QString::fromLatin1(font.family));
    stored.setPointSizeF(font.points);
    stored.setWeight(font.weight);
    return stored;
}

QVariant pictureValue(const QImage& image)
{
    return QVariant::fromValue(vantrel::makePicture(image));
}

platform::StoredControl placed(const char* className, const char* name, const Extent& extent)
{
    platform::StoredControl control;
    control.className = QString::fromLatin1(className);
    control.name = QString::fromLatin1(name);
    control.left = extent.left;
    control.top = extent.top;
    control.width = extent.width;
    control.height = extent.height;
    control.extentX = extent.himetricWidth;
    control.extentY = extent.himetricHeight;
    return control;
}

// The keys in the order and with the types a button writes them; absent values are
// left out, so the button's reading defaults apply to them.
platform::StoredControl storedButton(const ButtonSet& set)
{
    // placed copies the twip place and the HIMETRIC extent into the control; the bag starts empty
    // and is filled below.
    platform::StoredControl control = placed(kButtonClass, set.name, set.extent);
    vantrel::PropertyBag& bag = control.properties;
    bag.writeProperty(buttonKeys::kFont, captionFont(set.font));
    bag.writeProperty(buttonKeys::kThemeFileNo, int16Value(set.themeFileNo));
    if (set.themeNo)
        bag.writeProperty(buttonKeys::kThemeNo, int16Value(*set.themeNo));
    bag.writeProperty(buttonKeys::kForecolor, int32Value(set.foreColour));
    bag.writeProperty(buttonKeys::kCaption, QString::fromLatin1(set.caption));
    // Enabled is written only as the 32-bit true value; a disabled button such as ctlButton3
    // writes no Enabled key at all.
    if (set.enabled)
        bag.writeProperty(buttonKeys::kEnabled, int32Value(platform::kTrue));
    bag.writeProperty(buttonKeys::kToolbarMode, false);
    // PicState1 to 3 take the normal, hover and pressed pictures in that order.
    bag.writeProperty(buttonKeys::kPicState1, pictureValue(set.skin->normal));
    bag.writeProperty(buttonKeys::kPicState2, pictureValue(set.skin->hover));
    bag.writeProperty(buttonKeys::kPicState3, pictureValue(set.skin->pressed));
    // The string is copied as it stands; its first two numbers repeat the button's width and
    // height in twips.
    bag.writeProperty(buttonKeys::kSkinCords, QString::fromLatin1(set.skinCords));
    return control;
}

platform::StoredControl storedDisplay()
{
    // 6240 × 330 twips is 416 × 22 pixels at 240, 7680 twips, that is 16, 512 pixels, the same
    // rectangle as the painted marquee well.
    constexpr Extent kDisplay1{240, 7680, 6240, 330, 11007, 582};
    platform::StoredControl control = placed(kDisplayClass, "Display1", kDisplay1);
    vantrel::PropertyBag& bag = control.properties;
    bag.writeProperty(displayKeys::kCharacters, int16Value(26));
    bag.writeProperty(displayKeys::kColor, int32Value(vantrel::rgbValue(255, 255, 0)));
    bag.writeProperty(displayKeys::kCaption, QStringLiteral("Display"));
    bag.writeProperty(displayKeys::kScrollRate, int16Value(displayKeys::kScrollRateDefault));
    // Scrolling is stored as off, yet the scroll rate above is still written with its default.
    bag.writeProperty(displayKeys::kScroll, int16Value(platform::kFalse));
    return control;
}

} // namespace

platform::StoredForm form1StoredForm()
{
    // Each set is drawn at its default size, which matches the twip size of the buttons that use
    // it.
    const SkinSet setA = drawSkinSetA();
    const SkinSet setB = drawSkinSetB();
    const SkinSet setC = drawSkinSetC();

    constexpr CaptionFont kTahomaBold{"Tahoma", 9.75, QFont::Bold};
    constexpr CaptionFont kTahoma{"Tahoma", 8.25, QFont::Normal};
    constexpr CaptionFont kBerlinSans{"Berlin Sans FB", 9.75, QFont::Normal};
    const vantrel::ColourValue green = vantrel::rgbValue(0, 255, 0);
    const vantrel::ColourValue paleYellow = vantrel::rgbValue(255, 255, 128);
    const vantrel::ColourValue yellow = vantrel::rgbValue(255, 255, 0);
    // Each buttons' row shares one of these by pointer; the close button's 375,255 matches its 25
    // × 17 pixel skin.
    const char* const largeCords = "1215,495,75,75,75,75,75,75";
    const char* const titleCords = "1935,375,75,75,75,75,75,75";
    const char* const closeCords = "375,255,15,15,15,15,15,15";

    // Exit and About take set A at 81 × 33, the two titles set B at 129 × 25, and the close button
    // set C at 25 × 17, each matching its extent at 15 twips a pixel.
    const ButtonSet buttons[] = {
        {"ctlButton1",
         {5160, 5680, 1215, 495, 2143, 873},
         //: The button that ends the program.
         QT_TRANSLATE_NOOP("Form1", "Exit"),
         kTahomaBold,
         green,
         true,
         21,
         7,
         largeCords,
         &setA},
        {"ctlButton2",
         {3840, 5680, 1215, 495, 2143, 873},
         //: The button that opens the credits card; keep it short, the button is small.
         QT_TRANSLATE_NOOP("Form1", "About"),
         kTahomaBold,
         green,
         true,
         21,
         7,
         largeCords,
         &setA},
        {"ctlButton3",
         {2160, 2280, 1935, 375, 3413, 661},
         //: A tab-like title above the model box: choosing the handset's maker.
         QT_TRANSLATE_NOOP("Form1", "Select Brand"),
         kTahoma,
         paleYellow,
         false,
         21,
         5,
         titleCords,
         &setB},
        {"ctlButton4",
         {240, 2280, 1935, 375, 3413, 661},
         //: A tab-like title above the model box: choosing the handset model.
         QT_TRANSLATE_NOOP("Form1", "Select Model"),
         kTahoma,
         paleYellow,
         true,
         21,
         5,
         titleCords,
         &setB},
        {"ctlButton5",
         {6120, 120, 375, 255, 661, 450},
         //: The close button over the painted close glyph: keep a single X.
         QT_TRANSLATE_NOOP("Form1", "X"),
         kBerlinSans,
         yellow,
         true,
         2,
         std::nullopt,
         closeCords,
         &setC},
    };

    // Controls are added in table order, buttons first and the marquee last.
    platform::StoredForm form;
    form.name = QStringLiteral("Form1");
    for (const ButtonSet& set : buttons)
        form.controls.push_back(storedButton(set));
    form.controls.push_back(storedDisplay());
    return form;
}

} // namespace artwork
