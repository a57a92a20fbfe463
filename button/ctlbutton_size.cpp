// The sizes a layout asks a button for.
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/facelayout_p.h"
#include "button/skincords_p.h"
#include "platform/units_p.h"

namespace {

// Room around a caption without picture: the face keeps 150 twips of the width for it,
// and a little more looks less cramped.
constexpr int kCaptionSideRoom = 24;   // pixels, both sides together
constexpr int kCaptionHeightRoom = 10; // pixels, above and below together
// Room the side-by-side face takes from the width besides the picture: 450 twips.
constexpr int kSideBySideRoom = 30; // pixels
constexpr int kShortestCaption = 3; // characters, before "..."

int pixels(double twips)
{
    return platform::pixelsFromTwips(twips);
}

} // namespace

// The picture the face shows beside or above the caption, in pixels: the ButtonPicture, or
// else the icon; empty without either.
QSize ctlButtonPrivate::facePictureSize() const
{
    if (!HasPicture)
        return iconPicture().size();
    const vantrel::Picture& picture = *ButtonPicture;
    return {pixels(platform::twipsFromHimetric(picture.himetricWidth())),
            pixels(platform::twipsFromHimetric(picture.himetricHeight()))};
}

QSize ctlButton::sizeHint() const
{
    ensurePolished();
    const QString caption = button::withoutMnemonic(text());
    const QSize label = d->demo_caption.extentTwips(caption);
    QSize hint{pixels(label.width()) + kCaptionSideRoom,
               pixels(label.height()) + kCaptionHeightRoom};
    const QSize picture = d->facePictureSize();
    if (!picture.isEmpty()) {
        const int margin = pixels(button::kPictureMargin);
        hint = hint.expandedTo(
            {picture.width() + kSideBySideRoom + pixels(label.width()), picture.height() + margin});
    }
    if (d->unstretched.present())
        hint = hint.expandedTo(d->unstretched.pictures[0]->image().size());
    return hint.boundedTo(maximumFaceSize());
}

QSize ctlButton::minimumSizeHint() const
{
    ensurePolished();
    const QString caption = button::withoutMnemonic(text());
    const QSize shortest =
        d->demo_caption.extentTwips(QStringLiteral("...") + caption.right(kShortestCaption));
    QSize minimum{pixels(shortest.width()), pixels(shortest.height())};
    if (d->HasPicture) {
        const vantrel::Picture& picture = *d->ButtonPicture;
        const int margin = pixels(button::kPictureMargin);
        minimum = minimum.expandedTo(
            {pixels(platform::twipsFromHimetric(picture.himetricWidth())) + margin,
             pixels(platform::twipsFromHimetric(picture.himetricHeight())) + margin});
    }
    if (d->unstretched.present()) {
        // Both corners of the normal picture and one pixel between them.
        const button::SkinSlice slice = d->unstretched.slices.forState(1);
        minimum = minimum.expandedTo(
            {2 * pixels(slice.cornerWidth) + 1, 2 * pixels(slice.cornerHeight) + 1});
    }
    return minimum.boundedTo(maximumFaceSize());
}
