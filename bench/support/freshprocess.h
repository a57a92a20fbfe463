#pragma once

// Memory figures taken in a fresh process, so that nothing an earlier window left in the
// heap counts for or against what is measured: the benchmark runs itself again with
// arguments that make it measure once and print the figures for its parent.

#include <QStringList>

namespace benchsupport {

struct MemoryFigures {
    double heapBytes = 0;     // malloc's bytes in use, mmapped blocks included
    double residentBytes = 0; // resident set
};

// Runs this program with the arguments and reads the figures it prints with
// printForParent. Throws std::runtime_error when the run fails or prints none.
MemoryFigures memoryInFreshProcess(const QStringList& arguments);

// What the fresh process prints on its standard output for its parent.
void printForParent(const MemoryFigures& figures);

} // namespace benchsupport
