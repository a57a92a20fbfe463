// A window of skinned buttons in their usual variations, to look at their faces: several
// skins and sizes, with and without picture, disabled, in toolbar mode and without skin.
#include "buttonicon.h"
#include "resources/buttonskins.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/picture.h>
#include <functional>

namespace {

constexpr int kSkinCorner = 75; // twips, 5 pixels
constexpr vantrel::ColourValue kWindowColour = 0x32'2D'2D;

// Converts pixel sizes to twips at 15 per pixel and gives all six corner fields the same value.
// For 40 by 20 with corner 75 this gives "600,300,75,75,75,75,75,75".
QString skinCords(QSize pixels, int corner)
{
    const int w = pixels.width() * 15, h = pixels.height() * 15;
    return QStringLiteral("%1,%2,%3,%3,%3,%3,%3,%3").arg(w).arg(h).arg(corner);
}

// One button in the gallery: its caption, which also becomes its object name, where it sits, which
// skin set it uses, and an optional callback that sets its font, colours, picture or state.
struct Sample {
    QString caption;
    QRect geometry;
    std::function<artwork::SkinSet(QSize)> skin; // none: a plain bevel
    std::function<void(ctlButton&)> dress;
};

// Creates a button owned by the window and sets it up in a fixed order: caption and background
// first, then the sample's callback, then the skin. Each Click writes the caption into the shared
// label.
void place(QWidget& window, QLabel& clicked, const Sample& sample)
{
    auto* button = new ctlButton(&window);
    button->setObjectName(sample.caption);
    button->setGeometry(sample.geometry);
    button->setCaption(sample.caption);
    // The window's colour in the skins' transparent corners.
    button->setBackColor(kWindowColour);
    if (sample.dress)
        sample.dress(*button);
    // Last, so that the stretched pictures take the background colour set above.
    if (sample.skin) {
        // Every skin is drawn at this one size and stretched to the button's own geometry, so
        // skinCords always describes 40 by 20 pixels.
        const QSize design(40, 20);
        const artwork::SkinSet set = sample.skin(design);
        button->SetSkin(vantrel::makePicture(set.normal), vantrel::makePicture(set.hover),
                        vantrel::makePicture(set.pressed), skinCords(design, kSkinCorner), 0, 0,
                        false);
    }
    QObject::connect(button, &ctlButton::Click, &clicked, [&clicked, button] {
        clicked.setText(QStringLiteral("Click: ") + button->Caption());
    });
}

// Uses setPointSizeF because sizes such as 9.75 are fractional.
QFont boldFont(double points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Button gallery"));
    window.resize(560, 330);
    // The window is given the same colour the buttons use as their back colour, so the skins'
    // corners blend into it; without setAutoFillBackground the palette colour would not be
    // painted.
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, vantrel::resolveColour(kWindowColour));
    window.setPalette(dark);
    window.setAutoFillBackground(true);

    // A child of the window, so the window owns it; every button's Click handler writes into it.
    auto* clicked = new QLabel(QStringLiteral("Click: -"), &window);
    clicked->setGeometry(16, 300, 400, 20);
    clicked->setStyleSheet(QStringLiteral("color: white"));

    // Callbacks shared by several samples below; buttonFace is also called from inside the last
    // sample's callback.
    const auto green = [](ctlButton& b) {
        b.setFont(boldFont(9.75));
        b.setForeColor(65280);
    };
    const auto yellow = [](ctlButton& b) { b.setForeColor(8454143); };
    const auto buttonFace = [](ctlButton& b) { b.setBackColor(vantrel::kButtonFace); };

    // Covers three skin sets, sizes from 25 by 17 up to 240 by 60, disabled buttons with and
    // without a picture, toolbar mode, one unskinned sample (null skin), a picture with an empty
    // caption, and a caption too long for its 70 pixels.
    const std::vector<Sample> samples{
        {"Exit", {16, 16, 81, 33}, artwork::drawSkinSetA, green},
        {"About", {112, 16, 81, 33}, artwork::drawSkinSetA, green},
        {"Select Brand", {208, 16, 129, 25}, artwork::drawSkinSetB, yellow},
        {"Select Model",
         {352, 16, 129, 25},
         artwork::drawSkinSetB,
         [](ctlButton& b) {
             b.setForeColor(8454143);
             b.setEnabled(false);
         }},
        {"X",
         {496, 16, 25, 17},
         artwork::drawSkinSetC,
         [](ctlButton& b) {
             b.setFont(boldFont(9.75));
             b.setForeColor(65535);
         }},
        {"Large button",
         {16, 72, 240, 60},
         artwork::drawSkinSetA,
         [](ctlButton& b) {
             b.setFont(boldFont(14));
             b.setForeColor(0xFFFFFF);
         }},
        {"Toolbar",
         {272, 72, 81, 33},
         artwork::drawSkinSetA,
         [](ctlButton& b) { b.setToolbarMode(true); }},
        {"Plain", {368, 72, 100, 30}, nullptr, buttonFace},
        {"Open",
         {16, 150, 140, 44},
         artwork::drawSkinSetA,
         [&](ctlButton& b) {
             b.setForeColor(0xFFFFFF);
             // A 32-pixel picture on a 44-pixel-high button, while the next sample puts the same
             // picture on a 90 by 90 square.
             b.setButtonPicture(gallery::drawIcon(32));
         }},
        {"Save",
         {176, 150, 90, 90},
         artwork::drawSkinSetB,
         [&](ctlButton& b) {
             b.setForeColor(0xFFFFFF);
             b.setButtonPicture(gallery::drawIcon(32));
         }},
        {"",
         {288, 150, 50, 50},
         artwork::drawSkinSetA,
         [&](ctlButton& b) { b.setButtonPicture(gallery::drawIcon(32)); }},
        {"A caption far too long",
         {360, 150, 70, 25},
         artwork::drawSkinSetA,
         [](ctlButton& b) { b.setForeColor(0xFFFFFF); }},
        {"Disabled picture",
         {16, 250, 160, 40},
         artwork::drawSkinSetA,
         [&](ctlButton& b) {
             b.setButtonPicture(gallery::drawIcon(24));
             b.setEnabled(false);
         }},
        {"Button face",
         {200, 250, 100, 30},
         artwork::drawSkinSetC,
         [&](ctlButton& b) {
             buttonFace(b);
             b.setForeColor(0xFFFFFF);
         }},
    };
    // Buttons are created in vector order, so later samples are stacked above earlier ones.
    for (const Sample& sample : samples)
        place(window, *clicked, sample);

    window.show();
    return app.exec();
}
