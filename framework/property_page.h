#pragma once
// CPropertyPage: one page of a CPropertySheet, built from a dialog template.
// The sheet's notifications arrive as the virtual operations below; before
// each of them, and before the page's window is initialised, the sheet's
// active index is set to this page's index.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "framework/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

  public:
    CPropertyPage();
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // Sets the template, and the caption from string captionId (0: the template's caption).
    void Construct(UINT templateId, UINT captionId = 0);

    // Entered: TRUE accepts. Runs the data exchange towards the controls on every entry
    // but the first, which the initialisation has done.
    virtual BOOL OnSetActive();
    // Left: TRUE lets the page go. Runs the data exchange towards the members.
    virtual BOOL OnKillActive();
    // Next or Back: 0 for the neighbouring page, -1 to stay, or the template id of the page to
    // show.
    virtual LRESULT OnWizardNext();
    virtual LRESULT OnWizardBack();
    // Finish: TRUE lets the wizard close.
    virtual BOOL OnWizardFinish();

    // The sheet this page was added to, or null.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    UINT GetTemplateId() const { return m_templateId; }

    PROPSHEETPAGEA m_psp = {};

  protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    friend class CPropertySheet;
    static INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void MarkActive();

    CPropertySheet* m_pSheet = nullptr;
    std::string m_title;
    BOOL m_firstSetActive = TRUE;
};
