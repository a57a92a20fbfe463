/* Loaded into Wine's loader with LD_PRELOAD: maps one page at the address in
 * VANTREL_TAKE_PAGE (hexadecimal) before Wine sets up the address space, as the heap of
 * the loader does when the kernel happens to place it there. The first stage of the
 * loader only starts the second, which runs with WINELOADERNOEXEC set, and a page it
 * took would not outlive the exec. */
#define _GNU_SOURCE
#include <stdlib.h>
#include <sys/mman.h>

__attribute__((constructor)) static void take_page(void)
{
    const char* address = getenv("VANTREL_TAKE_PAGE");
    if (!address || !getenv("WINELOADERNOEXEC"))
        return;
    unsetenv("VANTREL_TAKE_PAGE");
    mmap((void*)strtoul(address, NULL, 16), 4096, PROT_READ | PROT_WRITE,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
}
