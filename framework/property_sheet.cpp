#include "framework/property_sheet.h"

#include <algorithm>

#include "framework/common_controls.h"
#include "framework/handler_call.h"
#include "framework/property_page.h"
#include "framework/win_app.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// The sheet whose window the system is making; its callback carries no pointer of ours.
CPropertySheet* g_starting = nullptr;

// The system's sheet, looked up in the common controls loaded on demand; -1, as the
// system answers a sheet it cannot show, where they cannot be loaded.
INT_PTR ShowPropertySheet(PROPSHEETHEADERA* header) {
    using PropertySheetFn = INT_PTR(WINAPI*)(const PROPSHEETHEADERA*);
    HMODULE commonControls = CommonControlsModule();
    auto show = reinterpret_cast<PropertySheetFn>(reinterpret_cast<void*>(
        commonControls != nullptr ? GetProcAddress(commonControls, "PropertySheetA") : nullptr));
    return show != nullptr ? show(header) : -1;
}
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
    m_pageSize = {0, 0};
    m_running = TRUE;
    g_starting = this;
    INT_PTR result = ShowPropertySheet(&m_psh);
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

SIZE CPropertySheet::LargestTemplate() const {
    SIZE largest = {0, 0};
    HINSTANCE instance = AfxGetInstanceHandle();
    for (const CPropertyPage* page : m_pages) {
        HRSRC found = ::FindResourceA(instance, MAKEINTRESOURCEA(page->GetTemplateId()), RT_DIALOG);
        HGLOBAL loaded = found != nullptr ? ::LoadResource(instance, found) : nullptr;
        const WORD* words = loaded != nullptr ? static_cast<const WORD*>(::LockResource(loaded))
                                              : nullptr;
        if (words == nullptr) continue;
        // DIALOGEX templates start with version 1 and signature 0xFFFF; cx and cy follow
        // the position in both layouts.
        bool extended = words[0] == 1 && words[1] == 0xFFFF;
        const short* size = reinterpret_cast<const short*>(words + (extended ? 11 : 7));
        largest.cx = std::max<LONG>(largest.cx, size[0]);
        largest.cy = std::max<LONG>(largest.cy, size[1]);
    }
    return largest;
}

void CPropertySheet::FitPage(HWND page) {
    SIZE units = LargestTemplate();
    RECT needed = {0, 0, units.cx, units.cy};
    ::MapDialogRect(page, &needed);
    // Rounding in the system's layout can put a control a pixel or two past the template's edge.
    for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT item = {};
        ::GetWindowRect(child, &item);
        ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&item), 2);
        needed.right = std::max(needed.right, item.right);
        needed.bottom = std::max(needed.bottom, item.bottom);
    }
    RECT current = {};
    ::GetWindowRect(page, &current);
    if (m_pageSize.cx == 0) {
        m_pageSize = {current.right - current.left, current.bottom - current.top};
    }
    int dx = std::max<LONG>(0, needed.right - m_pageSize.cx);
    int dy = std::max<LONG>(0, needed.bottom - m_pageSize.cy);
    if (dx > 0 || dy > 0) GrowPageArea(page, dx, dy);
    if (current.right - current.left != m_pageSize.cx ||
        current.bottom - current.top != m_pageSize.cy) {
        ::SetWindowPos(page, nullptr, 0, 0, m_pageSize.cx, m_pageSize.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CPropertySheet::GrowPageArea(HWND page, int dx, int dy) {
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    RECT area = {};
    ::GetWindowRect(page, &area);
    POINT pageTop = {area.left, area.top};
    ::ScreenToClient(m_hWnd, &pageTop);
    int pageBottom = pageTop.y + m_pageSize.cy;
    // What lies below the page area (buttons, the line) moves down; wide items such as the
    // line grow with the sheet, the others keep their distance to its right edge.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT item = {};
        ::GetWindowRect(child, &item);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&item), 2);
        if (item.top < pageBottom) continue;
        int width = item.right - item.left;
        bool wide = width > (client.right - client.left) / 2;
        ::SetWindowPos(child, nullptr, item.left + (wide ? 0 : dx), item.top + dy,
                       width + (wide ? dx : 0), item.bottom - item.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT frame = {};
    ::GetWindowRect(m_hWnd, &frame);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left + dx,
                   frame.bottom - frame.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pageSize.cx += dx;
    m_pageSize.cy += dy;
}
