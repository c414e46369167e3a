/*
 * Runs the setup and the installed uninstaller for the end-to-end uninstall tests, and reads back
 * what they leave on the machine. Install and Uninstall return the exit status and record a test
 * failure if the process never started. ScheduledDeletions reads restart-time deletions from
 * WININIT.INI on the 95 line or from the Session Manager registry value on NT. WriteRawPathLink
 * builds a shell link byte by byte so its stored target is kept exactly as given.
 */
#include "tests/e2e/uninstall/uninstall_runs.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "registration/registry_names.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

unsigned Install(const std::string& folder, const std::string& arguments) {
    ProcessResult run = RunSetup("/silent \"/folder=" + folder + "\" " + arguments, "C:\\e2e");
    EXPECT_TRUE(run.started);
    return run.exitCode;
}

unsigned Uninstall(const std::string& folder, const std::string& arguments,
                   const std::string& workDir) {
    ProcessResult run = RunProgram(folder + "fq_uninstall.exe", arguments, workDir);
    // The wait comes before the result is read, so the caller's next snapshot sees only finished
    // work.
    WaitForUninstallers();
    EXPECT_TRUE(run.started);
    return run.exitCode;
}

std::string UninstallLogPath() {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + "Fotoquill_Uninstall.log";
}

std::vector<std::string> ScheduledDeletions() {
    std::vector<std::string> paths;
    // A set high bit in GetVersion marks the 95/98/Me family.
    if (GetVersion() & 0x80000000UL) {
        char windows[MAX_PATH];
        GetWindowsDirectoryA(windows, sizeof windows);
        std::string text = ReadWholeFile(std::string(windows) + "\\WININIT.INI");
        std::size_t at = 0;
        while ((at = text.find("NUL=", at)) != std::string::npos) {
            // For "NUL=C:\X\r\n" at 0, end is 9 and the path is "C:\X". With no line break after
            // the last entry, end is npos, so the rest is taken and the search stops.
            std::size_t end = text.find_first_of("\r\n", at);
            paths.push_back(text.substr(at + 4, end - at - 4));
            at = end;
        }
        return paths;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Session Manager", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return paths;
    // A value larger than 64 KiB makes the query fail, and then no paths are returned.
    std::vector<char> data(65536);
    DWORD size = static_cast<DWORD>(data.size());
    if (RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, nullptr,
                         reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
        // Pairs of source and target ("\\??\\" paths); an empty target deletes.
        std::vector<std::string> texts;
        // Each step moves past one string and its terminating NUL. The list's closing NUL adds
        // empty strings, which the pairing below ignores.
        for (std::size_t at = 0; at < size; at += texts.back().size() + 1)
            texts.push_back(std::string(data.data() + at, strnlen(data.data() + at, size - at)));
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
            if (texts[i].compare(0, 4, "\\??\\") == 0 && texts[i + 1].empty())
                paths.push_back(texts[i].substr(4));
        }
    }
    RegCloseKey(key);
    return paths;
}

bool UninstallEntryExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

namespace {
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    // LittleEndian(0x4C, 4) yields bytes 4C 00 00 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}
}  // namespace

bool WriteRawPathLink(const std::string& link, const std::string& target) {
    // The shell-link format: a 76-byte header with only "has link info" set, then the link
    // info with a volume id and the local base path.
    static const unsigned char kShellLinkClass[16] = {0x01, 0x14, 0x02, 0, 0, 0, 0, 0,
                                                      0xC0, 0,    0,    0, 0, 0, 0, 0x46};
    // The parts add up to the 76-byte header: 4+16+4+36+4+12.
    std::string header = LittleEndian(0x4C, 4) +
                         std::string(reinterpret_cast<const char*>(kShellLinkClass), 16) +
                         LittleEndian(2, 4) + std::string(4 + 24 + 8, '\0') + LittleEndian(1, 4) +
                         std::string(12, '\0');
    const std::size_t infoHeader = 0x1C;
    // The volume id is four 4-byte fields and one NUL, 17 bytes, so pathAt is 0x1C+17 = 45.
    std::string volume = LittleEndian(17, 4) + LittleEndian(3, 4) + LittleEndian(0x1234, 4) +
                         LittleEndian(16, 4) + std::string(1, '\0');
    std::size_t pathAt = infoHeader + volume.size();
    // The suffix offset points at the first trailing NUL, an empty suffix. For a 20-character
    // target, that offset is 66.
    std::string info = LittleEndian(infoHeader, 4) + LittleEndian(1, 4) +
                       LittleEndian(infoHeader, 4) + LittleEndian(pathAt, 4) + LittleEndian(0, 4) +
                       LittleEndian(pathAt + target.size() + 1, 4) + volume + target +
                       std::string(2, '\0');
    // The size field counts itself, hence the extra 4. The closing four zero bytes end the
    // extra-data list.
    return WriteWholeFile(link,
                          header + LittleEndian(info.size() + 4, 4) + info + LittleEndian(0, 4));
}
