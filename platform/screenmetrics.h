#pragma once

#include <VantrelWidgets/vantrelwidgets_export.h>

/// The screen's twips per pixel, horizontally and vertically: 15 at 96 dots per inch.
/// The skin stretch measures the screen; tests set other values.
namespace platform {

VANTRELWIDGETS_EXPORT int twipsPerPixelX();
VANTRELWIDGETS_EXPORT int twipsPerPixelY();

/// Overrides the measured values until reset with (0, 0).
VANTRELWIDGETS_EXPORT void setTwipsPerPixel(int x, int y);

} // namespace platform
