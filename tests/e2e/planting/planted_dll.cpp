// A DLL planted beside the setup under the name of a system DLL. If any
// process loads it, it leaves a mark file named after itself in C:\planted.
#include <windows.h>

#include <cstdio>
#include <cstring>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char path[MAX_PATH] = "";
    GetModuleFileNameA(instance, path, sizeof path);
    const char* name = std::strrchr(path, '\\');
    name = name != nullptr ? name + 1 : path;
    char mark[MAX_PATH];
    std::snprintf(mark, sizeof mark, "C:\\planted\\%s.loaded", name);
    CreateDirectoryA("C:\\planted", nullptr);
    HANDLE file = CreateFileA(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return TRUE;
}
