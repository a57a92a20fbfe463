/*
 * Converts HIMETRIC to twips with an overflow check, and pixels to HIMETRIC at 96 dpi.
 */
#include "platform/units_p.h"

#include "platform/runtimeerror.h"

#include <limits>

namespace platform {

std::int32_t twipsFromHimetric(std::int32_t himetric)
{
    const std::int64_t product = std::int64_t{himetric} * 567;
    if (product > std::numeric_limits<std::int32_t>::max() ||
        product < std::numeric_limits<std::int32_t>::min())
        throw vantrel::RuntimeError(vantrel::kErrOverflow);
    // Division truncates toward zero: 1000 gives 567 twips, and -1 gives 0.
    return static_cast<std::int32_t>(product / 1000);
}

std::int32_t himetricFromPixels(int pixels)
{
    // One pixel gives 2540 / 96 = 26.46, which rounds to 26.
    return static_cast<std::int32_t>(roundHalfEven(double(pixels) * kHimetricPerInch / kScreenDpi));
}

} // namespace platform
