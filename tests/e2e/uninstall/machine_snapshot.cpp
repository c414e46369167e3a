#include "tests/e2e/uninstall/machine_snapshot.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>

namespace {
std::string Lower(std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return text;
}

std::string ValueText(DWORD type, const std::vector<BYTE>& data, DWORD size) {
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::string text(reinterpret_cast<const char*>(data.data()), size);
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return (type == REG_SZ ? "sz:" : "expand:") + text;
    }
    char piece[4];
    std::string hex = "type" + std::to_string(type) + ":";
    for (DWORD i = 0; i < size; ++i) {
        std::snprintf(piece, sizeof piece, "%02x", data[i]);
        hex += piece;
    }
    return hex;
}

void DumpKey(HKEY root, const std::string& rootName, const std::string& path,
             MachineSnapshot* lines) {
    // Wine's own settings change by themselves; Wow6432Node links back to its parent.
    std::string lower = Lower(path);
    if (lower == "software\\wine" || lower.find("wow6432node") != std::string::npos) return;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    std::string name = rootName + "\\" + path;
    lines->push_back("key " + name);
    for (DWORD index = 0;; ++index) {
        char valueName[16384];
        DWORD nameSize = sizeof valueName;
        DWORD type = 0;
        std::vector<BYTE> data(65536);
        DWORD dataSize = static_cast<DWORD>(data.size());
        LONG status =
            RegEnumValueA(key, index, valueName, &nameSize, nullptr, &type, data.data(), &dataSize);
        if (status == ERROR_MORE_DATA) {
            lines->push_back("value " + name + "|" + valueName + "=(too long)");
            continue;
        }
        if (status != ERROR_SUCCESS) {
            if (status != ERROR_NO_MORE_ITEMS)
                lines->push_back("key " + name + " (unreadable values)");
            break;
        }
        lines->push_back("value " + name + "|" + valueName + "=" + ValueText(type, data, dataSize));
    }
    std::vector<std::string> children;
    for (DWORD index = 0;; ++index) {
        char child[1024];
        DWORD childSize = sizeof child;
        if (RegEnumKeyExA(key, index, child, &childSize, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        children.push_back(child);
    }
    RegCloseKey(key);
    for (const std::string& child : children) DumpKey(root, rootName, path + "\\" + child, lines);
}

void ListFiles(const std::string& folder, const std::vector<std::string>& skipped,
               MachineSnapshot* lines) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        std::string path = folder + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            path += "\\";
            bool skip = false;
            for (const std::string& folderSkipped : skipped)
                skip = skip || Lower(path) == folderSkipped;
            if (skip) continue;
            lines->push_back("file " + path);
            ListFiles(path, skipped, lines);
        } else {
            lines->push_back("file " + path + " (" + std::to_string(entry.nFileSizeLow) + ")");
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}
}  // namespace

MachineSnapshot TakeSnapshot() {
    MachineSnapshot lines;
    DumpKey(HKEY_LOCAL_MACHINE, "HKLM", "Software", &lines);
    DumpKey(HKEY_CURRENT_USER, "HKCU", "Software", &lines);
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::vector<std::string> skipped = {Lower(std::string(windows) + "\\"), Lower(temp)};
    ListFiles("C:\\", skipped, &lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<std::string> Difference(const MachineSnapshot& before, const MachineSnapshot& after) {
    std::vector<std::string> gone;
    std::vector<std::string> added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    std::vector<std::string> result;
    for (const std::string& line : gone) result.push_back("-" + line);
    for (const std::string& line : added) result.push_back("+" + line);
    std::sort(result.begin(), result.end());
    return result;
}

void WaitForUninstallers() {
    for (int round = 0; round < 100; ++round) {
        HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (processes == INVALID_HANDLE_VALUE) return;
        PROCESSENTRY32 entry = {};
        entry.dwSize = sizeof entry;
        bool running = false;
        for (BOOL more = Process32First(processes, &entry); more;
             more = Process32Next(processes, &entry)) {
            if (lstrcmpiA(entry.szExeFile, "fq_uninstall.exe") != 0) continue;
            running = true;
            HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
            if (process != nullptr) {
                WaitForSingleObject(process, 30000);
                CloseHandle(process);
            }
        }
        CloseHandle(processes);
        if (!running) return;
    }
}
