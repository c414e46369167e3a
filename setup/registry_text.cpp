#include "setup/registry_text.h"

bool ReadRegistryText(HKEY root, const char* keyPath, const char* valueName, char* out, DWORD outSize) {
    if (outSize == 0) return false;
    out[0] = '\0';
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    // One byte is kept back so that a value stored without terminator still ends in one.
    DWORD size = outSize - 1;
    LONG status = RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        out[0] = '\0';
        return false;
    }
    out[size < outSize ? size : outSize - 1] = '\0';
    return true;
}
