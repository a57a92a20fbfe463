#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>

// Where the controls' library itself lies, so that it finds what an installation put
// beside it wherever the installation's prefix is.
namespace platform {

// The folder of the file the library's code was loaded from: the shared library's own
// folder, or the program's where the library is linked into the program. Empty where
// the system cannot tell.
VANTRELWIDGETS_PRIVATE_EXPORT QString libraryFolder();

} // namespace platform
