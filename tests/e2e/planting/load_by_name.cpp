// The control: an ordinary program that loads DLLs by name, without any
// hardening, from its own folder. Arguments: the DLL names.
#include <windows.h>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) LoadLibraryA(argv[i]);
    return 0;
}
