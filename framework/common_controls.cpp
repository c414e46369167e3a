#include "framework/common_controls.h"

#include <commctrl.h>

namespace {
using InitCommonControlsExFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
using InitCommonControlsFn = void(WINAPI*)();

FARPROC Lookup(HMODULE module, const char* name) {
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}
}  // namespace

HMODULE CommonControlsModule() {
    // Kept loaded for the program's life: windows of its classes may exist until the end.
    static HMODULE module = LoadLibraryA("comctl32.dll");
    return module;
}

int RegisterCommonControlClasses(HMODULE commonControls) {
    auto initEx = reinterpret_cast<InitCommonControlsExFn>(
        reinterpret_cast<void*>(Lookup(commonControls, "InitCommonControlsEx")));
    if (initEx != nullptr) {
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
        if (initEx(&controls)) return 1;
    }
    auto init = reinterpret_cast<InitCommonControlsFn>(
        reinterpret_cast<void*>(Lookup(commonControls, "InitCommonControls")));
    if (init != nullptr) init();
    return 0;
}
