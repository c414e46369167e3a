#include "framework/property_sheet.h"

#include <algorithm>

#include "framework/handler_call.h"
#include "framework/property_page.h"
#include "framework/win_app.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// The sheet whose window the system is making; its callback carries no pointer of ours.
CPropertySheet* g_starting = nullptr;
}  // namespace

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_caption(caption != nullptr ? caption : ""), m_pParentWnd(parent) {
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.nStartPage = selectPage;
}

BOOL CPropertySheet::AddPage(CPropertyPage* page) {
    if (page == nullptr || page->m_pSheet != nullptr) return FALSE;
    m_pages.push_back(page);
    page->m_pSheet = this;
    return TRUE;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const {
    return m_running ? m_activeIndex : static_cast<int>(m_psh.nStartPage);
}

INT_PTR CPropertySheet::DoModal() {
    if (m_pages.empty() || m_running || g_starting != nullptr) return -1;
    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* page : m_pages) pages.push_back(page->m_psp);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!m_pages[i]->m_title.empty()) pages[i].pszTitle = m_pages[i]->m_title.c_str();
        m_pages[i]->m_firstSetActive = TRUE;
    }
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = (m_psh.dwFlags | PSH_PROPSHEETPAGE | PSH_USECALLBACK) & ~PSH_MODELESS;
    m_psh.hwndParent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    m_psh.hInstance = AfxGetInstanceHandle();
    m_psh.pszCaption = m_caption.c_str();
    m_psh.nPages = static_cast<UINT>(pages.size());
    m_psh.ppsp = pages.data();
    m_psh.pfnCallback = &SheetCallback;
    if (m_psh.nStartPage >= m_psh.nPages) m_psh.nStartPage = 0;

    m_activeIndex = static_cast<int>(m_psh.nStartPage);
    m_running = TRUE;
    g_starting = this;
    INT_PTR result = ::PropertySheetA(&m_psh);
    g_starting = nullptr;
    m_running = FALSE;
    m_psh.ppsp = nullptr;
    return result;
}

BOOL CPropertySheet::OnInitDialog() {
    return TRUE;
}

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT message, LPARAM) {
    if (message != PSCB_INITIALIZED || g_starting == nullptr) return 0;
    CPropertySheet* sheet = g_starting;
    g_starting = nullptr;
    if (sheet->SubclassWindow(hwnd)) {
        CallHandler<BOOL>([sheet] { return sheet->OnInitDialog(); }, FALSE);
    }
    return 0;
}
