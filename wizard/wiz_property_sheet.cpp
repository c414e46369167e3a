#include "wizard/wiz_property_sheet.h"

#include <shellapi.h>

#include "common/path_text.h"
#include "common/viewer_window.h"
#include "framework/string_class.h"
#include "resources/resource_ids.h"
#include "setup/target_folder.h"
#include "wizard/viewer_start_path.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wizard_message.h"

namespace {
const char kFaqAddress[] = "https://www.fotoquill.example/faq.htm";
}  // namespace

IMPLEMENT_DYNAMIC(CWizPropertySheet, CPropertySheet)

// clang-format off
BEGIN_MESSAGE_MAP(CWizPropertySheet, CPropertySheet)
    ON_WM_SYSCOMMAND()
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

CWizPropertySheet::CWizPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
    m_psh.dwFlags |= PSH_WIZARD;
}

CWizPropertySheet::~CWizPropertySheet() = default;

BOOL CWizPropertySheet::AddPage(CWizPropertyPage* page) {
    if (!CPropertySheet::AddPage(page)) return FALSE;
    page->m_sheet = this;
    return TRUE;
}

CWizPropertyPage* CWizPropertySheet::GetWizPage(int index) const {
    return static_cast<CWizPropertyPage*>(GetPage(index));
}

BOOL CWizPropertySheet::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    CString label;
    label.LoadString(IDS_EXIT_BUTTON);
    SetButtonText(IDCANCEL, label);
    return result;
}

void CWizPropertySheet::EnableButton(int id, BOOL enable) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
}

void CWizPropertySheet::SetButtonText(int id, const char* text) {
    if (CWnd* button = GetDlgItem(id)) button->SetWindowText(text);
}

BOOL CWizPropertySheet::ConfirmQuit() {
    // No is the default button, so Enter keeps the wizard open.
    UINT type = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    return ShowWizardMessage(m_hWnd, IDS_QUIT_QUESTION, type) != IDNO;
}

BOOL CWizPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != IDCANCEL) return CPropertySheet::OnCommand(wParam, lParam);
    if (GetActiveIndex() != kFinishPage) {
        if (!ConfirmQuit()) return TRUE;
    } else {
        RunFinishActions();
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

void CWizPropertySheet::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE && GetActiveIndex() != kFinishPage && !ConfirmQuit()) return;
    CPropertySheet::OnSysCommand(id, lParam);
}

void CWizPropertySheet::OnTimer(UINT_PTR) {
    CString title;
    title.LoadString(IDS_CAPTION);
    SetWindowText(title);
}

int CWizPropertySheet::BringViewerToFront() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Any window of the class, message-only ones included, as the sheet has always searched.
        if (HWND viewer = FindWindowExA(nullptr, nullptr, kViewerWindowClass, nullptr)) {
            SetForegroundWindow(viewer);
            return 1;
        }
        Sleep(500);
    }
    return 0;
}

void CWizPropertySheet::RunFinishActions() {
    const CWizPropertyPage& finish = *GetWizPage(kFinishPage);
    if (finish.IsDlgButtonChecked(IDC_SHOW_FAQ) == BST_CHECKED) {
        ShellExecuteA(GetDesktopWindow(), "open", kFaqAddress, nullptr, "", SW_SHOW);
    }
    if (finish.IsDlgButtonChecked(IDC_START_VIEWER) != BST_CHECKED) return;
    char folder[kFolderTextSize] = "";
    GetWizPage(kWelcomePage)->GetDlgItemText(IDC_TARGET_FOLDER, folder, kFolderTextSize);
    // The viewer starts from the folder in the form the install used, not as it was typed.
    char installed[kFolderTextSize];
    if (!CanonicalFolder(folder, installed)) return;
    char viewer[kFolderTextSize];
    if (!ComposeViewerStartPath(installed, viewer)) return;
    ShellExecuteA(GetActiveWindow(), "open", viewer, "", nullptr, SW_SHOW);
    Sleep(50);
    BringViewerToFront();
}
