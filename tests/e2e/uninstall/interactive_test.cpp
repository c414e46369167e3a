// The uninstaller as a person meets it, driven by the robot: the confirmation
// (No is the default and changes nothing), the settings check box, the question
// about a running viewer and the final message. The windows belong to the copy
// that the started uninstaller runs from the temporary folder.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/robot/message_boxes.h"
#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"
#include "tests/robot/screenshot.h"
#include "tests/robot/setup_process.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
constexpr int kSettingsBox = 1002;  // the check box's control id in the uninstaller's dialog
// The same caption is expected on the confirmation and on the final message.
const char* const kCaption = "Fotoquill deinstallieren";

// The uninstaller process other than the one the test started, once it runs.
DWORD FindCopy(DWORD original) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        PROCESSENTRY32 entry = {};
        // Process32First requires dwSize to be set before the call.
        entry.dwSize = sizeof entry;
        DWORD found = 0;
        for (BOOL more = Process32First(processes, &entry); more && found == 0;
             more = Process32Next(processes, &entry)) {
            if (lstrcmpiA(entry.szExeFile, "fq_uninstall.exe") == 0 &&
                entry.th32ProcessID != original)
                found = entry.th32ProcessID;
        }
        CloseHandle(processes);
        if (found != 0) return found;
        Sleep(50);
    }
    return 0;
}

std::string PictureFolder() {
    std::string pictures = HostPathFromEnvironment("FQ_TEST_DIR", "pictures");
    // A failure because the folder already exists is ignored; only the path is used.
    CreateDirectoryA(pictures.c_str(), nullptr);
    return pictures + "\\";
}

// Each test gets a fresh install with a desktop link and the file types. It also gets a snapshot
// taken before that install, so a full removal can be checked against the untouched machine.
class UninstallWindows : public testing::Test {
protected:
    void SetUp() override {
        m_folder = FreshFolder("interactive") + "\\Fotoquill\\";
        m_before = TakeSnapshot();
        ProcessResult run =
            RunSetup("/silent \"/folder=" + m_folder + "\" /desktop=1 /assoc=1", "C:\\e2e");
        ASSERT_EQ(run.exitCode, 0u);
    }

    // Starts the uninstaller as the start-menu link does and returns the copy's first box.
    MessageBoxSeen StartAndWait() {
        m_uninstaller = std::make_unique<SetupProcess>();
        EXPECT_TRUE(m_uninstaller->Start(m_folder + "fq_uninstall.exe", "", "C:\\e2e"));
        // Later message boxes are awaited on this copy's id, because the started process only
        // launches it.
        m_copy = FindCopy(m_uninstaller->id());
        EXPECT_NE(m_copy, 0u) << "no copy started";
        return WaitForMessageBox(m_copy, 20000);
    }

    unsigned long ExitStatus() {
        // Waits on the started process, whose exit code is the one returned. WaitForUninstallers
        // then lets the copy finish. The value 99 remains if the code cannot be read.
        EXPECT_TRUE(m_uninstaller->WaitForExit(30000));
        DWORD code = 99;
        GetExitCodeProcess(m_uninstaller->handle(), &code);
        WaitForUninstallers();
        return code;
    }

    void ExpectConfirmation(const MessageBoxSeen& box, const char* picture) {
        ASSERT_NE(box.window, nullptr) << "no confirmation";
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_NE(box.text.find("M\xF6"
                                "chten Sie Fotoquill"),
                  std::string::npos)
            << box.text;
        // No having the focus is what makes the Enter key in the first test answer No.
        EXPECT_EQ(box.focusedButton, IDNO);
        HWND settings = GetDlgItem(box.window, kSettingsBox);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(WindowText(settings), "Einstellungen ebenfalls entfernen");
        EXPECT_FALSE(IsChecked(settings));
        SaveWindowImage(box.window, PictureFolder() + picture);
    }

    std::string m_folder;
    MachineSnapshot m_before;
    std::unique_ptr<SetupProcess> m_uninstaller;
    DWORD m_copy = 0;
};

TEST_F(UninstallWindows, NoByEnterChangesNothingThenYesWithSettingsRemovesAll) {
    MachineSnapshot installed = TakeSnapshot();
    MessageBoxSeen box = StartAndWait();
    ASSERT_NO_FATAL_FAILURE(ExpectConfirmation(box, "uninstall-confirmation.bmp"));
    AnswerWithEnter(box.window);
    // Exit status 4 marks a cancelled uninstall; the snapshot after it must equal the one from
    // just after the install.
    EXPECT_EQ(ExitStatus(), 4u);
    EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});

    box = StartAndWait();
    ASSERT_NO_FATAL_FAILURE(ExpectConfirmation(box, "uninstall-confirmation.bmp"));
    HWND settings = GetDlgItem(box.window, kSettingsBox);
    // Checking the box asks for the settings to go too, which the final comparison against
    // m_before requires.
    ASSERT_TRUE(Click(settings));
    EXPECT_TRUE(IsChecked(settings));
    ASSERT_TRUE(AnswerMessageBox(box.window, IDYES));

    MessageBoxSeen done = WaitForMessageBox(m_copy, 30000);
    ASSERT_NE(done.window, nullptr) << "no final message";
    EXPECT_EQ(done.caption, kCaption);
    EXPECT_NE(done.text.find("Fotoquill wurde von Ihrem Computer entfernt"), std::string::npos)
        << done.text;
    EXPECT_EQ(done.text.find("Nicht entfernt"), std::string::npos) << done.text;
    EXPECT_EQ(done.text.find("Einstellungen wurden behalten"), std::string::npos) << done.text;
    SaveWindowImage(done.window, PictureFolder() + "uninstall-done.bmp");
    AnswerWithEnter(done.window);
    EXPECT_EQ(ExitStatus(), 0u);
    // Compared with the snapshot taken before the install, so the links, file types and settings
    // must all be gone.
    EXPECT_EQ(Difference(m_before, TakeSnapshot()), std::vector<std::string>{});
}


TEST_F(UninstallWindows, RunningViewerIsAskedForThenChangedFileIsListed) {
    // Changing the file after the install makes the uninstaller keep it and list it in the final
    // message.
    WriteWholeFile(m_folder + "fq_about.txt", "Meine Notizen");
    ViewerStandIn viewer;
    MessageBoxSeen question = StartAndWait();
    ASSERT_NE(question.window, nullptr) << "no question about the viewer";
    EXPECT_NE(question.text.find("Fotoquill l\xE4uft noch"), std::string::npos) << question.text;
    // Exactly Retry and Cancel, in this order.
    EXPECT_EQ(question.buttons, (std::vector<int>{IDRETRY, IDCANCEL}));
    SaveWindowImage(question.window, PictureFolder() + "uninstall-viewer-running.bmp");
    // The viewer is closed before Retry, so that the retried check passes and the confirmation
    // follows.
    viewer.Close();
    ASSERT_TRUE(AnswerMessageBox(question.window, IDRETRY));

    MessageBoxSeen box = WaitForMessageBox(m_copy, 20000);
    ASSERT_NO_FATAL_FAILURE(ExpectConfirmation(box, "uninstall-confirmation.bmp"));
    ASSERT_TRUE(AnswerMessageBox(box.window, IDYES));
    MessageBoxSeen done = WaitForMessageBox(m_copy, 30000);
    ASSERT_NE(done.window, nullptr) << "no final message";
    EXPECT_NE(done.text.find("Nicht entfernt:\n- " + m_folder +
                             "fq_about.txt (seit der Installation ge\xE4ndert)"),
              std::string::npos)
        << done.text;
    EXPECT_NE(done.text.find("Ihre Einstellungen wurden behalten."), std::string::npos)
        << done.text;
    // Not everything went, so the message must not claim that Fotoquill was removed.
    EXPECT_NE(done.text.find("Fotoquill wurde nicht vollst\xE4ndig entfernt"), std::string::npos)
        << done.text;
    EXPECT_EQ(done.text.find("Fotoquill wurde von Ihrem Computer entfernt"), std::string::npos)
        << done.text;
    SaveWindowImage(done.window, PictureFolder() + "uninstall-kept.bmp");
    AnswerWithEnter(done.window);
    // Exit status 3 marks an uninstall that left something behind. The kept folder is then removed
    // by hand so that later runs start clean.
    EXPECT_EQ(ExitStatus(), 3u);
    RemoveTree(m_folder);
}
}  // namespace
