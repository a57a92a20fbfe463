// Restoring, saving and first-time initialisation of a button's stored property set.
#include "button/buttonhost.h"
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/storedkeys_p.h"
#include "button/storedvalues_p.h"
#include "platform/colour.h"
#include "platform/propertybag.h"
#include "platform/storedsetreading_p.h"

namespace {

using platform::int16Value;
using platform::int32Value;
using platform::readStep;
namespace keys = button::stored;

// WriteProperties passes null for the button picture when HasPicture is false, so an empty picture
// is never written.
void writePicture(vantrel::PropertyBag& bag, const QString& name,
                  const vantrel::PicturePtr& picture)
{
    // No picture is the default, which is not stored.
    bag.writeProperty(name, picture ? QVariant::fromValue(picture) : QVariant());
}

} // namespace

// Sets the host's display name on both the widget text and the caption drawn on the face, with
// applyingOwnChange set only while both are being set.
void ctlButton::InitProperties()
{
    const QString caption = host().displayName(*this);
    d->applyingOwnChange = true;
    QAbstractButton::setText(caption);
    d->demo_caption.setText(caption);
    d->applyingOwnChange = false;
}

// Each readStep call takes a key, the default used when that key is absent, a converter and a
// setter. The state pictures, theme numbers and Skin_Cords must all be in place before the SetSkin
// call at the end.
void ctlButton::ReadProperties(const vantrel::PropertyBag& PropBag)
{
    // The widget's font, enabled state and palette take the stored values without
    // reporting them as changed.
    d->applyingOwnChange = true;
    readStep(PropBag, keys::kFont, host().ambientFont(*this), button::toFont,
             [this](const QFont& font) {
                 QWidget::setFont(font);
                 // Takes this->font() after setFont, so the caption gets the widget's resolved
                 // font rather than the stored one as read.
                 d->setCaptionFont(this->font());
             });
    // setStatePicture also drops any stretch pending for that state, so the stored picture is the
    // one that is kept.
    readStep(PropBag, keys::kPicState1, {}, button::toPicture,
             [this](const vantrel::PicturePtr& p) { d->setStatePicture(1, p); });
    readStep(PropBag, keys::kPicState2, {}, button::toPicture,
             [this](const vantrel::PicturePtr& p) { d->setStatePicture(2, p); });
    readStep(PropBag, keys::kPicState3, {}, button::toPicture,
             [this](const vantrel::PicturePtr& p) { d->setStatePicture(3, p); });
    // A stored picture is taken as it is; when there is none the member holds an empty one.
    readStep(PropBag, keys::kBtnPicture, {}, button::toPicture,
             [this](const vantrel::PicturePtr& p) {
                 d->ButtonPicture = p ? p : std::make_shared<vantrel::Picture>();
             });
    readStep(PropBag, keys::kThemeFileNo, int16Value(keys::kThemeNumberDefault), vantrel::toInt16,
             [this](std::int16_t v) { d->theme_file_no = v; });
    readStep(PropBag, keys::kEnabled, int16Value(keys::kEnabledReadDefault), vantrel::toBoolean,
             [this](bool v) { QWidget::setEnabled(v); });
    readStep(PropBag, keys::kThemeNo, int16Value(keys::kThemeNumberDefault), vantrel::toInt16,
             [this](std::int16_t v) { d->theme_no = v; });
    // The default here is the host's display name, the same default WriteProperties gives for the
    // caption.
    readStep(PropBag, keys::kCaption, host().displayName(*this), vantrel::toText,
             [this](const QString& v) {
                 QAbstractButton::setText(v);
                 d->demo_caption.setText(v);
             });
    readStep(PropBag, keys::kForecolor, int32Value(keys::kForecolorDefault), vantrel::toInt32,
             [this](std::int32_t v) { d->demo_caption.setForeColour(v); });
    readStep(PropBag, keys::kBackcolor, int32Value(keys::kBackcolorDefault), vantrel::toInt32,
             [this](std::int32_t v) { d->demo_caption.setBackColour(v); });
    readStep(PropBag, keys::kToolbarMode, QString(keys::kFalseText), vantrel::toBoolean,
             [this](bool v) { d->ToolbarMode = v; });
    readStep(PropBag, keys::kSkinCords, QString(keys::kNoSliceNumbers), vantrel::toText,
             [this](const QString& v) {
                 d->Skin_Cords = v;
                 // The slices are parsed straight away, so skinSlices and Skin_Cords always
                 // describe the same numbers.
                 d->skinSlices = button::SkinSlices::read(v);
             });
    // The palette is set only after both colours have been read, and lastEnabled records the
    // enabled state just read.
    d->setColoursToPalette();
    d->lastEnabled = Enabled();
    d->applyingOwnChange = false;

    platform::skippingFailure([this] {
        // SetSkin runs only when a first state picture was read. With InControlCall true it
        // reports no changes and skips ResizenSave, because stored pictures are already at the
        // stored size.
        if (d->PicState1)
            SetSkin(d->PicState1, d->PicState2, d->PicState3, d->Skin_Cords, d->theme_file_no,
                    d->theme_no, true);
    });
    // ButtonPicture is never null at this point, so HasPicture reflects whether it holds any
    // picture data.
    d->HasPicture = d->ButtonPicture && !d->ButtonPicture->isEmpty();
    d->PropertiesRead = true;
}

// statePicture carries out any pending stretch before a picture is written, so pictures that were
// never drawn are saved at the current size.
void ctlButton::WriteProperties(vantrel::PropertyBag& PropBag)
{
    // The pictures and Skin_Cords saved are those of the current size, shown or not.
    d->handlePendingResize(size());
    PropBag.writeProperty(keys::kFont, font());
    PropBag.writeProperty(keys::kThemeFileNo, int16Value(d->theme_file_no),
                          int16Value(keys::kThemeNumberDefault));
    PropBag.writeProperty(keys::kThemeNo, int16Value(d->theme_no),
                          int16Value(keys::kThemeNumberDefault));
    PropBag.writeProperty(keys::kForecolor, int32Value(d->demo_caption.foreColour()),
                          int32Value(keys::kForecolorDefault));
    PropBag.writeProperty(keys::kBackcolor, int32Value(d->demo_caption.backColour()),
                          int32Value(keys::kBackcolorDefault));
    PropBag.writeProperty(keys::kCaption, text(), host().displayName(*this));
    // Enabled is written as -1 for true and 0 for false, with kFalseText given as its default.
    PropBag.writeProperty(keys::kEnabled, int32Value(Enabled() ? -1 : 0),
                          QString(keys::kFalseText));
    PropBag.writeProperty(keys::kToolbarMode, d->ToolbarMode);
    writePicture(PropBag, keys::kPicState1, d->statePicture(1));
    writePicture(PropBag, keys::kPicState2, d->statePicture(2));
    writePicture(PropBag, keys::kPicState3, d->statePicture(3));
    PropBag.writeProperty(keys::kSkinCords, d->Skin_Cords, QString(keys::kNoSliceNumbers));
    writePicture(PropBag, keys::kBtnPicture, d->HasPicture ? d->ButtonPicture : nullptr);
    // Redraws once the pending resize and the stretches above have changed the pictures.
    Draw(false, 0);
}
