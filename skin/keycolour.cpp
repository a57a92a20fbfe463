/*
 * Picks a skin's transparent colour by comparing its top-left pixel against a fixed list of
 * candidates, falling back to magenta.
 */
#include "skin/keycolour_p.h"

#include <algorithm>
#include <array>

namespace basGeneral {
namespace {

using vantrel::rgbValue;

// In the order they are compared.
constexpr std::array kKeyCandidates{
    rgbValue(255, 149, 255), rgbValue(152, 152, 152), rgbValue(148, 34, 158),
    rgbValue(177, 184, 194), rgbValue(255, 0, 0),     rgbValue(0, 0, 0),
    rgbValue(255, 255, 255), rgbValue(255, 0, 255),
};
constexpr vantrel::ColourValue kFallbackKey = rgbValue(255, 0, 255);

} // namespace

vantrel::ColourValue GetKeyColor(const platform::PixelSurface& source)
{
    // Only this pixel is looked at; a corner colour that is not a candidate yields kFallbackKey,
    // whatever else the skin holds.
    const vantrel::ColourValue corner = source.pixel(0, 0);
    const bool candidate =
        std::find(kKeyCandidates.begin(), kKeyCandidates.end(), corner) != kKeyCandidates.end();
    return candidate ? corner : kFallbackKey;
}

} // namespace basGeneral
