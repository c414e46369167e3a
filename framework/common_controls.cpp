#include "framework/common_controls.h"

#include <commctrl.h>

namespace {
// Looked up at run time: a static import would keep our programs from starting
// where common controls are older than 4.70.
using InitCommonControlsExFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

InitCommonControlsExFn ExtendedInit(HMODULE commonControls) {
    if (commonControls == nullptr) return nullptr;
    return reinterpret_cast<InitCommonControlsExFn>(
        reinterpret_cast<void*>(GetProcAddress(commonControls, "InitCommonControlsEx")));
}
}  // namespace

int RegisterCommonControlClasses(HMODULE commonControls) {
    InitCommonControlsExFn initEx = ExtendedInit(commonControls);
    if (initEx != nullptr) {
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
        if (initEx(&controls)) return 1;
    }
    InitCommonControls();
    return 0;
}
