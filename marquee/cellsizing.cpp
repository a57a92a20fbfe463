/*
 * Converts a width in twips to whole marquee cells.
 */
#include "marquee/cellsizing_p.h"

#include "marquee/glyphtable_p.h"
#include "platform/units_p.h"

#include <algorithm>
#include <cmath>

namespace marquee {

std::int16_t cellsForWidth(int widthTwips)
{
    constexpr double kFourPlaces = 10000.0;
    const double cells = double(widthTwips) / platform::kTwipsPerPixel / kCellWidth;
    // For example, 2400 twips gives 10.0000, so 10 cells, and 479 gives 1.9958, so 1 cell.
    const double whole = std::trunc(platform::roundHalfEven(cells * kFourPlaces) / kFourPlaces);
    return std::int16_t(std::clamp(whole, 0.0, double(kMaxCells)));
}

} // namespace marquee
