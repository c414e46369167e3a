#include "wizard/welcome_page.h"

#include "common/path_text.h"
#include "common/viewer_window.h"
#include "framework/dialog.h"
#include "resources/resource_ids.h"
#include "setup/previous_install.h"
#include "wizard/browse_folder_rule.h"
#include "wizard/browse_for_folder.h"
#include "wizard/target_folder_rule.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"
#include "wizard/wizard_message.h"

namespace {
const char kEulaAddress[] = "https://www.fotoquill.example/eula.htm";
const int kLinkBoxes[] = {IDC_DESKTOP_LINK, IDC_THUMBNAILS_LINK, IDC_START_MENU_LINK};

void EnableLinkScope(CWizPropertyPage& page, BOOL enable) {
    page.GetDlgItem(IDC_CURRENT_USER)->EnableWindow(enable);
    page.GetDlgItem(IDC_ALL_USERS)->EnableWindow(enable);
}

void SetFirstEntryDefaults(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    sheet.SetButtonText(ID_WIZBACK, "< &Zur\xFC" "ck");  // Windows-1252
    sheet.SetButtonText(ID_WIZNEXT, "&Weiter >");
    page.GetDlgItem(IDC_WELCOME_TITLE)->SetFont(&sheet.m_titleFont, TRUE);
    for (int box : kLinkBoxes) CheckDlgButton(page.m_hWnd, box, BST_CHECKED);
    CheckRadioButton(page.m_hWnd, IDC_CURRENT_USER, IDC_ALL_USERS, IDC_CURRENT_USER);
    // An earlier installation's folder wins over the default, so an update lands on it.
    char folder[kFolderTextSize] = "";
    DefaultInstallFolder(folder);
    page.SetDlgItemText(IDC_TARGET_FOLDER, folder);
    if (FindRegisteredFolder(folder)) page.SetDlgItemText(IDC_TARGET_FOLDER, folder);
}
}  // namespace

void EnterWelcomePage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    sheet.EnableButton(ID_WIZBACK, FALSE);
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SETUP));
    sheet.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    if (page.m_firstActivation == 1) SetFirstEntryDefaults(page);
    if (FindViewerWindow() != nullptr) {
        ShowWizardMessage(sheet.m_hWnd, IDS_VIEWER_RUNNING, MB_ICONEXCLAMATION | MB_OK);
    }
    page.m_firstActivation = 0;
}

bool WelcomeFolderAccepted(CWizPropertyPage& page) {
    char folder[kFolderTextSize] = "";
    page.GetDlgItemText(IDC_TARGET_FOLDER, folder, kFolderTextSize);
    if (TargetFolderHasDrive(folder)) return true;
    ShowWizardMessage(page.m_sheet->m_hWnd, IDS_INVALID_FOLDER, MB_ICONHAND | MB_OK);
    return false;
}

void BindWelcomeControls(CWizPropertyPage& page, CDataExchange* dx) {
    CLinkStatic& link = page.m_sheet->m_eulaLink;
    DDX_Control(dx, IDC_EULA_LINK, link);
    link.SetUnderlineMode(CLinkStatic::kUnderlineAlways);
    link.SetTargetUrl(kEulaAddress);
}

void BrowseTargetFolder(CWizPropertyPage& page) {
    char folder[kFolderTextSize] = "";
    page.GetDlgItemText(IDC_TARGET_FOLDER, folder, kFolderTextSize);
    if (!BrowseForFolder(GetActiveWindow(), folder)) return;
    // Cutting the chosen folder would install somewhere the user did not choose.
    if (!CompleteBrowsedFolder(folder)) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    page.SetDlgItemText(IDC_TARGET_FOLDER, folder);
}

void UpdateLinkScopeButtons(CWizPropertyPage& page) {
    BOOL anyLink = FALSE;
    for (int box : kLinkBoxes) anyLink |= page.IsDlgButtonChecked(box) == BST_CHECKED;
    EnableLinkScope(page, anyLink);
}

void ClearLinkChoices(CWizPropertyPage& page) {
    for (int box : kLinkBoxes) CheckDlgButton(page.m_hWnd, box, BST_UNCHECKED);
    EnableLinkScope(page, FALSE);
}
