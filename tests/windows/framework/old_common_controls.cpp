// Stands for common controls older than 4.70: InitCommonControls without the
// extended function. It counts its calls so that a test can see the fallback taken.
#include <windows.h>

namespace {
LONG g_calls = 0;
}

extern "C" __declspec(dllexport) void WINAPI InitCommonControls() {
    InterlockedIncrement(&g_calls);
}

extern "C" __declspec(dllexport) LONG WINAPI InitCommonControlsCalls() {
    return g_calls;
}
