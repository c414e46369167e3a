#include "setup/setup_app.h"

#include "common/left_copy_folders.h"
#include "resources/resource_ids.h"
#include "setup/command_line.h"
#include "setup/safe_dll_search.h"
#include "setup/unattended_install.h"
#include "wizard/title_font.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"

namespace {
SetupApp theApp;
CWizPropertySheet theSheet("Fotoquill Setup", nullptr, 0);
}  // namespace

void SetupApp::RunWizard() {
    CreateWizardTitleFont(theSheet.m_titleFont);
    // The associations page sets its list up when it finds no handle here.
    theSheet.m_hAssocList = nullptr;
    // Declared in page order, so they are destroyed in reverse order after the modal run.
    CWizPropertyPage welcome;
    CWizPropertyPage whatsNew;
    CWizPropertyPage associations;
    CWizPropertyPage ready;
    CWizPropertyPage finished;
    welcome.Construct(IDD_WELCOME);
    whatsNew.Construct(IDD_WHATS_NEW);
    associations.Construct(IDD_ASSOCIATIONS);
    ready.Construct(IDD_READY);
    finished.Construct(IDD_FINISHED);
    theSheet.AddPage(&welcome);
    theSheet.AddPage(&whatsNew);
    theSheet.AddPage(&associations);
    theSheet.AddPage(&ready);
    theSheet.AddPage(&finished);
    m_pMainWnd = &theSheet;
    theSheet.DoModal();
    m_pMainWnd = nullptr;
}

BOOL SetupApp::InitInstance() {
    RestrictDllSearchToSystem();
    RemoveLeftCopyFolders();
    const char* commandLine = GetCommandLineA();
    if (HasSilentSwitch(commandLine)) {
        m_exitStatus = static_cast<int>(RunUnattendedInstall(commandLine));
    } else {
        // Only the road with windows needs the common controls.
        Enable3dControls();
        RunWizard();
    }
    return FALSE;
}

int SetupApp::ExitInstance() { return m_exitStatus; }
