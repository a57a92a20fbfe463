// Installing a skin and rebuilding the state pictures at the button's size.
#include "button/buttonhost.h"
#include "button/ctlbutton.h"
#include "button/ctlbutton_p.h"
#include "button/sharedstretches_p.h"
#include "button/skincords_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/busyguard_p.h"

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

void ctlButton::SetSkin(const vantrel::PicturePtr& stdState1, const vantrel::PicturePtr& stdState2,
                        const vantrel::PicturePtr& stdState3, const QString& Cords,
                        std::int16_t File, std::int16_t Selection, bool InControlCall)
{
    const QString cords = Cords;
    const button::SkinSlices slices = button::SkinSlices::read(cords);
    const ctlButtonPrivate::StatePictures given{stdState1, stdState2, stdState3};
    if (stdState1) {
        if (const QString fault = button::skinFault(cords, slices, given, maximumFaceSize());
            !fault.isEmpty()) {
            d->raiseError(vantrel::kErrInvalidPropertyValue, fault);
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
        d->setStatePicture(1, stdState1);
        d->setStatePicture(2, stdState2);
        d->setStatePicture(3, stdState3);
        d->unstretched = {given, slices};
        d->skinFollowsSize = d->skinFollowsSize || !InControlCall;
        if (!InControlCall) {
            d->reportChanged(QStringLiteral("PicState1"));
            d->reportChanged(QStringLiteral("PicState2"));
            d->reportChanged(QStringLiteral("PicState3"));
            d->reportChanged(QStringLiteral("Skin_Cords"));
        }
        d->Skin_Cords = cords;
        d->skinSlices = slices;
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
    ctlButtonPrivate::Rebuild rebuilt;
    button::SkinSlices slices;
    {
        basGeneral::BusyScope busy(basGeneral::SubBusy);
        if (d->hasSkin()) {
            try {
                slices = d->skinSlices.resizedTo(float(d->widthTwips()), float(d->heightTwips()));
                rebuilt = d->rebuild(slices);
            } catch (const vantrel::RuntimeError& error) {
                d->raiseError(error.number(), error.description());
            } catch (const std::bad_alloc&) {
                d->raiseError(vantrel::kErrOutOfMemory,
                              vantrel::describeError(vantrel::kErrOutOfMemory));
            }
        }
    }
    if (rebuilt.done) {
        d->Skin_Cords = button::skinCordsText(slices);
        d->skinSlices = slices;
        d->commitRebuild(rebuilt);
        for (std::size_t i = 0; Save && i < rebuilt.stretches.size(); ++i)
            if (rebuilt.stretches[i])
                d->reportChanged(QStringLiteral("PicState%1").arg(i + 1));
    }
    Draw(false, 0);
}

// The skin's transparent parts leave the background colour in the stretched picture, so
// the button's background colour becomes part of each state picture. Each state is
// stretched from the skin as it was installed; a skin read from a stored set counts as
// installed as it was read.
ctlButtonPrivate::Rebuild ctlButtonPrivate::rebuild(const button::SkinSlices& slices)
{
    const button::SkinSlice built = slices.forState(1);
    const QSize pixels{platform::pixelsFromTwips(built.width),
                       platform::pixelsFromTwips(built.height)};
    const QSize largest = ctlButton::maximumFaceSize();
    if (pixels.width() > largest.width() || pixels.height() > largest.height())
        throw vantrel::RuntimeError(
            vantrel::kErrOverflow,
            ctlButton::tr(
                "A face of %1 × %2 pixels is larger than the largest a button builds, %3 × %4")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(largest.width())
                .arg(largest.height()));
    const StatePictures& sources =
        unstretched.present() ? unstretched.pictures
                              : StatePictures{statePicture(1), statePicture(2), statePicture(3)};
    Rebuild rebuilt;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // A style without this state's picture keeps showing the background in that
        // state; there is nothing to stretch.
        if (!sources[i])
            continue;
        // Slice numbers out of range fail the whole rebuild now, not the later stretch.
        rebuilt.stretches[i] =
            PendingStretch{sources[i], slices.forState(int(i) + 1), demo_caption.backColour()};
    }
    if (q.isVisible() && rebuilt.stretches[0])
        rebuilt.normal = stretched(*rebuilt.stretches[0]);
    rebuilt.done = rebuilt.normal || rebuilt.stretches[0];
    return rebuilt;
}

void ctlButtonPrivate::commitRebuild(const Rebuild& rebuilt)
{
    setStatePicture(1, rebuilt.normal);
    setStatePicture(2, nullptr);
    setStatePicture(3, nullptr);
    pendingStretches = rebuilt.stretches;
    if (rebuilt.normal)
        pendingStretches[0].reset();
}

// Buttons of one style at one size share the stretched picture (button::sharedStretch).
vantrel::PicturePtr ctlButtonPrivate::stretched(const PendingStretch& stretch)
{
    return button::sharedStretch(stretch.source, stretch.slice, stretch.background);
}

vantrel::PicturePtr& ctlButtonPrivate::statePictureSlot(int state)
{
    return state == 1 ? PicState1 : (state == 2 ? PicState2 : PicState3);
}

void ctlButtonPrivate::setStatePicture(int state, vantrel::PicturePtr picture)
{
    statePictureSlot(state) = std::move(picture);
    pendingStretches[std::size_t(state - 1)].reset();
}

// A stretch that fails raises its error and leaves the state without a picture, so that
// it shows the background colour.
const vantrel::PicturePtr& ctlButtonPrivate::statePicture(int state)
{
    std::optional<PendingStretch>& pending = pendingStretches[std::size_t(state - 1)];
    if (pending) {
        try {
            basGeneral::BusyScope busy(basGeneral::SubBusy);
            statePictureSlot(state) = stretched(*pending);
        } catch (const vantrel::RuntimeError& error) {
            raiseError(error.number(), error.description());
        } catch (const std::bad_alloc&) {
            raiseError(vantrel::kErrOutOfMemory, vantrel::describeError(vantrel::kErrOutOfMemory));
        }
        pending.reset();
    }
    return statePictureSlot(state);
}
