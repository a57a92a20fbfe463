// Drawing a button's face: the state picture (or a plain bevel), then picture and caption.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/facelayout_p.h"
#include "platform/units_p.h"
#include "skin/busyguard_p.h"

#include <QIcon>
#include <QStyle>
#include <QStyleOptionButton>
#include <exception>

namespace {

constexpr vantrel::ColourValue kBevelDark = 0x808080;
constexpr vantrel::ColourValue kBevelLight = 0xE0E0E0;
constexpr vantrel::ColourValue kDisabledText = 0x888888;
constexpr double kOnePixel = platform::kTwipsPerPixel;

// The label font's name, size and bold flag, the size in the unit the font was given in.
QFont faceFont(const QFont& labelFont)
{
    QFont font(labelFont.family());
    if (labelFont.pixelSize() > 0)
        font.setPixelSize(labelFont.pixelSize());
    else
        font.setPointSizeF(labelFont.pointSizeF());
    font.setBold(labelFont.bold());
    return font;
}

} // namespace

QImage ctlButtonPrivate::iconPicture() const
{
    if (q.icon().isNull())
        return {};
    QIcon::Mode mode = q.isEnabled() ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && q.hasFocus())
        mode = QIcon::Active;
    const QIcon::State state = q.isChecked() ? QIcon::On : QIcon::Off;
    return q.icon().pixmap(q.iconSize(), 1.0, mode, state).toImage();
}

// The mnemonic is underlined where the widget's style underlines it on a QPushButton.
QList<qsizetype> ctlButtonPrivate::underlinedMnemonics(const QString& shown) const
{
    QStyleOptionButton option;
    q.initStyleOption(&option);
    if (!q.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &q))
        return {};
    return button::shownMnemonics(q.text(), shown);
}

ctlButtonPrivate::QtLook ctlButtonPrivate::currentLook() const
{
    return {q.isFlat(), q.icon().cacheKey(), q.iconSize()};
}

void ctlButton::Draw(bool Down, std::int16_t lngState)
{
    // A checked button shows its pressed face for as long as it is checked.
    if (isCheckable() && isChecked()) {
        Down = true;
        lngState = 2;
    }
    if (!d->waitForOtherSkinOperation("Draw"))
        return;
    d->composedLook = d->currentLook();
    try {
        {
            // The flag is released on every way out, so that a face that fails to draw
            // does not make every later guarded entry wait its full time.
            basGeneral::BusyScope busy(basGeneral::SubBusy);
            d->drawStateFace(Down, lngState);
        }
        if (!d->ToolbarMode)
            d->ComposeFace(Down);
    } catch (const std::exception&) {
        // A face that cannot be drawn stays as far as it got until the next Draw.
    }
    // The button shows the face before Draw returns; in a resize or show event Qt paints
    // it right after the event.
    if (d->eventPaintsFace)
        update();
    else
        repaint();
}

// A hidden button records the state but composes no face: nothing shows it, and showing
// it draws the normal face afresh.
// A flat button, as a flat QPushButton, shows its skin or bevel only while pressed.
void ctlButtonPrivate::drawStateFace(bool Down, std::int16_t lngState)
{
    FaceState = lngState == 1 || lngState == 2 ? lngState : std::int16_t{0};
    if (!q.isVisible())
        return;
    const bool plain = q.isFlat() && !Down && FaceState != 2;
    if (!hasSkin()) {
        restartFace(faceRecipe.picture());
        if (!plain)
            drawBevel(Down);
        return;
    }
    restartFace(plain ? nullptr : statePicture(FaceState + 1));
}

// The face starts from the background colour and the picture, at the button's size.
void ctlButtonPrivate::restartFace(const vantrel::PicturePtr& picture)
{
    faceRecipe.restart(q.size().boundedTo(ctlButton::maximumFaceSize()), picture);
}

// A one-pixel raised bevel, sunken when pressed.
void ctlButtonPrivate::drawBevel(bool Down)
{
    const double W = widthTwips(), H = heightTwips();
    faceRecipe.setForeColour(Down ? kBevelDark : kBevelLight);
    faceRecipe.line({0, 0}, {W, 0});
    faceRecipe.line({0, 0}, {0, H});
    faceRecipe.setForeColour(Down ? kBevelLight : kBevelDark);
    faceRecipe.line({W - kOnePixel, 0}, {W - kOnePixel, H});
    faceRecipe.line({0, H - kOnePixel}, {W, H - kOnePixel});
}

// The icon takes the picture's place where no ButtonPicture is set; unlike the picture it
// keeps its transparency and does not grow the button.
void ctlButtonPrivate::ComposeFace(bool Down)
{
    const vantrel::Picture& picture = *ButtonPicture;
    double picW = 0, picH = 0;
    const QImage* bitmap = nullptr;
    HasPicture = !picture.isEmpty();
    const QImage icon = HasPicture ? QImage() : iconPicture();
    if (HasPicture) {
        // Only a bitmap has pixels to copy; another kind of picture keeps its room.
        if (picture.type() == vantrel::PictureType::Bitmap && !picture.image().isNull())
            bitmap = &picture.image();
        picW = platform::twipsFromHimetric(picture.himetricWidth());
        picH = platform::twipsFromHimetric(picture.himetricHeight());
    } else if (!icon.isNull()) {
        picW = icon.width() * platform::kTwipsPerPixel;
        picH = icon.height() * platform::kTwipsPerPixel;
    }

    faceRecipe.setForeColour(q.isEnabled() ? demo_caption.foreColour() : kDisabledText);
    faceRecipe.setBackColour(demo_caption.backColour());
    faceRecipe.setFont(faceFont(demo_caption.font()));

    if (HasPicture)
        growToPicture(picW, picH);

    const button::FaceInput input{widthTwips(), heightTwips(), HasPicture || !icon.isNull(),
                                  picW,         picH,          button::withoutMnemonic(q.text()),
                                  Down};
    const button::FaceLayout layout = faceLayouts.layout(
        input, [this](const QString& text) { return QSizeF(demo_caption.extentTwips(text)); });
    shownCaption = layout.shownCaption;
    if (!q.isVisible())
        return;
    if (bitmap)
        faceRecipe.copyKeyed(*bitmap, layout.pictureSize, layout.pictureAt, bitmap->pixel(0, 0));
    else if (!icon.isNull())
        faceRecipe.copyBlended(icon, layout.pictureSize, layout.pictureAt);
    faceRecipe.setCurrentPosition(layout.captionAt);
    faceRecipe.print(layout.shownCaption, underlinedMnemonics(layout.shownCaption));
}

// The button grows to its picture's size plus a margin, height first; each change runs
// the resize handling at once, even while the button is hidden.
void ctlButtonPrivate::growToPicture(double pictureWidth, double pictureHeight)
{
    const auto resizeAtOnce = [this](QSize pixels) {
        const QSize old = q.size();
        q.resize(pixels);
        if (q.size() != old)
            handlePendingResize(old);
        q.update();
    };
    if (heightTwips() < pictureHeight + button::kPictureMargin)
        resizeAtOnce(
            {q.width(), platform::pixelsFromTwips(pictureHeight + button::kPictureMargin)});
    if (widthTwips() < pictureWidth + button::kPictureMargin)
        resizeAtOnce(
            {platform::pixelsFromTwips(pictureWidth + button::kPictureMargin), q.height()});
    faceRecipe.setSize(q.size().boundedTo(ctlButton::maximumFaceSize()));
}
