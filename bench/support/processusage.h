#pragma once

// What this process has used so far, for figures taken as differences around the work.

namespace benchsupport {

// CPU time of the process, all threads, user and system, in seconds.
double cpuSeconds();

// malloc's bytes in use, mmapped blocks included.
double heapInUse();

// The resident set, in bytes.
double residentBytes();

} // namespace benchsupport
