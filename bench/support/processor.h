#pragma once

#include <QString>

namespace benchsupport {

// The processor's model name as the kernel reports it, for the figures' heading.
QString processorName();

} // namespace benchsupport
