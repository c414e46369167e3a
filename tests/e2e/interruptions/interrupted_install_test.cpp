// An unattended install ended hard at many moments over an earlier installation
// that the user has made their own: nothing torn, emptied or mixed, and the next
// run completes the install with the user's settings kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/interruptions/earlier_installation.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"

namespace {
struct Aim {
    int kills = 0;
    int settingsPhaseSeen = 0;  // kills that came while a settings scratch copy existed
    int settingsUnchanged = 0;
    int settingsReplaced = 0;
};

FILETIME LastWrite(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SameTime(const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

bool AnyScratchIn(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "~fq_*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
}

// After one kill: nothing torn; then a run that completes, keeps the user's
// settings and leaves no scratch file; then the user's state again.
void CheckAfterKill(const EarlierInstallation& earlier, const std::string& moment, Aim& aim) {
    ++aim.kills;
    // Mid-swap a file may be moved aside while the journal stands; one that is there is whole.
    bool journal = FileExists(earlier.folder + "~fq_journal.dat");
    for (const std::string& damaged : DamagedPayloadFiles(earlier.folder))
        EXPECT_TRUE(journal && !FileExists(earlier.folder + damaged)) << moment << ": " << damaged;
    std::vector<std::string> torn = TornSettingsFiles(earlier);
    EXPECT_TRUE(torn.empty()) << moment << ": " << (torn.empty() ? "" : torn[0]);
    std::string user = ReadWholeFile(earlier.settingsFiles.back());
    if (user == earlier.settingsBefore.back()) ++aim.settingsUnchanged;
    if (user == earlier.settingsAfter.back()) ++aim.settingsReplaced;

    StartedSetup again(earlier.arguments, earlier.work);
    EXPECT_EQ(again.Wait(), 0u) << moment << ": the run after the kill";
    EXPECT_TRUE(DamagedPayloadFiles(earlier.folder).empty()) << moment;
    for (std::size_t i = 0; i < earlier.settingsFiles.size(); ++i) {
        EXPECT_EQ(ReadWholeFile(earlier.settingsFiles[i]), earlier.settingsAfter[i])
            << moment << ": " << earlier.settingsFiles[i];
    }
    std::vector<std::string> leftovers = ScratchFilesBelow(earlier.folder);
    std::vector<std::string> settingsLeftovers =
        ScratchFilesBelow(earlier.work + "\\Einstellungen\\");
    EXPECT_TRUE(leftovers.empty()) << moment << ": " << (leftovers.empty() ? "" : leftovers[0]);
    EXPECT_TRUE(settingsLeftovers.empty())
        << moment << ": " << (settingsLeftovers.empty() ? "" : settingsLeftovers[0]);
    RestoreUserState(earlier);
}

// When one complete run over the user's state writes its first payload file and when it
// ends, in microseconds from its start.
struct RunPhases {
    double firstFile = 0;
    double end = 0;
};

RunPhases MeasureRun(const EarlierInstallation& earlier) {
    std::string firstFile = earlier.folder + "fqshow32.exe";
    FILETIME before = LastWrite(firstFile);
    RunPhases phases;
    double start = NowMicroseconds();
    StartedSetup run(earlier.arguments, earlier.work);
    while (run.Running()) {
        if (phases.firstFile == 0 && !SameTime(LastWrite(firstFile), before)) {
            phases.firstFile = NowMicroseconds() - start;
        }
    }
    phases.end = NowMicroseconds() - start;
    EXPECT_EQ(run.Wait(), 0u);
    RestoreUserState(earlier);
    return phases;
}

// Two kills during the start-up, then kills spread evenly from the moment the first
// payload file lands to a little past the end of a run (payload, settings, registration).
// Counted from that moment, since start-up times vary more than the install's own work.
void KillAcrossTheRun(const EarlierInstallation& earlier, int kills, Aim& aim) {
    RunPhases phases = MeasureRun(earlier);
    for (double delay : {phases.firstFile / 3, phases.firstFile * 2 / 3}) {
        double start = NowMicroseconds();
        StartedSetup run(earlier.arguments, earlier.work);
        SpinUntil(start + delay);
        run.Kill();
        CheckAfterKill(
            earlier,
            "kill " + std::to_string(static_cast<int>(delay / 1000)) + " ms into the start-up",
            aim);
    }
    std::string firstFile = earlier.folder + "fqshow32.exe";
    double span = (phases.end - phases.firstFile) * 1.2;
    for (int i = 0; i < kills - 2; ++i) {
        double delay = span * i / (kills - 3);
        FILETIME before = LastWrite(firstFile);
        StartedSetup run(earlier.arguments, earlier.work);
        while (run.Running() && SameTime(LastWrite(firstFile), before)) {
        }
        SpinUntil(NowMicroseconds() + delay);
        run.Kill();
        CheckAfterKill(earlier,
                       "kill " + std::to_string(static_cast<int>(delay / 1000)) +
                           " ms after the first payload file",
                       aim);
    }
}

// Kills aimed by watching the file system: the last payload file lands in its place,
// then a growing pause lets the kill fall into the settings writes that follow.
void KillAfterTheLastPayloadFile(const EarlierInstallation& earlier,
                                 const std::vector<double>& pauses, Aim& aim) {
    std::string lastFile = earlier.folder + "Html\\copy_files.txt";
    for (double pause : pauses) {
        FILETIME before = LastWrite(lastFile);
        StartedSetup run(earlier.arguments, earlier.work);
        while (run.Running() && SameTime(LastWrite(lastFile), before)) {
        }
        SpinUntil(NowMicroseconds() + pause);
        bool seen = false;
        for (const std::string& file : earlier.settingsFiles) {
            seen = seen || AnyScratchIn(file.substr(0, file.rfind('\\') + 1));
        }
        run.Kill();
        if (seen) ++aim.settingsPhaseSeen;
        CheckAfterKill(
            earlier,
            "kill " + std::to_string(static_cast<int>(pause)) + " us after the last payload file",
            aim);
    }
}

// Kills the moment a settings scratch copy shows up (or a set pause after it).
void KillWhileTheSettingsAreWritten(const EarlierInstallation& earlier,
                                    const std::vector<double>& pauses, Aim& aim) {
    std::string lastFile = earlier.folder + "Html\\copy_files.txt";
    std::vector<std::string> folders;
    for (const std::string& file : earlier.settingsFiles)
        folders.push_back(file.substr(0, file.rfind('\\') + 1));
    for (double pause : pauses) {
        FILETIME before = LastWrite(lastFile);
        StartedSetup run(earlier.arguments, earlier.work);
        bool seen = false;
        while (run.Running() && !seen) {
            if (SameTime(LastWrite(lastFile), before)) continue;
            for (const std::string& folder : folders) seen = seen || AnyScratchIn(folder);
        }
        SpinUntil(NowMicroseconds() + pause);
        run.Kill();
        if (seen) ++aim.settingsPhaseSeen;
        CheckAfterKill(
            earlier,
            "kill " + std::to_string(static_cast<int>(pause)) + " us into the settings writes",
            aim);
    }
}

void Report(const char* name, const Aim& aim) {
    std::printf(
        "%s: %d kills, %d while a settings scratch copy existed; user's file afterwards: %d as "
        "before, "
        "%d replaced whole\n",
        name, aim.kills, aim.settingsPhaseSeen, aim.settingsUnchanged, aim.settingsReplaced);
}

TEST(InterruptedInstall, KilledAtManyMomentsTearsNothingAndTheNextRunKeepsTheUsersSettings) {
    EarlierInstallation earlier = PrepareEarlierInstallation("interrupted");
    Aim aim;
    KillAcrossTheRun(earlier, 12, aim);
    KillAfterTheLastPayloadFile(
        earlier, {0, 100, 200, 300, 400, 600, 800, 1000, 1300, 1600, 2000, 3000}, aim);
    KillWhileTheSettingsAreWritten(earlier, {0, 0, 50, 100, 150, 250}, aim);
    Report("target folder", aim);
    // The aim has to reach the settings writes, or this test proves nothing about them.
    EXPECT_GE(aim.settingsPhaseSeen, 3);
    EXPECT_GE(aim.settingsUnchanged, 1);
    EXPECT_GE(aim.settingsReplaced, 1);
}

TEST(InterruptedInstall, KilledWhileASeparateSettingsFileIsWrittenTearsNeither) {
    EarlierInstallation earlier = PrepareEarlierInstallation(
        "interrupted_ini", " /ini=C:\\e2e\\interrupted_ini\\Einstellungen");
    ASSERT_EQ(earlier.settingsFiles.size(), 2u);
    Aim aim;
    KillAfterTheLastPayloadFile(earlier, {0, 200, 400, 700, 1000, 1500}, aim);
    KillWhileTheSettingsAreWritten(earlier, {0, 50, 100, 200}, aim);
    Report("separate settings folder", aim);
    EXPECT_GE(aim.settingsPhaseSeen, 2);
}
}  // namespace

namespace {
// The settings file is replaced by a copy; the copy takes the file's attributes with it.
TEST(InterruptedInstall, AReadOnlySettingsFileStaysReadOnly) {
    EarlierInstallation earlier = PrepareEarlierInstallation("read_only");
    const std::string& settings = earlier.settingsFiles.back();
    ASSERT_TRUE(SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_READONLY));
    StartedSetup run(earlier.arguments, earlier.work);
    EXPECT_EQ(run.Wait(), 0u);
    DWORD attributes = GetFileAttributesA(settings.c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_TRUE(TornSettingsFiles(earlier).empty());
    EXPECT_TRUE(ScratchFilesBelow(earlier.folder).empty());
    SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_NORMAL);
}
}  // namespace
