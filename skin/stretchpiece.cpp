/*
 * Scales one skin piece: without smoothing it hands both rectangles to the keyed copy unchanged;
 * with smoothing it narrows every coordinate to 16 bits and passes them to the bilinear stretch.
 */
#include "skin/stretchpiece_p.h"

#include "platform/runtimeerror.h"
#include "platform/transparentcopy_p.h"
#include "skin/smoothstretch_p.h"

#include <cstdint>
#include <limits>

namespace basGeneral {
namespace {

// Narrows with a range check instead of wrapping: 40000 throws the overflow error rather than
// becoming −25536.
std::int16_t toInt16(std::int32_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw vantrel::RuntimeError(vantrel::kErrOverflow);
    return static_cast<std::int16_t>(value);
}

} // namespace

void StretchPiece(platform::PixelSurface& destination, const platform::PixelRect& destinationRect,
                  const platform::PixelSurface& source, const platform::PixelRect& sourceRect,
                  vantrel::ColourValue keyColour, bool smooth)
{
    // The keyed copy takes the rectangles as they are, so large coordinates raise no overflow
    // here.
    if (!smooth) {
        platform::transparentCopy(destination.bitmap(), destinationRect, source.bitmap(),
                                  sourceRect, keyColour);
        return;
    }
    // All eight values are converted before the stretch runs, so an overflowing one throws before
    // SubBusy is set or any pixel is drawn.
    const std::int16_t sourceX = toInt16(sourceRect.x);
    const std::int16_t sourceY = toInt16(sourceRect.y);
    const std::int16_t sourceWidth = toInt16(sourceRect.width);
    const std::int16_t sourceHeight = toInt16(sourceRect.height);
    const std::int16_t destinationWidth = toInt16(destinationRect.width);
    const std::int16_t destinationHeight = toInt16(destinationRect.height);
    const std::int16_t destinationX = toInt16(destinationRect.x);
    const std::int16_t destinationY = toInt16(destinationRect.y);
    SmoothStretch(source, sourceX, sourceY, sourceWidth, sourceHeight, destinationWidth,
                  destinationHeight, destinationX, destinationY, destination);
}

} // namespace basGeneral
