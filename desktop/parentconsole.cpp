/*
 * On Windows, attaches the parent's console for any standard stream that leads nowhere and reopens
 * only those streams onto it, then puts both streams in binary mode.
 */
#include "desktop/parentconsole.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace desktop {
namespace {

bool leadsSomewhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void attachParentConsole()
{
    const bool outputLeads = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errorLeads = leadsSomewhere(STD_ERROR_HANDLE);
    // There is nothing to attach when both streams already lead somewhere, or when the parent has
    // no console.
    if ((outputLeads && errorLeads) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputLeads)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorLeads)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace

void useParentConsole()
{
    attachParentConsole();
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace desktop
