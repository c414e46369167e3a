// The writes of an unattended install with nothing around them: the 33 payload files
// straight into place, the settings keys, a list of registry values and the links, with
// no checks and no decisions, and the install record as one setup run wrote it. The
// benchmark's yardstick for the setup's own time.
// Usage: bare_install.exe FOLDER\ WRITES.txt RECORD   (registry_writes.py makes the list)
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/payload_catalogue.h"
#include "registration/start_menu_group.h"

namespace {
void WritePayload(const std::string& folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    const char* current = "";
    std::string into = folder;
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (std::strcmp(step.subfolder, current) != 0) {
            current = step.subfolder;
            into = current[0] == '\0' ? folder : folder + current + "\\";
            CreateDirectoryA(into.c_str(), nullptr);
        }
        const char* type =
            step.typeName != nullptr ? step.typeName : MAKEINTRESOURCEA(kHtmlResourceType);
        HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(step.resourceId), type);
        const void* bytes = LockResource(LoadResource(nullptr, found));
        DWORD size = SizeofResource(nullptr, found);
        HANDLE file = CreateFileA((into + step.fileName).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes, size, &written, nullptr);
        CloseHandle(file);
    }
}

void WriteSettings(const std::string& folder) {
    std::string file = folder + "fqshow32.ini";
    WritePrivateProfileStringA("Language", "DLL", "DEUTSCH.DLL", file.c_str());
    WritePrivateProfileStringA("Language", "Lang", "Deutsch", file.c_str());
    WritePrivateProfileStringA("Toolbar", "Skin", "Marlbeck_24.png", file.c_str());
    WritePrivateProfileStringA("Toolbar", "Size", "24", file.c_str());
}

// The record's bytes, read whole and written in one piece beside the payload.
void WriteRecord(const std::string& folder, const char* recordPath) {
    HANDLE source = CreateFileA(recordPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    static char bytes[1 << 20];
    DWORD size = 0;
    ReadFile(source, bytes, sizeof bytes, &size, nullptr);
    CloseHandle(source);
    HANDLE file = CreateFileA((folder + "fq_uninstall.dat").c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes, size, &written, nullptr);
    CloseHandle(file);
}

// Lines of ROOT TAB KEY TAB NAME TAB TYPE TAB HEX.
void WriteRegistry(const char* listPath) {
    std::FILE* list = std::fopen(listPath, "r");
    if (list == nullptr) return;
    static char line[65536];
    static unsigned char data[32768];
    while (std::fgets(line, sizeof line, list) != nullptr) {
        char* fields[5] = {line};
        for (int i = 1; i < 5; ++i) {
            fields[i] = std::strchr(fields[i - 1], '\t');
            *fields[i]++ = '\0';
        }
        DWORD size = 0;
        for (const char* hex = fields[4]; hex[0] != '\0' && hex[0] != '\n'; hex += 2) {
            char pair[3] = {hex[0], hex[1], '\0'};
            data[size++] = static_cast<unsigned char>(std::strtoul(pair, nullptr, 16));
        }
        HKEY root = std::strcmp(fields[0], "HKLM") == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        HKEY key = nullptr;
        RegCreateKeyExA(root, fields[1], 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
        RegSetValueExA(key, fields[2][0] != '\0' ? fields[2] : nullptr, 0,
                       std::strtoul(fields[3], nullptr, 10), data, size);
        RegCloseKey(key);
    }
    std::fclose(list);
}

void SaveLink(const std::string& path, const std::string& target, const char* arguments,
              const char* icon, int iconIndex, const char* description) {
    IShellLinkA* link = nullptr;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                     reinterpret_cast<void**>(&link));
    IPersistFile* file = nullptr;
    link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (icon != nullptr) link->SetIconLocation(icon, iconIndex);
    link->SetPath(target.c_str());
    if (arguments != nullptr) link->SetArguments(arguments);
    if (description != nullptr) link->SetDescription(description);
    wchar_t widePath[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    file->Save(widePath, TRUE);
    file->Release();
    link->Release();
}

void WriteLinks(const std::string& folder) {
    CoInitialize(nullptr);
    char desktop[MAX_PATH];
    char programs[MAX_PATH];
    SHGetSpecialFolderPathA(nullptr, desktop, CSIDL_DESKTOP, FALSE);
    SHGetSpecialFolderPathA(nullptr, programs, CSIDL_PROGRAMS, FALSE);
    std::string viewer = folder + "fqshow32.exe";
    SaveLink(std::string(desktop) + "\\Fotoquill.lnk", viewer, nullptr, nullptr, 0,
             "Fotoquill - Bildbetrachter");
    SaveLink(std::string(desktop) + "\\Fotoquill Thumbnails.lnk", viewer, "/thumbs", viewer.c_str(),
             7, "Fotoquill - Thumbnails");
    std::string group = std::string(programs) + "\\" + kGroupFolderName + "\\";
    CreateDirectoryA(group.c_str(), nullptr);
    for (const GroupLink& entry : kGroupLinks) {
        SaveLink(group + entry.linkName, folder + entry.fileName, entry.arguments,
                 entry.viewerIcon >= 0 ? viewer.c_str() : nullptr, entry.viewerIcon, nullptr);
    }
    CoUninitialize();
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 4) return 64;
    std::string folder = __argv[1];
    WritePayload(folder);
    WriteSettings(folder);
    WriteRecord(folder, __argv[3]);
    WriteRegistry(__argv[2]);
    WriteLinks(folder);
    SystemParametersInfoA(SPI_SETICONS, 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    SHChangeNotify(SHCNE_ASSOCCHANGED, 0x2000, nullptr, nullptr);
    return 0;
}
