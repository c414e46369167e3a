#include "wizard/common_controls_version.h"

#include <windows.h>

#include <shlwapi.h>

#include "framework/common_controls.h"
#include "wizard/association_list_rules.h"

void QueryCommonControlsVersion(int* major, int* minor) {
    *major = 0;
    *minor = 0;
    // The version the wizard's controls come from.
    HMODULE module = CommonControlsModule();
    if (module == nullptr) return;
    // Looked up at run time: NT 4 and 95 without an Internet Explorer update lack both.
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof(info);
    if (getVersion != nullptr && SUCCEEDED(getVersion(&info))) {
        *major = static_cast<int>(info.dwMajorVersion);
        *minor = static_cast<int>(info.dwMinorVersion);
    } else if (GetProcAddress(module, "InitCommonControlsEx") != nullptr) {
        *major = 4;  // 4.70 came with Internet Explorer 3 and exports no DllGetVersion yet
        *minor = 70;
    } else {
        *major = 4;
        *minor = 0;
    }
}

bool ListCheckBoxesAvailable() {
    int major = 0;
    int minor = 0;
    QueryCommonControlsVersion(&major, &minor);
    return ListCheckBoxesSupported(major, minor);
}
