// Stand-in for the viewer's separate slide-show program: it only says what
// it is, since the viewer that would start it is a stand-in as well.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, "Fotoquill Diashow 4.42\n\nDie Diashow wird aus Fotoquill gestartet.",
                "Fotoquill Diashow", MB_OK | MB_ICONINFORMATION);
    return 0;
}
