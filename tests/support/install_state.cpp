#include "tests/support/install_state.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tests/support/link_reader.h"
#include "tests/support/prefix_files.h"

namespace {
struct Root {
    HKEY key;
    const char* name;
    const char* path;
};

// Where RunRegistration writes (HKCR is the machine's classes under Wine).
const Root kRoots[] = {
    {HKEY_LOCAL_MACHINE, "HKLM", "SOFTWARE\\Classes"},
    {HKEY_LOCAL_MACHINE, "HKLM", "SOFTWARE\\Fotoquill"},
    {HKEY_LOCAL_MACHINE, "HKLM", "SOFTWARE\\RegisteredApplications"},
    {HKEY_LOCAL_MACHINE, "HKLM", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {HKEY_CURRENT_USER, "HKCU", "Software\\Classes"},
    {HKEY_CURRENT_USER, "HKCU", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts"},
};

// Component classes and type libraries are large and never ours: skipped for speed.
bool Skipped(const std::string& path) {
    for (const char* heavy : {"SOFTWARE\\Classes\\CLSID", "SOFTWARE\\Classes\\Interface",
                              "SOFTWARE\\Classes\\TypeLib", "SOFTWARE\\Classes\\Wow6432Node"}) {
        if (path == heavy) return true;
    }
    return false;
}

void CaptureKey(HKEY root, const std::string& rootName, const std::string& path,
                InstallState& state) {
    if (Skipped(path)) return;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    std::string name = rootName + "\\" + path;
    state[name] = {kKeyEntry, ""};
    for (DWORD index = 0;; ++index) {
        char valueName[16384];
        DWORD nameSize = sizeof valueName;
        DWORD type = 0;
        BYTE data[8192];
        DWORD dataSize = sizeof data;
        LONG result =
            RegEnumValueA(key, index, valueName, &nameSize, nullptr, &type, data, &dataSize);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS) continue;
        state[name + " : " + valueName] = {type,
                                           std::string(reinterpret_cast<char*>(data), dataSize)};
    }
    for (DWORD index = 0;; ++index) {
        char subkey[1024];
        DWORD size = sizeof subkey;
        if (RegEnumKeyExA(key, index, subkey, &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        CaptureKey(root, rootName, path + "\\" + subkey, state);
    }
    RegCloseKey(key);
}

std::string FileSummary(const std::string& path) {
    if (path.size() > 4 && _stricmp(path.c_str() + path.size() - 4, ".lnk") == 0) {
        // Link files hold the target's file times; what the link does is what counts.
        LinkInfo link = ReadLink(path);
        return "link " + link.target + " | " + link.arguments + " | " + link.iconPath + "," +
               std::to_string(link.iconIndex) + " | " + link.description;
    }
    std::string bytes = ReadWholeFile(path);
    unsigned long sum = 2166136261u;
    for (unsigned char c : bytes) sum = (sum ^ c) * 16777619u;
    return std::to_string(bytes.size()) + " bytes, sum " + std::to_string(sum);
}

void CaptureFolder(const std::string& folder, InstallState& state) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    state[folder] = {kFolderEntry, ""};
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        std::string child = folder + "\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CaptureFolder(child, state);
        } else {
            state[child] = {kFileEntry, FileSummary(child)};
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

std::string Shown(const StateEntry& entry) {
    if (entry.type == REG_SZ || entry.type == REG_EXPAND_SZ) return std::string(entry.data.c_str());
    if (entry.type == REG_DWORD && entry.data.size() == 4) {
        DWORD number = 0;
        std::memcpy(&number, entry.data.data(), 4);
        return "dword " + std::to_string(number);
    }
    if (entry.type >= kKeyEntry) return entry.data;
    std::string hex = "type " + std::to_string(entry.type) + ":";
    for (unsigned char c : entry.data) {
        char byte[4];
        snprintf(byte, sizeof byte, " %02x", c);
        hex += byte;
    }
    return hex;
}

// Splits "HKLM\path : name" into the root, the key path and the value name.
bool SplitRegistryName(const std::string& name, HKEY& root, std::string& path, std::string* value) {
    std::size_t rootEnd = name.find('\\');
    if (rootEnd == std::string::npos) return false;
    std::string rootName = name.substr(0, rootEnd);
    if (rootName != "HKLM" && rootName != "HKCU") return false;
    root = rootName == "HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::size_t separator = name.find(" : ");
    path = name.substr(
        rootEnd + 1, separator == std::string::npos ? std::string::npos : separator - rootEnd - 1);
    if (value != nullptr && separator != std::string::npos) *value = name.substr(separator + 3);
    return true;
}
}  // namespace

InstallState CaptureInstallState(const std::vector<std::string>& folders) {
    InstallState state;
    for (const Root& root : kRoots) CaptureKey(root.key, root.name, root.path, state);
    for (const std::string& folder : folders) CaptureFolder(folder, state);
    return state;
}

std::vector<std::string> StateChanges(const InstallState& before, const InstallState& after) {
    std::vector<std::string> changes;
    for (const auto& [name, entry] : after) {
        auto old = before.find(name);
        if (old == before.end()) {
            changes.push_back("added " + name + " = " + Shown(entry));
        } else if (old->second.type != entry.type || old->second.data != entry.data) {
            changes.push_back("changed " + name + " = " + Shown(entry) + " (was " +
                              Shown(old->second) + ")");
        }
    }
    for (const auto& [name, entry] : before) {
        if (after.count(name) == 0) changes.push_back("removed " + name + " = " + Shown(entry));
    }
    std::sort(changes.begin(), changes.end());
    return changes;
}

void RestoreInstallState(const InstallState& before, const InstallState& after) {
    // Deepest first, so that a folder or key is empty of our entries when it goes.
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        const auto& [name, entry] = *it;
        if (before.count(name) != 0) continue;
        HKEY root = nullptr;
        std::string path;
        std::string value;
        if (entry.type == kFileEntry) {
            SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(name.c_str());
        } else if (entry.type == kFolderEntry) {
            RemoveTree(name);
        } else if (SplitRegistryName(name, root, path,
                                     entry.type == kKeyEntry ? nullptr : &value)) {
            if (entry.type == kKeyEntry) {
                RegDeleteTreeA(root, path.c_str());
                RegDeleteKeyA(root, path.c_str());
            } else {
                HKEY key = nullptr;
                if (RegOpenKeyExA(root, path.c_str(), 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
                    RegDeleteValueA(key, value.c_str());
                    RegCloseKey(key);
                }
            }
        }
    }
    for (const auto& [name, entry] : before) {
        auto now = after.find(name);
        if (now != after.end() && now->second.type == entry.type && now->second.data == entry.data)
            continue;
        HKEY root = nullptr;
        std::string path;
        std::string value;
        if (entry.type >= kKeyEntry || !SplitRegistryName(name, root, path, &value)) continue;
        HKEY key = nullptr;
        if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS) {
            RegSetValueExA(key, value.c_str(), 0, entry.type,
                           reinterpret_cast<const BYTE*>(entry.data.data()),
                           static_cast<DWORD>(entry.data.size()));
            RegCloseKey(key);
        }
    }
}

std::vector<std::string> LinkAndSettingsFolders() {
    std::vector<std::string> folders;
    for (int which : {CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_PROGRAMS,
                      CSIDL_COMMON_PROGRAMS, CSIDL_APPDATA}) {
        char folder[MAX_PATH] = "";
        if (!SHGetSpecialFolderPathA(nullptr, folder, which, FALSE)) continue;
        folders.push_back(which == CSIDL_APPDATA ? std::string(folder) + "\\Fotoquill" : folder);
    }
    return folders;
}
