#pragma once
// CWnd: a C++ object bound to a window handle. Windows we create or subclass
// are entered in a map from handle to object, and their messages are routed
// through the object's message map before they reach the original procedure.
#include <windows.h>

#include "framework/dc.h"
#include "framework/geometry.h"
#include "framework/message_map.h"
#include "framework/object.h"
#include "framework/string_class.h"

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)

  public:
    CWnd() = default;
    // Gives a still attached window its original procedure back.
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to handle, or null when the window is not one of ours.
    static CWnd* FromHandlePermanent(HWND handle);
    // The bound object, else a wrapper that lives while the window exists; null for a null handle.
    static CWnd* FromHandle(HWND handle);

    // Binds handle to this object without touching its procedure.
    BOOL Attach(HWND handle);
    HWND Detach();
    // Binds an existing window and routes its messages through this object: calls
    // PreSubclassWindow, then installs our procedure. FALSE when either is bound already.
    BOOL SubclassWindow(HWND handle);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Restores the original procedure and unbinds; returns the handle.
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    // Thin calls on the window.
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    int GetWindowText(char* buffer, int size) const {
        return ::GetWindowTextA(m_hWnd, buffer, size);
    }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
    UINT GetDlgItemText(int id, char* buffer, int size) const;
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add);
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) {
        ::InvalidateRect(m_hWnd, rect, erase);
    }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    HFONT GetFont() const;
    void SetFont(HFONT font, BOOL redraw = TRUE);
    void SetFont(const CFont* font, BOOL redraw = TRUE) {
        SetFont(static_cast<HFONT>(*font), redraw);
    }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    HWND m_hWnd = nullptr;

    // Default handlers: each gives the message to the original procedure.
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnSysCommand(UINT id, LPARAM lParam);

  protected:
    // Runs once the handle is bound and before our procedure is installed.
    virtual void PreSubclassWindow() {}
    // Runs after the window's last message; the object is unbound by then.
    virtual void PostNcDestroy() {}
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE when this object answered the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // WM_COMMAND: the sending child first, then this object's command entries.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A message the parent reflected back to this child (offset by kReflectedMessageBase).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The original procedure's answer.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The original procedure's answer to the message being handled.
    LRESULT Default();
    // Looks the message up in this class's map and its bases'.
    BOOL DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Offers a message to the object of child; TRUE when that object answered it.
    BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    static const FqMessageMap* GetThisMessageMap();
    virtual const FqMessageMap* GetMessageMap() const;

    static LRESULT CALLBACK StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam);

    WNDPROC m_pfnSuper = nullptr;

  private:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    const MSG* m_currentMsg = nullptr;
};
