#pragma once
// CDialog: a dialog built from a template of the program's resources, modal or
// modeless. Its window is subclassed when the dialog is initialised, so its
// messages go through the message maps and reflection like any CWnd's.
#include "framework/wnd.h"

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
};

// Binds control to item id of the exchanging dialog, once: a control that is
// already bound is left as it is.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

  public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    // A modeless dialog's window is destroyed with the object.
    ~CDialog() override;

    // Runs the dialog modally; the value given to EndDialog, or -1 when it cannot be shown.
    virtual INT_PTR DoModal();
    // Creates the dialog modelessly; FALSE when the template or the window cannot be made.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result) { ::EndDialog(m_hWnd, result); }
    // Runs the data exchange in the given direction.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();

  protected:
    virtual void DoDataExchange(CDataExchange* dx);
    // Binds the dialog's window to this object while it is being initialised.
    BOOL AttachDialogWindow(HWND handle);
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId = 0;
    CWnd* m_pParentWnd = nullptr;
};
