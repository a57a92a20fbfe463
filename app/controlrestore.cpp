/*
 * Brings controls back from a form's stored sets, matching each control to its set by object name.
 * A button is placed from all four stored values and reads its properties. A display is moved and
 * given its stored width, and then reads its properties. When no set matches, the control falls
 * back to InitProperties.
 */
#include "app/controlrestore.h"

#include <VantrelWidgets/ctlbutton.h>
#include <VantrelWidgets/display.h>
#include <VantrelWidgets/private/twipsplacement_p.h>
#include <VantrelWidgets/private/units_p.h>

namespace app {
namespace {

// Linear search, first match wins. The control's object name must be set before restoring, or it
// matches nothing and gets first-time values.
const platform::StoredControl* storedControl(const platform::StoredForm& storedSets,
                                             const QWidget& control)
{
    for (const platform::StoredControl& stored : storedSets.controls) {
        if (stored.name == control.objectName())
            return &stored;
    }
    return nullptr;
}

} // namespace

void restoreButton(ctlButton& button, const platform::StoredControl& stored)
{
    platform::place(button, {stored.left, stored.top, stored.width, stored.height});
    button.ReadProperties(stored.properties);
}

void restoreDisplay(marquee::Display& display, const platform::StoredControl& stored)
{
    // Only the position and width are applied; the stored height is not passed to the display.
    display.move(platform::pixelsFromTwips(stored.left), platform::pixelsFromTwips(stored.top));
    display.setWidthTwips(stored.width);
    display.ReadProperties(stored.properties);
}

void restoreButton(ctlButton& button, const platform::StoredForm& storedSets)
{
    if (const platform::StoredControl* stored = storedControl(storedSets, button))
        restoreButton(button, *stored);
    else
        button.InitProperties();
}

void restoreDisplay(marquee::Display& display, const platform::StoredForm& storedSets)
{
    if (const platform::StoredControl* stored = storedControl(storedSets, display))
        restoreDisplay(display, *stored);
    else
        display.InitProperties();
}

} // namespace app
