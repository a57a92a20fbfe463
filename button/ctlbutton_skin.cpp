// Installing a skin and rebuilding the state pictures at the button's size.
#include "button/buttonhost.h"
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/skincords_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/busyguard_p.h"
#include "skin/stretchskin_p.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <new>

namespace {

constexpr int kSmallestLargestFaceSide = 4096; // pixels

} // namespace

QSize ctlButton::maximumFaceSize()
{
    QSize desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop = desktop.expandedTo(screen->virtualSize());
    return (desktop * 2).expandedTo({kSmallestLargestFaceSide, kSmallestLargestFaceSide});
}

void ctlButton::SetSkin(const platform::PicturePtr& stdState1,
                        const platform::PicturePtr& stdState2,
                        const platform::PicturePtr& stdState3, const QString& Cords,
                        std::int16_t File, std::int16_t Selection, bool InControlCall)
{
    const QString cords = Cords;
    const ctlButton::StatePictures given{stdState1, stdState2, stdState3};
    if (stdState1) {
        if (const QString fault = button::skinFault(cords, given, maximumFaceSize());
            !fault.isEmpty()) {
            d->raiseError(platform::kErrInvalidPropertyValue, fault);
            return;
        }
    }
    const QPointer<ctlButton> alive(this);
    if (!d->waitForOtherSkinOperation("SetSkin"))
        return;
    {
        basGeneral::BusyScope busy(basGeneral::SubBusy);
        if (!stdState1)
            return;
        d->theme_file_no = File;
        d->theme_no = Selection;
        // The style's own pictures, shared with whoever handed them over; the rebuild
        // below replaces them with stretched copies. They are kept as given, and every
        // later rebuild stretches from them.
        d->PicState1 = stdState1;
        d->PicState2 = stdState2;
        d->PicState3 = stdState3;
        d->unstretched = {given, cords};
        d->skinFollowsSize = d->skinFollowsSize || !InControlCall;
        if (!InControlCall) {
            reportChanged(QStringLiteral("PicState1"));
            reportChanged(QStringLiteral("PicState2"));
            reportChanged(QStringLiteral("PicState3"));
            reportChanged(QStringLiteral("Skin_Cords"));
        }
        d->Skin_Cords = cords;
    }
    // Pictures read from a stored set are already at the stored size.
    if (!InControlCall)
        ResizenSave(true);
    if (alive)
        Draw(false, 0);
    if (alive)
        updateGeometry();
}

void ctlButton::ResizenSave(bool Save)
{
    if (!d->waitForOtherSkinOperation("Resizensave"))
        return;
    StatePictures rebuilt;
    QString cords;
    {
        basGeneral::BusyScope busy(basGeneral::SubBusy);
        if (d->PicState1) {
            try {
                cords = button::resizedSkinCords(d->Skin_Cords, float(widthTwips()),
                                                 float(heightTwips()));
                rebuilt = rebuildStatePictures(cords);
            } catch (const platform::RuntimeError& error) {
                d->raiseError(error.number(), error.description());
            } catch (const std::bad_alloc&) {
                d->raiseError(platform::kErrOutOfMemory,
                              platform::describeError(platform::kErrOutOfMemory));
            }
        }
    }
    if (rebuilt[0]) {
        d->Skin_Cords = cords;
        d->PicState1 = rebuilt[0];
        d->PicState2 = rebuilt[1];
        d->PicState3 = rebuilt[2];
        for (std::size_t i = 0; Save && i < rebuilt.size(); ++i)
            if (rebuilt[i])
                reportChanged(QStringLiteral("PicState%1").arg(i + 1));
    }
    Draw(false, 0);
}

// The skin's transparent parts leave the surface's background colour in the snapshot,
// so the button's background colour becomes part of each state picture. Each state is
// stretched from the skin as it was installed; a skin read from a stored set counts as
// installed as it was read.
ctlButton::StatePictures ctlButton::rebuildStatePictures(const QString& cords)
{
    const button::SkinSlice built = button::sliceForState(cords, 1);
    const QSize pixels{platform::pixelsFromTwips(built.width),
                       platform::pixelsFromTwips(built.height)};
    const QSize largest = maximumFaceSize();
    if (pixels.width() > largest.width() || pixels.height() > largest.height())
        throw platform::RuntimeError(
            platform::kErrOverflow,
            tr("A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(largest.width())
                .arg(largest.height()));
    const StatePictures shown{d->PicState1, d->PicState2, d->PicState3};
    const StatePictures& sources = d->unstretched.present() ? d->unstretched.pictures : shown;
    d->surface.setBackColour(d->demo_caption.backColour());
    d->surface.setSize(pixels);
    d->surface.setPicture(nullptr);
    StatePictures rebuilt;
    for (int state = 1; state <= 3; ++state) {
        const platform::PicturePtr& source = sources[std::size_t(state - 1)];
        // A style without this state's picture keeps showing the background in that
        // state; there is nothing to stretch.
        if (!source)
            continue;
        button::SkinSlice slice = button::sliceForState(cords, state);
        basGeneral::StretchSkin(source, d->surface.image(), slice.cornerWidth, slice.cornerHeight,
                                slice.width, slice.height, true, platform::kButtonFace);
        rebuilt[std::size_t(state - 1)] = d->surface.snapshot();
        d->surface.clear();
    }
    return rebuilt;
}
