#pragma once
// advapi32 functions that Windows 95, 98 and Me lack (tokens, access lists, the
// random generator), looked up at run time so that the programs still start there.
#include <windows.h>

// The function, typed; null where this release's advapi32 lacks it.
template <typename Function>
Function AdvapiFunction(const char* name) {
    HMODULE module = GetModuleHandleA("advapi32.dll");
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
