// The folder of an installation can be written in many ways; an install through one
// spelling and an uninstall started through another must still remove everything.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/registry_names.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
std::string ShortForm(const std::string& path) {
    char buffer[MAX_PATH] = "";
    DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? buffer : "";
}

std::string UninstallLog() {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return ReadWholeFile(std::string(temp) + "Fotoquill_Uninstall.log");
}

std::string LongFolder(const std::string& parent) {
    return parent + "Fotoquill Bilder\\";
}

// What the last release left when it was installed through the short name: that spelling in
// every record line and in the uninstall entry.
void SpellEverythingShort(const std::string& parent) {
    std::string folder = LongFolder(parent);
    std::string shortFolder = ShortForm(folder);  // keeps the final backslash
    ASSERT_NE(shortFolder, folder);
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    for (std::size_t at = record.find(folder); at != std::string::npos;
         at = record.find(folder, at + shortFolder.size()))
        record.replace(at, folder.size(), shortFolder);
    ASSERT_TRUE(WriteWholeFile(folder + "fq_uninstall.dat", record));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    RegSetValueExA(key, "InstallLocation", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(shortFolder.c_str()),
                   static_cast<DWORD>(shortFolder.size() + 1));
    RegCloseKey(key);
}

struct SpellingCase {
    const char* name;
    // Each gets the folder that holds the installation ("...\Lange Ordnernamen\", existing).
    std::string (*installAs)(const std::string& parent);
    void (*afterInstall)(const std::string& parent);
    std::string (*uninstallFrom)(const std::string& parent);
};

const SpellingCase kCases[] = {
    {"short_install_long_uninstall",
     [](const std::string& parent) { return ShortForm(parent) + "Fotoquill Bilder\\"; }, nullptr,
     LongFolder},
    {"recorded_short_long_uninstall", LongFolder, SpellEverythingShort, LongFolder},
    {"long_install_short_uninstall", LongFolder, nullptr,
     [](const std::string& parent) { return ShortForm(LongFolder(parent)); }},
    // As a person types it (the wizard's field fills the same option): a doubled separator and
    // blanks ending a level. Slashes cannot be given here: a value ends at "/".
    {"typed_with_doubled_separator_and_blanks",
     [](const std::string& parent) { return parent + "\\Fotoquill Bilder  \\\\Neu \\"; }, nullptr,
     [](const std::string& parent) { return LongFolder(parent) + "Neu\\"; }},
    {"lower_case_uninstall", LongFolder, nullptr,
     [](const std::string& parent) {
         std::string folder = LongFolder(parent);
         for (char& c : folder) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
         return folder;
     }},
};

TEST(UninstallSpelling, StartedThroughAnotherSpellingThanInstalledWith) {
    for (const SpellingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string base = FreshFolder(c.name);
        std::string parent = base + "\\Lange Ordnernamen\\";
        ASSERT_TRUE(CreateDirectoryA(parent.c_str(), nullptr));
        ASSERT_NE(ShortForm(parent), parent);
        MachineSnapshot before = TakeSnapshot();

        std::string installFolder = c.installAs(parent);
        ProcessResult install = RunSetup(
            "/silent \"/folder=" + installFolder + "\" /desktop=1 /group=1 /assoc=1", "C:\\e2e");
        ASSERT_EQ(install.exitCode, 0u) << installFolder;
        if (c.afterInstall) c.afterInstall(parent);
        std::string uninstallFolder = c.uninstallFrom(parent);
        ASSERT_NE(GetFileAttributesA((uninstallFolder + "fq_uninstall.exe").c_str()),
                  INVALID_FILE_ATTRIBUTES)
            << uninstallFolder;

        ProcessResult uninstall =
            RunProgram(uninstallFolder + "fq_uninstall.exe", "/silent /removesettings", "C:\\e2e");
        WaitForUninstallers();
        EXPECT_EQ(uninstall.exitCode, 0u) << uninstallFolder << "\n" << UninstallLog();
        EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
        RemoveTree(base);
    }
}
}  // namespace
