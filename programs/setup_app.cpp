#include "programs/setup_app.h"

#include "common/help_switch.h"
#include "common/left_copy_folders.h"
#include "common/safe_dll_search.h"
#include "common/trace_log.h"
#include "registration/machine_rights.h"
#include "resources/resource_ids.h"
#include "setup/administrator_messages.h"
#include "setup/command_line.h"
#include "setup/trace_start.h"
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
    const char* commandLine = GetCommandLineA();
    // The help is all a person asked for: nothing is written before or after it.
    if (AsksForHelp(commandLine)) {
        ShowCommandLineHelp();
        return FALSE;
    }
    RemoveLeftCopyFolders();
    StartSetupTrace(commandLine);
    if (HasSilentSwitch(commandLine)) {
        Trace("Unbeaufsichtigte Installation");
        m_exitStatus = static_cast<int>(RunUnattendedInstall(commandLine));
    } else if (!CanWriteMachineKeys()) {
        Trace(
            "Keine Administratorrechte: die Schl\xFCssel unter HKEY_LOCAL_MACHINE sind nicht "
            "schreibbar");
        ShowNoAdminRightsMessage();
        m_exitStatus = static_cast<int>(ExitStatus::NoAdminRights);
    } else {
        Trace("Assistent");
        // Only the road with windows needs the common controls.
        Enable3dControls();
        RunWizard();
    }
    return FALSE;
}

int SetupApp::ExitInstance() {
    Trace("Ende: Status %d", m_exitStatus);
    CloseTrace();
    return m_exitStatus;
}
