// Placeholder for the uninstaller: a later issue replaces it with the real
// removal. Until then it tells the user that removal is not available yet
// and ends with status 1, so nobody mistakes it for a finished removal.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, "Die Deinstallation ist in dieser Version noch nicht verf\xFCgbar.",
                "Fotoquill 32-bit Installation", MB_OK | MB_ICONINFORMATION);
    return 1;
}
