// Started by a link's ".htm" fallback in the tests: records the command line it
// was given in the file named by FQ_PROBE_OUT (written aside, then renamed, so a
// reader never sees half of it).
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char out[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("FQ_PROBE_OUT", out, sizeof out);
    if (length == 0 || length >= sizeof out) return 2;
    char part[MAX_PATH + 8];
    std::snprintf(part, sizeof part, "%s.part", out);
    std::FILE* file = std::fopen(part, "wb");
    if (file == nullptr) return 3;
    const char* commandLine = GetCommandLineA();
    std::fwrite(commandLine, 1, std::strlen(commandLine), file);
    std::fclose(file);
    return MoveFileExA(part, out, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
