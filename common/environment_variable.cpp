#include "common/environment_variable.h"

#include <windows.h>

#include "common/path_text.h"

bool LookUpEnvironment(const std::string& name, std::string& value) {
    char buffer[kFolderTextSize];
    DWORD length = GetEnvironmentVariableA(name.c_str(), buffer, sizeof buffer);
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
    if (length >= sizeof buffer) {
        std::string whole(length, '\0');
        DWORD again = GetEnvironmentVariableA(name.c_str(), &whole[0], length);
        if (again == 0 || again >= length) return false;
        whole.resize(again);
        value = whole;
        return true;
    }
    value.assign(buffer, length);
    return true;
}
