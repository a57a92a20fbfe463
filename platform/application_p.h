#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>

// The application's title and folder.
namespace platform {

// The title every message box and stored setting of the program is filed under.
QString applicationTitle();

// The folder of the running executable, without a trailing separator.
VANTRELWIDGETS_PRIVATE_EXPORT QString applicationFolder();

} // namespace platform
