// A program that imports what the import check must refuse: a Vista function, a
// function that the 95/98/Me line lacks, and (by its link flags) a subsystem
// version of 6.0.
#include <windows.h>

int main() {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    BOOL entered = TryEnterCriticalSection(&section);
    if (entered) LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);
    return GetTickCount64() == 0 ? 1 : 0;
}
