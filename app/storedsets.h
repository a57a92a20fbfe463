#pragma once

#include <VantrelWidgets/private/formfile_p.h>

namespace app {

// The stored sets the main window's buttons and marquee come up with, read from the
// form file compiled into the program. An unreadable file gives a form without
// controls, so every control comes up as a newly placed one.
platform::StoredForm form1StoredSets();

} // namespace app
