#pragma once
// CPropertySheet: a modal property sheet, in wizard mode with PSH_WIZARD in
// m_psh.dwFlags. It keeps the pages in the order they were added and knows
// which of them is active.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/wnd.h"

class CPropertyPage;

// Item ids of the system's wizard buttons, children of the sheet's window.
#ifndef ID_WIZBACK
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#endif

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

  public:
    explicit CPropertySheet(const char* caption = nullptr, CWnd* parent = nullptr,
                            UINT selectPage = 0);

    // Appends page; a page can belong to one sheet only (FALSE otherwise).
    BOOL AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The page at index, or null outside 0 .. count-1.
    CPropertyPage* GetPage(int index) const;
    // Position of page in the sheet, -1 when it is not in it.
    int GetPageIndex(const CPropertyPage* page) const;
    // The page being shown; while a page is being made, entered, left or asked for Next or
    // Back it is already that page. Before the sheet runs: the start page.
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    // Presses a sheet button (PSBTN_NEXT, PSBTN_BACK, PSBTN_CANCEL, ...).
    void PressButton(int button) { SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(button)); }

    // Runs the sheet; the property-sheet result (positive after OK or Finish, 0 after
    // Cancel, -1 when it could not be shown).
    virtual INT_PTR DoModal();
    // Runs once the sheet's window and its first page exist; TRUE to let the system set the focus.
    virtual BOOL OnInitDialog();

    PROPSHEETHEADERA m_psh = {};

  private:
    friend class CPropertyPage;
    static int CALLBACK SheetCallback(HWND hwnd, UINT message, LPARAM lParam);
    // Gives page the room its template and its controls need in the page's own font. The
    // system sizes pages in the sheet's font; where the two differ (at some resolutions) a
    // page would be cut off, so the sheet grows and the buttons below the pages move.
    void FitPage(HWND page);
    // Makes the page area dx wider and dy taller; page is one of the pages inside it.
    void GrowPageArea(HWND page, int dx, int dy);
    // The largest template of the pages in dialog units.
    SIZE LargestTemplate() const;

    std::vector<CPropertyPage*> m_pages;
    std::string m_caption;
    CWnd* m_pParentWnd;
    BOOL m_running = FALSE;
    int m_activeIndex = 0;
    SIZE m_pageSize = {0, 0};  // pixels every page gets once the first one was fitted
};
