/*
 * Reads the process's CPU time, malloc's heap use and its resident set from the C library and
 * /proc, each as a double so that differences can be taken.
 */
#include "processusage.h"

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace benchsupport {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // statm counts pages, so 2000 resident pages of 4096 bytes give 8192000; an unreadable file
    // gives 0.
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

} // namespace benchsupport
