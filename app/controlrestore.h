#pragma once

#include <VantrelWidgets/private/formfile_p.h>

class ctlButton;

namespace marquee {
class Display;
}

// Bringing a window's controls up from their stored sets, as a form is loaded.
namespace app {

// Places the button where its stored set says and restores it through its own reading.
void restoreButton(ctlButton& button, const platform::StoredControl& stored);
void restoreDisplay(marquee::Display& display, const platform::StoredControl& stored);

// The same from the set of the control's name in the form; without one the control
// takes its first-time values instead.
void restoreButton(ctlButton& button, const platform::StoredForm& storedSets);
void restoreDisplay(marquee::Display& display, const platform::StoredForm& storedSets);

} // namespace app
