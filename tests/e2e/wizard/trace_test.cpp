// /log= on the wizard's road: the wizard reads that one option too, and its install is
// traced as the unattended one is.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/wizard/wizard_test.h"
#include "tests/robot/message_boxes.h"
#include "tests/robot/remote_controls.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"

namespace {
using WizardTrace = WizardTest;

// A refused and a failed attempt, then the install: each is in the one trace.
TEST_F(WizardTrace, RefusedFailedAndGoodInstallsAreTraced) {
    const std::string folder = FreshFolder("wizard_trace") + "\\Fotoquill";
    const std::string trace = "C:\\e2e\\wizard_trace\\wizard trace.log";
    // A file where a folder of the path must be: the target folder cannot be created.
    ASSERT_TRUE(WriteWholeFile("C:\\e2e\\wizard_trace\\blocker", "a file"));
    ASSERT_NO_FATAL_FAILURE(StartWizard("/log=\"" + trace + "\""));
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, "C:\\e2e\\wizard_trace\\blocker\\Fotoquill"));
    ASSERT_NO_FATAL_FAILURE(Next(1));
    ASSERT_NO_FATAL_FAILURE(Next(2));
    ASSERT_TRUE(m_robot->ClickItem(IDC_IMAGES_ONLY));
    ASSERT_NO_FATAL_FAILURE(Next(3));
    {
        ViewerStandIn viewer;
        ASSERT_TRUE(viewer.open());
        MessageBoxSeen refused = PressForMessageBox(m_robot->SheetButton(kNextButton));
        EXPECT_EQ(refused.text, kViewerRunning);
        ASSERT_NO_FATAL_FAILURE(Answer(refused, IDOK));
    }
    MessageBoxSeen failed = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(failed.text, kCannotCreateFolder);
    ASSERT_NO_FATAL_FAILURE(Answer(failed, IDOK));
    ASSERT_EQ(m_robot->PageIndex(), 0);
    ASSERT_TRUE(m_robot->SetText(IDC_TARGET_FOLDER, folder));
    ASSERT_NO_FATAL_FAILURE(GoToReadyPage());
    MessageBoxSeen box = PressForMessageBox(m_robot->SheetButton(kNextButton));
    EXPECT_EQ(box.text, kAssociationQuestion);
    ASSERT_NO_FATAL_FAILURE(Answer(box, IDYES));
    ASSERT_EQ(m_robot->PageIndex(), 4);
    CloseFromTitleBar(m_robot->sheet());
    EXPECT_TRUE(m_robot->WaitForSheetClosed(10000));
    ASSERT_TRUE(m_setup.WaitForExit(10000));

    EXPECT_TRUE(MissingPayloadFiles(folder + "\\").empty());
    std::string text = ReadWholeFile(trace);
    for (const std::string& part :
         {std::string("Assistent\r\n"), std::string("Fotoquill ist offen: keine Installation"),
          std::string("blocker\\Fotoquill\\\r\n"),
          std::string("Zielordner kann nicht erstellt werden"),
          "Entscheidung: Zielordner " + folder + "\\\r\n",
          std::string("Entscheidung: 52 Dateitypen zuordnen"),
          std::string("Zuordnungen best\xE4tigt"), "Datei " + folder + "\\fqshow32.exe: ",
          std::string("Registrierung HKLM\\SOFTWARE\\Classes\\.png : \"\" = "),
          std::string("Deinstallationsdaten: geschrieben"), std::string("Ende: Status 0\r\n")})
        EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part;
    // The refusal comes before the failed attempt, which comes before the install.
    EXPECT_LT(text.find("keine Installation"), text.find("nicht erstellt werden"));
    EXPECT_LT(text.find("nicht erstellt werden"), text.find("Ende: Status 0"));
    EXPECT_EQ(ReadLog(m_work), "") << "nothing for the failure log";
}
}  // namespace
