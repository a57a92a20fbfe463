/*
 * Finds the folder of the binary holding this code by asking the system which loaded module
 * contains the address of kInsideTheLibrary: GetModuleHandleExW and GetModuleFileNameW on Windows,
 * and dladdr elsewhere.
 */
#include "platform/libraryfolder_p.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace platform {
namespace {

// An object of the library's own, whose address names the file it was loaded from.
const char kInsideTheLibrary = 0;

QString libraryFile()
{
#ifdef Q_OS_WIN
    HMODULE module = nullptr;
    // FROM_ADDRESS looks up the module that contains the address; UNCHANGED_REFCOUNT means the
    // handle needs no FreeLibrary.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&kInsideTheLibrary), &module))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length equal to MAX_PATH means the path was cut off, so it is treated like a failure.
    if (length == 0 || length == MAX_PATH)
        return {};
    return QString::fromWCharArray(path, int(length));
#else
    Dl_info info{};
    if (dladdr(&kInsideTheLibrary, &info) == 0 || !info.dli_fname)
        return {};
    return QFile::decodeName(info.dli_fname);
#endif
}

} // namespace

QString libraryFolder()
{
    const QString file = libraryFile();
    if (file.isEmpty())
        return {};
    // canonicalPath resolves links and gives an empty string if the file cannot be found.
    return QDir::cleanPath(QFileInfo(file).canonicalPath());
}

} // namespace platform
