#pragma once

/// \file
/// Placing a control at a position and size given in twips.

#include <VantrelWidgets/vantrelwidgets_export.h>

class QWidget;

namespace platform {

/// Where a control sits, in twips from the client area's top-left corner.
struct Placement {
    /// Left edge, twips.
    int left;
    /// Top edge, twips.
    int top;
    /// Width, twips.
    int width;
    /// Height, twips.
    int height;
};

/// Sets the control's geometry in whole pixels, each twips value rounded halves to even.
VANTRELWIDGETS_PRIVATE_EXPORT void place(QWidget& control, const Placement& at);

} // namespace platform
