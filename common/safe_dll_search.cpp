#include "common/safe_dll_search.h"

#include <windows.h>

#include "common/bounded_text.h"

namespace {
// Looked up at run time: a static import would keep the setup from starting
// on releases without these functions.
using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
using SetDllDirectoryFn = BOOL(WINAPI*)(LPCSTR);
using SetSearchPathModeFn = BOOL(WINAPI*)(DWORD);

constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
constexpr DWORD kSafeSearchPermanent =
    0x00008001;  // BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | PERMANENT

// Asked here rather than through the release tests of registration/, which the floor
// must not include.
bool IsVista() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return false;
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion == 6 &&
           info.dwMinorVersion == 0;
}
}  // namespace

void RestrictDllSearchToSystem() {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    if (kernel == nullptr) return;
    auto setDefault = ProcAddress<SetDefaultDllDirectoriesFn>(kernel, "SetDefaultDllDirectories");
    // On Vista the restriction keeps the shell-link object from being created,
    // so there the setup relies on the fallback and on loading by full path.
    if (setDefault != nullptr && !IsVista() && setDefault(kSearchSystem32)) return;

    // Older releases: no current directory in the search, safe search mode for
    // what remains, and our own dynamic loads by full path (LoadSystemLibrary).
    auto setDllDirectory = ProcAddress<SetDllDirectoryFn>(kernel, "SetDllDirectoryA");
    if (setDllDirectory != nullptr) setDllDirectory("");
    auto setSearchPathMode = ProcAddress<SetSearchPathModeFn>(kernel, "SetSearchPathMode");
    if (setSearchPathMode != nullptr) setSearchPathMode(kSafeSearchPermanent);
}

HMODULE LoadSystemLibrary(const char* fileName) {
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, sizeof path);
    if (length == 0 || length >= sizeof path) return nullptr;
    if (!AppendText(path, "\\") || !AppendText(path, fileName)) return nullptr;
    return LoadLibraryA(path);
}
