#pragma once

/// \file
/// Substitutes for the Windows font families the controls were designed with.

#include <VantrelWidgets/vantrelwidgets_export.h>

namespace platform {

/// Maps the Windows font families the window and its controls were designed with to
/// families Debian ships, so that the designed names can be used as they are.
VANTRELWIDGETS_PRIVATE_EXPORT void installFontSubstitutes();

} // namespace platform
