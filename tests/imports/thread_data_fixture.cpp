// A DLL with what the check must refuse in a DLL: thread-local data of its own and
// a thread-local storage callback beside the runtime's, placed where a compiler with
// native thread-local storage would put them.
#include <windows.h>

__attribute__((section(".tls$BBB"), used)) int g_perThread[4] = {1, 2, 3, 4};

namespace {
void NTAPI OnThread(PVOID, DWORD, PVOID) {}
}  // namespace

__attribute__((section(".CRT$XLB"), used)) PIMAGE_TLS_CALLBACK g_onThread = OnThread;

extern "C" __declspec(dllexport) int PerThreadFirst() { return g_perThread[0]; }
