#pragma once

#include <VantrelWidgets/vantrelwidgets_export.h>

/// \file
/// The screen's twips per pixel, horizontally and vertically: 15 at 96 dots per inch.
/// The skin stretch measures the screen; tests set other values.
namespace platform {

/// The screen's horizontal twips per pixel: 1440 divided by its logical dots per inch,
/// rounded; 15 when there is no screen.
VANTRELWIDGETS_PRIVATE_EXPORT int twipsPerPixelX();
/// The screen's vertical twips per pixel, measured as twipsPerPixelX is.
VANTRELWIDGETS_PRIVATE_EXPORT int twipsPerPixelY();

/// Overrides the measured values until reset with (0, 0).
VANTRELWIDGETS_PRIVATE_EXPORT void setTwipsPerPixel(int x, int y);

} // namespace platform
