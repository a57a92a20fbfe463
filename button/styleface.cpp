/*
 * Builds the stretched picture for one state of a theme style at a pixel size, and returns an
 * error number and description instead of raising. The checks run in order: the style's own lookup
 * error, the state number, the face size against the largest face, and then the installed slice
 * text. Only after all of them pass are the slices resized to the requested size and the picture
 * asked of sharedStretch.
 */
#include "button/ctlbutton.h"
#include "button/sharedstretches_p.h"
#include "button/skincords_p.h"
#include "button/styleface_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"

#include <new>

namespace button {

StyleFace styleFace(const ThemeStyle& style, int state, QSize pixels,
                    vantrel::ColourValue background)
{
    if (!style.found())
        return {nullptr, style.error, style.description};
    // The state is checked here because forState and the picture index below assume 1 to 3.
    if (state < 1 || state > 3)
        return {nullptr, vantrel::kErrInvalidPropertyValue,
                QStringLiteral("No face state %1").arg(state)};
    const QSize largest = ctlButton::maximumFaceSize();
    if (pixels.width() > largest.width() || pixels.height() > largest.height())
        return {nullptr, vantrel::kErrOverflow,
                QStringLiteral("A face of %1 × %2 pixels is larger than the largest one built")
                    .arg(pixels.width())
                    .arg(pixels.height())};
    // Only the corners of the installed text carry over; resizedTo replaces its size with the
    // requested one.
    const SkinSlices installed = SkinSlices::read(style.cords);
    if (const QString fault = skinFault(style.cords, installed, style.pictures, largest);
        !fault.isEmpty())
        return {nullptr, vantrel::kErrInvalidPropertyValue, fault};
    try {
        // The pixel size is converted to twips before it is narrowed to float; a zero height here
        // gives the fallback size.
        const SkinSlices slices =
            installed.resizedTo(float(pixels.width() * platform::kTwipsPerPixel),
                                float(pixels.height() * platform::kTwipsPerPixel));
        return {sharedStretch(style.pictures[std::size_t(state - 1)], slices.forState(state),
                              background),
                0,
                {}};
    } catch (const vantrel::RuntimeError& error) {
        // Overflow from resizedTo or forState, and the stretch's own errors, come back as their
        // number and text.
        return {nullptr, error.number(), error.description()};
    } catch (const std::bad_alloc&) {
        return {nullptr, vantrel::kErrOutOfMemory,
                vantrel::describeError(vantrel::kErrOutOfMemory)};
    }
}

} // namespace button
