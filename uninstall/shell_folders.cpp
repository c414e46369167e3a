#include "uninstall/shell_folders.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "common/path_canonical.h"
#include "common/path_checks.h"

namespace {
// The shell's folder ids run from 0 (the desktop) to below 0x40; ids without a folder on disk
// (the printers, the network) give no path.
constexpr int kFolderIdCount = 0x40;

std::string PathOfFolderId(int id) {
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, id, &items)) || items == nullptr) return "";
    char path[MAX_PATH] = "";
    if (!SHGetPathFromIDListA(items, path)) path[0] = '\0';
    CoTaskMemFree(items);
    return path;
}

std::string NarrowPath(const wchar_t* wide) {
    char path[MAX_PATH];
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, path, sizeof path, nullptr, &lossy);
    // A name the ANSI code page cannot hold is no path of ours either way.
    return length > 0 && !lossy ? path : "";
}

// Vista and later name folders that have no folder id (Downloads, Public, Saved Games, ...).
// Earlier releases have no known-folder manager, and the creation fails there.
void AddKnownFolders(std::vector<std::string>* paths) {
    HRESULT initialized = CoInitialize(nullptr);
    IKnownFolderManager* manager = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_KnownFolderManager, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IKnownFolderManager, reinterpret_cast<void**>(&manager)))) {
        KNOWNFOLDERID* ids = nullptr;
        UINT count = 0;
        if (SUCCEEDED(manager->GetFolderIds(&ids, &count)) && ids != nullptr) {
            for (UINT i = 0; i < count; ++i) {
                IKnownFolder* folder = nullptr;
                if (FAILED(manager->GetFolder(ids[i], &folder))) continue;
                wchar_t* wide = nullptr;
                // A shell folder that does not exist yet is still one: it is not looked for.
                if (SUCCEEDED(folder->GetPath(KF_FLAG_DONT_VERIFY, &wide)) && wide != nullptr) {
                    paths->push_back(NarrowPath(wide));
                    CoTaskMemFree(wide);
                }
                folder->Release();
            }
            CoTaskMemFree(ids);
        }
        manager->Release();
    }
    if (SUCCEEDED(initialized)) CoUninitialize();
}

std::string EnvironmentFolder(const char* name) {
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(name, path, sizeof path);
    return length > 0 && length < sizeof path ? path : "";
}
}  // namespace

std::vector<std::string> ShellFolders() {
    std::vector<std::string> paths;
    for (int id = 0; id < kFolderIdCount; ++id) paths.push_back(PathOfFolderId(id));
    AddKnownFolders(&paths);
    // A 32-bit program on 64-bit Windows sees the x86 Program Files under the folder ids; the
    // native ones are only named here. PUBLIC and ProgramData stand in where no manager exists.
    for (const char* name : {"ProgramW6432", "CommonProgramW6432", "PUBLIC", "ProgramData",
                             "ALLUSERSPROFILE", "USERPROFILE", "SystemRoot"})
        paths.push_back(EnvironmentFolder(name));
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length > 0 && length < sizeof temp) paths.push_back(temp);

    // Many ids name the same folder; each is made canonical once. Virtual folders ("::{...}")
    // are no place on disk.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        std::string canonical = CanonicalPath(path);
        if (!IsPlainAbsolutePath(canonical)) continue;
        if (canonical.back() != '\\') canonical += '\\';
        bool known = false;
        for (const std::string& folder : folders) known = known || IsSamePath(folder, canonical);
        if (!known) folders.push_back(canonical);
    }
    return folders;
}
