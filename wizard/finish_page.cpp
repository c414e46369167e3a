#include "wizard/finish_page.h"

#include <windows.h>

#include <shellapi.h>

#include "common/path_text.h"
#include "framework/string_class.h"
#include "resources/resource_ids.h"
#include "setup/target_folder.h"
#include "wizard/viewer_start_path.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"

namespace {
const char kFaqAddress[] = "https://www.fotoquill.example/faq.htm";
}  // namespace

void EnterFinishPage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    page.GetDlgItem(IDC_FINISH_TITLE)->SetFont(&sheet.m_titleFont, TRUE);
    CheckDlgButton(page.m_hWnd, IDC_SHOW_FAQ, BST_CHECKED);
    CheckDlgButton(page.m_hWnd, IDC_START_VIEWER, BST_CHECKED);
    CString label;
    label.LoadString(IDS_FINISH_BUTTON);
    sheet.SetButtonText(IDCANCEL, label);
    sheet.EnableButton(ID_WIZBACK, FALSE);
    sheet.EnableButton(ID_WIZNEXT, FALSE);
}

void RunFinishActions(CWizPropertySheet& sheet) {
    const CWizPropertyPage& finish = *sheet.GetWizPage(kFinishPage);
    if (finish.IsDlgButtonChecked(IDC_SHOW_FAQ) == BST_CHECKED) {
        ShellExecuteA(GetDesktopWindow(), "open", kFaqAddress, nullptr, "", SW_SHOW);
    }
    if (finish.IsDlgButtonChecked(IDC_START_VIEWER) != BST_CHECKED) return;
    char folder[kFolderTextSize] = "";
    sheet.GetWizPage(kWelcomePage)->GetDlgItemText(IDC_TARGET_FOLDER, folder, kFolderTextSize);
    // The viewer starts from the folder in the form the install used, not as it was typed.
    char installed[kFolderTextSize];
    if (!CanonicalFolder(folder, installed)) return;
    char viewer[kFolderTextSize];
    if (!ComposeViewerStartPath(installed, viewer)) return;
    ShellExecuteA(GetActiveWindow(), "open", viewer, "", nullptr, SW_SHOW);
    Sleep(50);
    sheet.BringViewerToFront();
}
