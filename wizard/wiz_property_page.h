#pragma once
// CWizPropertyPage: the one class of all five wizard pages. Its overrides ask
// the sheet for the active index and run that page's blocks, which live in one
// file per page (welcome_page, whats_new_page, associations_page, ready_page,
// finish_page).
#include <windows.h>

#include "framework/property_page.h"

class CWizPropertySheet;

class CWizPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CWizPropertyPage)

public:
    CWizPropertyPage() = default;
    ~CWizPropertyPage() override = default;

    // Template id of the nearest included page after (forward) or before the active one;
    // -1 when there is none.
    virtual int GetNeighbourPageId(bool forward) const;
    int IsIncluded() const { return m_included; }

    // Read and written by the page blocks.
    int m_firstActivation = 1;  // the welcome page's one-time defaults are still due
    int m_included = 1;         // navigation passes over pages without it
    CWizPropertySheet* m_sheet = nullptr;  // set by CWizPropertySheet::AddPage

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

    void OnBrowseFolder();
    void OnSelectAll();
    void OnSelectNone();
    void OnImagesOnly();
    void OnShortcutCheck();
    void OnNoShortcuts();
    DECLARE_MESSAGE_MAP()
};
