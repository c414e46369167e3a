// An update in the wizard that fails on its last payload file: the failure's message, the
// welcome page again, every file of the earlier installation as it was; once the cause is
// gone, the same wizard installs.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/remote_input.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// \334 = \xDC, \374 = \xFC: octal where a letter follows that a hex escape would swallow.
const char* const kInstallFailed =
    "Fehler beim Installieren!\n\n\334berpr\374fen Sie bitte ob Fotoquill l\xE4uft, das "
    "Zielverzeichnis voll ist oder keine Schreibrechte vorhanden sind!";
const char* const kEarlierMark = "release 4.41";

using FailedUpdate = WizardTest;

TEST_F(FailedUpdate, ReportsKeepsTheEarlierFilesAndInstallsOnceTheCauseIsGone) {
    std::string work = FreshFolder("wizard_update");
    std::string folder = work + "\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 0u);
    // An earlier release: files of its own bytes (the icon library's rule keeps a changed one).
    std::map<std::string, std::string> earlier;
    for (const std::string& path : PayloadRelativePaths()) {
        if (path == "Plugins\\Icons.dll") continue;
        earlier[path] = ReadWholeFile(folder + path) + kEarlierMark;
        ASSERT_TRUE(WriteWholeFile(folder + path, earlier[path]));
    }
    const std::string blocker = folder + "Html\\copy_files.txt";
    ASSERT_TRUE(DeleteFileA(blocker.c_str()));
    ASSERT_TRUE(CreateDirectoryA(blocker.c_str(), nullptr));
    earlier.erase("Html\\copy_files.txt");

    ASSERT_NO_FATAL_FAILURE(StartWizard());
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, work + "\\Fotoquill"));
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, kInstallFailed);
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDOK));
    ASSERT_EQ(m_robot->PageIndex(), 0) << "back on the welcome page";
    m_robot->Shot("after-failure");
    for (const auto& file : earlier)
        EXPECT_TRUE(ReadWholeFile(folder + file.first) == file.second) << file.first;
    EXPECT_TRUE(FolderExists(blocker));
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());

    ASSERT_TRUE(RemoveDirectoryA(blocker.c_str()));
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    ASSERT_TRUE(m_robot->Press(kNextButton, 180000));
    ASSERT_EQ(m_robot->PageIndex(), 4);
    m_robot->Shot("page4");
    EXPECT_TRUE(MissingPayloadFiles(folder).empty());
    for (const auto& file : earlier) {
        std::string bytes = ReadWholeFile(folder + file.first);
        EXPECT_NE(bytes.substr(bytes.size() - std::string(kEarlierMark).size()), kEarlierMark)
            << file.first << " was not replaced";
    }
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());
    CloseFromTitleBar(m_robot->sheet());
    EXPECT_TRUE(m_robot->WaitForSheetClosed(10000));
    EXPECT_TRUE(m_setup.WaitForExit(10000));
}
}  // namespace
