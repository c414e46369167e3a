// "/?", "/help" and "-?" in both programs: a box listing every option with its
// meaning and default and the exit statuses, then status 0 with nothing written,
// whatever else the command line asks for. The uninstaller answers before its copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/administrators/admin_test.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The line that starts with the option, which must name its default.
void ExpectOptionWithDefault(const std::string& text, const std::string& option) {
    for (const std::string& line : Lines(text)) {
        if (line.compare(0, option.size(), option) != 0) continue;
        EXPECT_NE(line.find("(Standard: "), std::string::npos) << option << " has no default";
        return;
    }
    ADD_FAILURE() << option << " is not listed in:\n" << text;
}

void ExpectStatuses(const std::string& text, const std::vector<int>& statuses) {
    EXPECT_NE(text.find("R\xFC"
                        "ckgabewerte"),
              std::string::npos);
    for (int status : statuses) {
        EXPECT_NE(text.find("\n" + std::to_string(status) + "\t"), std::string::npos)
            << "status " << status;
    }
}

class Help : public testing::Test {
  protected:
    void SetUp() override {
        // An installation is there, so a run that ignored the help would change something.
        m_folder = FreshFolder("help") + "\\Fotoquill\\";
        ASSERT_EQ(RunSetup("/silent \"/folder=" + m_folder + "\" /desktop=1", "C:\\e2e").exitCode,
                  0u);
        m_work = FreshWorkFolder("help_work");
    }

    // Runs the program, reads the help box, and checks that nothing at all was written.
    std::string ExpectHelp(const std::string& program, const std::string& arguments,
                           const char* caption) {
        SCOPED_TRACE(program + " " + arguments);
        MachineSnapshot before = TakeSnapshot();
        std::vector<std::string> temporary = TemporaryFolderNames();
        BoxRun run = RunThroughMessageBox(program, arguments, m_work);
        WaitForUninstallers();
        EXPECT_NE(run.box.window, nullptr) << "no help box";
        EXPECT_FALSE(run.otherWindow) << "the wizard started too";
        EXPECT_EQ(run.box.caption, caption);
        EXPECT_EQ(run.box.buttons, std::vector<int>{IDOK});
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
        EXPECT_EQ(TemporaryFolderNames(), temporary) << "no copy, no log";
        EXPECT_EQ(ReadLog(m_work), "");
        return run.box.text;
    }

    std::string m_folder;
    std::string m_work;
};

TEST_F(Help, SetupListsEveryOptionAndStatusAndWinsOverSilent) {
    const char* const spellings[] = {"/?", "/silent /HELP /assoc=2", "-? /silent", "/Help"};
    for (const char* arguments : spellings) {
        std::string text = ExpectHelp(SetupPath(), arguments, "Fotoquill 32-bit Installation");
        for (const char* option : {"/silent", "/folder=", "/desktop=", "/thumbs=", "/group=",
                                   "/allusers=", "/assoc=", "/assocallusers", "/ini=", "/log="})
            ExpectOptionWithDefault(text, option);
        ExpectStatuses(text, {0, 1, 2, 3, 4, 6, 7});
    }
}

TEST_F(Help, UninstallerListsItsSwitchesAndStatusesBeforeItsCopy) {
    const char* const spellings[] = {"/?", "/silent /help", "/removesettings -? /silent"};
    for (const char* arguments : spellings) {
        std::string text =
            ExpectHelp(m_folder + "fq_uninstall.exe", arguments, "Fotoquill deinstallieren");
        for (const char* option : {"/silent", "/removesettings", "/log="})
            ExpectOptionWithDefault(text, option);
        ExpectStatuses(text, {0, 1, 2, 3, 4, 5, 6, 7});
    }
}

// A word that only starts like the switch is not the switch.
TEST_F(Help, OnlyTheWholeWordCounts) {
    EXPECT_EQ(RunSetup("/silent /helpful \"/folder=" + m_folder + "\"", m_work).exitCode, 0u);
    EXPECT_EQ(RunProgram(m_folder + "fq_uninstall.exe", "/silent /?x", m_work).exitCode, 0u);
    WaitForUninstallers();
    EXPECT_FALSE(FileExists(m_folder + "fqshow32.exe")) << "uninstalled";
}
}  // namespace
