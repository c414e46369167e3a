#pragma once
// CWizPropertySheet: the wizard's frame. It owns what the pages share (the
// title font, the EULA link, the install notice, the file-type list's handle),
// turns the Cancel button into the wizard's one exit button with a quit
// question on every page but the last, and runs the finish actions there.
#include <windows.h>

#include "controls/banner_static.h"
#include "controls/link_static.h"
#include "framework/gdi_object.h"
#include "framework/property_sheet.h"

class CWizPropertyPage;

// Positions of the pages in the order start-up adds them.
enum PageIndex : int {
    kWelcomePage = 0,
    kWhatsNewPage = 1,
    kAssociationsPage = 2,
    kReadyPage = 3,
    kFinishPage = 4,
};

class CWizPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CWizPropertySheet)

public:
    CWizPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CWizPropertySheet() override;

    // Adds page through the base and makes this sheet its owner (m_sheet).
    BOOL AddPage(CWizPropertyPage* page);
    // The page at index, or null.
    CWizPropertyPage* GetWizPage(int index) const;
    BOOL OnInitDialog() override;
    // Looks for the viewer's window up to 5 times, 500 ms apart; 1 when it was brought to the
    // front, else 0.
    int BringViewerToFront();
    // The pages set the wizard buttons (ID_WIZBACK, ID_WIZNEXT, IDCANCEL) directly.
    void EnableButton(int id, BOOL enable);
    void SetButtonText(int id, const char* text);

    CFont m_titleFont;
    HWND m_hAssocList = nullptr;  // the associations page's list, once that page was entered
    CLinkStatic m_eulaLink;
    CBannerStatic m_installNotice;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    // Asks "Installation beenden?"; TRUE unless the answer is No.
    BOOL ConfirmQuit();
    // The exit button on the finish page: the FAQ page when 1022 is checked, then
    // the installed viewer when 1020 is checked (started from the folder as the
    // install trimmed it, and brought to the front). Failures are silent; a folder
    // too long for the viewer's path starts nothing.
    void RunFinishActions();
};
