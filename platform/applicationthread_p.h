#pragma once

#include <functional>

namespace platform {

// Runs the work at once on the application object's thread, or posts it there from any
// other: a plugin may load the library on a thread of its own (QML loads its modules so),
// and the library's start-up work parents objects to the application and installs its
// catalogue, which only the application's thread may do.
void runOnApplicationThread(const std::function<void()>& work);

} // namespace platform
