// Two installs at once: the second one finds the install lock taken, changes
// nothing, says so in the log and ends with status 4.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/interruptions/earlier_installation.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// The name every Fotoquill install (and the uninstaller) takes; Windows-1252 text in the log.
const char* const kInstallMutex = "Global\\FotoquillInstallation";
const char* const kRunningEntry = "Warnung: Fotoquill Setup l\xE4uft bereits!";

int CountOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct FileTimes {
    std::vector<std::string> paths;
    std::vector<std::string> times;
};

FileTimes WriteTimes(const std::string& folder) {
    FileTimes times;
    for (const std::string& path : PayloadRelativePaths()) {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA((folder + path).c_str(), GetFileExInfoStandard, &data);
        times.paths.push_back(path);
        times.times.push_back(std::to_string(data.ftLastWriteTime.dwHighDateTime) + ":" +
                              std::to_string(data.ftLastWriteTime.dwLowDateTime));
    }
    return times;
}

TEST(DoubledInstall, ALockHeldElsewhereEndsTheInstallWithStatus4AndChangesNothing) {
    EarlierInstallation earlier = PrepareEarlierInstallation("held");
    FileTimes before = WriteTimes(earlier.folder);
    std::string newFolder = earlier.work + "\\Neu\\";

    HANDLE held = CreateMutexA(nullptr, FALSE, kInstallMutex);
    ASSERT_NE(held, nullptr);
    ProcessResult over = RunSetup(earlier.arguments + " /desktop=1", earlier.work);
    ProcessResult fresh = RunSetup("/silent /folder=" + newFolder, earlier.work);
    CloseHandle(held);

    EXPECT_EQ(over.exitCode, 4u);
    EXPECT_EQ(fresh.exitCode, 4u);
    std::string log = ReadLog(earlier.work);
    EXPECT_EQ(CountLogEntries(log), 2);
    EXPECT_EQ(CountOccurrences(log, kRunningEntry), 2) << log;
    EXPECT_EQ(WriteTimes(earlier.folder).times, before.times) << "a payload file was written";
    EXPECT_TRUE(TornSettingsFiles(earlier).empty());
    EXPECT_EQ(ReadWholeFile(earlier.settingsFiles.back()), earlier.settingsBefore.back());
    EXPECT_FALSE(FolderExists(newFolder));
    EXPECT_TRUE(ScratchFilesBelow(earlier.folder).empty());

    // Released, the lock lets the next install through.
    RestoreUserState(earlier);
    EXPECT_EQ(RunSetup(earlier.arguments, earlier.work).exitCode, 0u);
    EXPECT_EQ(ReadWholeFile(earlier.settingsFiles.back()), earlier.settingsAfter.back());
    EXPECT_EQ(ReadLog(earlier.work), "");
}

TEST(DoubledInstall, TwoSetupsStartedTogetherNeverMixTheirFiles) {
    EarlierInstallation earlier = PrepareEarlierInstallation("doubled");
    int completed = 0;
    int refused = 0;
    const int rounds = 8;
    for (int round = 1; round <= rounds; ++round) {
        std::string moment = "round " + std::to_string(round);
        unsigned long first = 0;
        unsigned long second = 0;
        {
            StartedSetup one(earlier.arguments, earlier.work);
            StartedSetup two(earlier.arguments, earlier.work);
            first = one.Wait();
            second = two.Wait();
        }
        for (unsigned long status : {first, second}) {
            EXPECT_TRUE(status == 0 || status == 4) << moment << ": status " << status;
            completed += status == 0 ? 1 : 0;
            refused += status == 4 ? 1 : 0;
        }
        EXPECT_TRUE(first == 0 || second == 0) << moment << ": neither completed";
        std::string log = ReadLog(earlier.work);
        int fours = (first == 4 ? 1 : 0) + (second == 4 ? 1 : 0);
        EXPECT_EQ(CountLogEntries(log), fours) << moment << "\n" << log;
        EXPECT_EQ(CountOccurrences(log, kRunningEntry), fours) << moment << "\n" << log;
        EXPECT_TRUE(DamagedPayloadFiles(earlier.folder).empty()) << moment;
        EXPECT_EQ(ReadWholeFile(earlier.settingsFiles.back()), earlier.settingsAfter.back()) << moment;
        EXPECT_TRUE(ScratchFilesBelow(earlier.folder).empty()) << moment;
        RestoreUserState(earlier);
    }
    std::printf("%d rounds: %d installs completed, %d refused with status 4\n", rounds, completed, refused);
}
}  // namespace
