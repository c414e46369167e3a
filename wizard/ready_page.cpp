#include "wizard/ready_page.h"

#include "common/bounded_text.h"
#include "common/install_lock.h"
#include "common/path_text.h"
#include "common/text_format.h"
#include "common/trace_log.h"
#include "common/viewer_window.h"
#include "framework/dialog.h"
#include "framework/string_class.h"
#include "registration/windows_version.h"
#include "resources/resource_ids.h"
#include "setup/install_driver.h"
#include "setup/install_options.h"
#include "setup/settings_file.h"
#include "wizard/associations_page.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"
#include "wizard/wizard_message.h"

namespace {
const int kWizardButtons[] = {ID_WIZBACK, ID_WIZNEXT, IDCANCEL};
const char kAppDataSettingsFolder[] = "%APPDATA%\\Fotoquill";

void ReadTrimmedTargetFolder(CWizPropertySheet& sheet, char* folder) {
    folder[0] = '\0';
    sheet.GetWizPage(kWelcomePage)->GetDlgItemText(IDC_TARGET_FOLDER, folder, kFolderTextSize);
    TrimSpaces(folder);
}

void FillInstallOptions(CWizPropertyPage& page, InstallOptions& options) {
    CWizPropertySheet& sheet = *page.m_sheet;
    const CWizPropertyPage& welcome = *sheet.GetWizPage(kWelcomePage);
    const CWizPropertyPage& associations = *sheet.GetWizPage(kAssociationsPage);
    options = {};
    ReadTrimmedTargetFolder(sheet, options.targetFolder);
    options.startMenuGroup = welcome.IsDlgButtonChecked(IDC_START_MENU_LINK) == BST_CHECKED;
    options.desktopShortcut = welcome.IsDlgButtonChecked(IDC_DESKTOP_LINK) == BST_CHECKED;
    options.thumbnailsShortcut = welcome.IsDlgButtonChecked(IDC_THUMBNAILS_LINK) == BST_CHECKED;
    options.allUsers = welcome.IsDlgButtonChecked(IDC_ALL_USERS) == BST_CHECKED;
    options.associateForAllUsers =
        associations.IsDlgButtonChecked(IDC_ASSOC_ALL_USERS) == BST_CHECKED;
    ReadChosenFileTypes(sheet.m_hAssocList, options);
    // The reference stays unexpanded: the install driver expands it and keeps it in the settings.
    if (page.IsDlgButtonChecked(IDC_INI_APPDATA_FOLDER) == BST_CHECKED) {
        CopyText(options.iniFolder, kAppDataSettingsFolder);
    }
    options.silent = 0;
}

void EnableWizardButtons(CWizPropertySheet& sheet, BOOL enable) {
    for (int id : kWizardButtons) sheet.EnableButton(id, enable);
}
}  // namespace

void EnterReadyPage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    page.GetDlgItem(IDC_READY_TITLE)->SetFont(&sheet.m_titleFont, TRUE);
    char folder[kFolderTextSize];
    ReadTrimmedTargetFolder(sheet, folder);
    char label[50] = "";
    LoadStringA(GetModuleHandleA(nullptr), IDS_TARGET_FOLDER_LABEL, label, sizeof label);
    char summary[sizeof label + kFolderTextSize + 2];
    FormatText(summary, sizeof summary, "%s: %s", label, folder);
    page.SetDlgItemText(IDC_READY_SUMMARY, summary);
    // Where %APPDATA% is not defined (95/98/Me, NT 4) the choice would put the settings at the
    // root of the current drive: it is not offered.
    char appData[kFolderTextSize];
    bool appDataUsable = ExpandSettingsFolder(kAppDataSettingsFolder, appData);
    page.GetDlgItem(IDC_INI_APPDATA_FOLDER)->EnableWindow(appDataUsable);
    int settingsChoice =
        IsVistaOrLater() && appDataUsable ? IDC_INI_APPDATA_FOLDER : IDC_INI_PROGRAM_FOLDER;
    CheckRadioButton(page.m_hWnd, IDC_INI_PROGRAM_FOLDER, IDC_INI_APPDATA_FOLDER, settingsChoice);
}

void BindReadyControls(CWizPropertyPage& page, CDataExchange* dx) {
    CBannerStatic& notice = page.m_sheet->m_installNotice;
    DDX_Control(dx, IDC_INSTALL_NOTICE, notice);
    notice.SetTextColor(RGB(255, 0, 0), FALSE);
    notice.SetBold(TRUE, TRUE);
    notice.SetFontFace("Arial", 18, TRUE);
}

LRESULT StartInstallFromReadyPage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    // Checks that refuse to start the install come first; each leaves the page as it was.
    if (FindViewerWindow() != nullptr) {
        Trace("Ein Fenster von Fotoquill ist offen: keine Installation");
        ShowWizardMessage(sheet.m_hWnd, IDS_VIEWER_RUNNING, MB_ICONEXCLAMATION | MB_OK);
        return -1;
    }
    // Held until RunInstall returns; an open wizard that is not installing blocks nobody.
    InstallLock lock;
    if (!lock.Acquire()) {
        Trace("Eine andere Installation h\xE4lt die Sperre: keine Installation");
        ShowWizardMessage(sheet.m_hWnd, IDS_SETUP_RUNNING, MB_ICONEXCLAMATION | MB_OK);
        return -1;
    }

    InstallOptions options;
    FillInstallOptions(page, options);
    CWnd* notice = page.GetDlgItem(IDC_INSTALL_NOTICE);
    notice->ShowWindow(SW_SHOW);
    notice->UpdateWindow();
    sheet.SetTimer(kInstallTimerId, kInstallTimerPeriod);
    EnableWizardButtons(sheet, FALSE);
    int installed = RunInstall(options);
    sheet.KillTimer(kInstallTimerId);
    EnableWizardButtons(sheet, TRUE);
    // After a failure every choice is still in the welcome page's controls for a second attempt.
    if (!installed) return IDD_WELCOME;
    return page.GetNeighbourPageId(true);
}
