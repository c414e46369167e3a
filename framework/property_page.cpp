#include "framework/property_page.h"

#include "framework/handler_call.h"
#include "framework/property_sheet.h"
#include "framework/win_app.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() {
    Construct(0, 0);
}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) {
    Construct(templateId, captionId);
}

void CPropertyPage::Construct(UINT templateId, UINT captionId) {
    m_templateId = templateId;
    m_psp = {};
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetInstanceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEA(templateId);
    m_psp.pfnDlgProc = &PageDialogProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_title.clear();
    if (captionId != 0) {
        CString caption;
        caption.LoadString(captionId);
        m_title = static_cast<const char*>(caption);
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

BOOL CPropertyPage::OnSetActive() {
    if (m_firstSetActive) {
        m_firstSetActive = FALSE;
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}

LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}

BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}

void CPropertyPage::MarkActive() {
    if (m_pSheet != nullptr) m_pSheet->m_activeIndex = m_pSheet->GetPageIndex(this);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->hwndFrom != ::GetParent(m_hWnd)) {
        return CDialog::OnNotify(wParam, lParam, result);
    }
    switch (header->code) {
        case PSN_SETACTIVE:
            MarkActive();
            if (m_pSheet != nullptr) m_pSheet->FitPage(m_hWnd);
            *result = OnSetActive() ? 0 : -1;
            break;
        case PSN_KILLACTIVE:
            MarkActive();
            *result = OnKillActive() ? FALSE : TRUE;
            break;
        case PSN_WIZNEXT:
            MarkActive();
            *result = OnWizardNext();
            break;
        case PSN_WIZBACK:
            MarkActive();
            *result = OnWizardBack();
            break;
        case PSN_WIZFINISH:
            MarkActive();
            *result = OnWizardFinish() ? FALSE : TRUE;
            break;
        default:
            return CDialog::OnNotify(wParam, lParam, result);
    }
    // Dialog answers also travel in the window's message result.
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
    return TRUE;
}

INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    const PROPSHEETPAGEA* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    CPropertyPage* page =
        sheetPage != nullptr ? reinterpret_cast<CPropertyPage*>(sheetPage->lParam) : nullptr;
    if (page == nullptr) return TRUE;
    // A page's window is made right before the page is shown: it is the active page from now on.
    page->MarkActive();
    if (!page->AttachDialogWindow(hwnd)) return TRUE;
    return CallHandler<BOOL>([page] { return page->OnInitDialog(); }, TRUE);
}
