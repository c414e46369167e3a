// A setup killed hard while its swap is under way, over an earlier installation: the
// next run of the setup, or else the uninstaller, finds the journal first and leaves
// one whole installation (or, after the uninstaller, none) with no staged, backup or
// journal file behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/interruptions/earlier_installation.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
std::string JournalOf(const EarlierInstallation& earlier) {
    return earlier.folder + "~fq_journal.dat";
}

// Right after the kill: a file that is there is whole; one may be missing only while
// the journal stands (moved aside, its successor not yet moved in).
void ExpectNothingTorn(const EarlierInstallation& earlier, const std::string& moment) {
    bool journal = FileExists(JournalOf(earlier));
    for (const std::string& damaged : DamagedPayloadFiles(earlier.folder))
        EXPECT_TRUE(journal && !FileExists(earlier.folder + damaged)) << moment << ": " << damaged;
}

void ExpectNoLeftover(const EarlierInstallation& earlier, const std::string& moment) {
    std::vector<std::string> left = ScratchFilesBelow(earlier.folder);
    EXPECT_TRUE(left.empty()) << moment << ": " << (left.empty() ? "" : left[0]);
}

void NextSetup(const EarlierInstallation& earlier, const std::string& moment) {
    StartedSetup again(earlier.arguments, earlier.work);
    EXPECT_EQ(again.Wait(), 0u) << moment << ": the setup after the kill";
    std::vector<std::string> damaged = DamagedPayloadFiles(earlier.folder);
    EXPECT_TRUE(damaged.empty()) << moment << ": " << (damaged.empty() ? "" : damaged[0]);
    ExpectNoLeftover(earlier, moment);
}

void NextUninstaller(const EarlierInstallation& earlier, const std::string& moment) {
    ProcessResult run = RunProgram(earlier.folder + "fq_uninstall.exe", "/silent", earlier.work);
    WaitForUninstallers();
    EXPECT_EQ(run.exitCode, 0u) << moment << ": the uninstaller after the kill";
    EXPECT_EQ(MissingPayloadFiles(earlier.folder).size(), 33u) << moment;
    ExpectNoLeftover(earlier, moment);
    // The earlier installation again for the next kill.
    EXPECT_EQ(RunSetup(earlier.arguments, earlier.work).exitCode, 0u) << moment;
}

// From the journal's appearance to its removal, in microseconds, in one complete run.
double SwapSpan(const EarlierInstallation& earlier) {
    StartedSetup run(earlier.arguments, earlier.work);
    double opened = 0;
    double closed = 0;
    while (run.Running()) {
        bool journal = FileExists(JournalOf(earlier));
        if (journal && opened == 0) opened = NowMicroseconds();
        if (!journal && opened != 0 && closed == 0) closed = NowMicroseconds();
    }
    EXPECT_EQ(run.Wait(), 0u);
    RestoreUserState(earlier);
    return closed > opened ? closed - opened : 0;
}

TEST(SwapKill, TheNextSetupOrTheUninstallerPutsEveryKillRight) {
    EarlierInstallation earlier = PrepareEarlierInstallation("swap_kill");
    double span = SwapSpan(earlier);
    ASSERT_GT(span, 0) << "the journal was never seen";
    const int kills = 16;
    int withJournal = 0;
    int midSwap = 0;  // a backup stood at the kill: swapped, not yet committed
    int byUninstaller = 0;
    for (int i = 0; i < kills; ++i) {
        double pause = span * i / (kills - 1);
        std::string moment =
            "kill " + std::to_string(static_cast<int>(pause)) + " us after the journal appeared";
        StartedSetup run(earlier.arguments, earlier.work);
        while (run.Running() && !FileExists(JournalOf(earlier))) {
        }
        SpinUntil(NowMicroseconds() + pause);
        run.Kill();
        if (FileExists(JournalOf(earlier))) ++withJournal;
        for (const std::string& left : ScratchFilesBelow(earlier.folder)) {
            if (left.size() > 4 && left.compare(left.size() - 4, 4, ".old") == 0) {
                ++midSwap;
                break;
            }
        }
        ExpectNothingTorn(earlier, moment);
        // The uninstaller needs its own file; the swap moves it last.
        if (i % 2 == 1 && FileExists(earlier.folder + "fq_uninstall.exe")) {
            ++byUninstaller;
            NextUninstaller(earlier, moment);
        } else {
            NextSetup(earlier, moment);
        }
        RestoreUserState(earlier);
    }
    std::printf(
        "%d kills over a journal's life of %.0f us: %d left a journal, %d a backup "
        "standing, %d put right by the uninstaller\n",
        kills, span, withJournal, midSwap, byUninstaller);
    // The aim has to land inside the swap, or this test proves nothing about it.
    EXPECT_GE(withJournal, kills / 3);
    EXPECT_GE(midSwap, 2);
    EXPECT_GE(byUninstaller, 3);
}
}  // namespace
