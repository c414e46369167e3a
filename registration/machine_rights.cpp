#include "registration/machine_rights.h"

#include <windows.h>

#include <string>

#include "registration/registry_key.h"
#include "registration/registry_names.h"

namespace {
// The keys the registration writes; the extension keys and the folder verbs are
// children of "SOFTWARE\Classes", which is asked itself.
constexpr const char* kCheckedKeys[] = {
    "SOFTWARE\\Classes", kViewerClassKey, "SOFTWARE\\Classes\\Applications\\fqshow32.exe",
    kUninstallKey,       kProductKey,     kRegisteredApplicationsKey,
};

bool CanWrite(std::string path) {
    for (;;) {
        RegistryKey key;
        LONG result =
            key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_SET_VALUE | KEY_CREATE_SUB_KEY);
        if (result != ERROR_FILE_NOT_FOUND) return result == ERROR_SUCCESS;
        // A missing key is created below its nearest existing parent.
        std::string::size_type cut = path.rfind('\\');
        if (cut == std::string::npos) return false;
        path.erase(cut);
    }
}
}  // namespace

bool CanWriteMachineKeys() {
    for (const char* path : kCheckedKeys) {
        if (!CanWrite(path)) return false;
    }
    return true;
}
