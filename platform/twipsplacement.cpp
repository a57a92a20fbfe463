/*
 * Converts a placement in twips to pixels at the fixed 15 twips per pixel and sets the widget's
 * geometry.
 */
#include "platform/twipsplacement_p.h"

#include "platform/units_p.h"

#include <QWidget>

namespace platform {

void place(QWidget& control, const Placement& at)
{
    control.setGeometry(pixelsFromTwips(at.left), pixelsFromTwips(at.top),
                        pixelsFromTwips(at.width), pixelsFromTwips(at.height));
}

} // namespace platform
