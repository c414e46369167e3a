#pragma once
// The setup often runs from a downloads folder, and the uninstaller's copy from a
// temporary one, with the highest rights a user has: DLLs planted beside them
// must never be loaded.

#include <windows.h>

// A function of a loaded module, typed; null when the module lacks it.
template <typename Function>
Function ProcAddress(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Restricts the search for DLLs loaded from now on to the system folder, as
// far as the running Windows release allows. Call before anything else.
void RestrictDllSearchToSystem();

// Loads a system DLL by its full path in the system folder, so no search happens at all.
HMODULE LoadSystemLibrary(const char* fileName);
