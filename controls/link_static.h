#pragma once
// CLinkStatic: turns a static text item of a dialog into a web link. It shows
// its text in link colours, optionally underlined, with a hand cursor, fits
// its window to the text, and opens its target address on a click.
#include <windows.h>

#include "framework/static_control.h"

class CLinkStatic : public CStatic {
  public:
    // -1: underlined only while hovering; 0: never; 1: always.
    enum UnderlineMode : int { kUnderlineHover = -1, kUnderlineNever = 0, kUnderlineAlways = 1 };

    CLinkStatic() = default;
    ~CLinkStatic() override;

    // Stores the address a click opens and re-fits an attached window; the text stays.
    void SetTargetUrl(const char* url);
    // Switches the underline mode; an attached window gets the matching font and repaints.
    void SetUnderlineMode(int mode);
    // Stores the flag; an attached window repaints in the matching colour.
    void SetVisited(BOOL visited);
    // Stops the hover timer, then destroys the window.
    BOOL DestroyWindow() override;

    const char* GetTargetUrl() const { return m_targetUrl; }
    int GetUnderlineMode() const { return m_underlineMode; }
    BOOL IsVisited() const { return m_visited; }
    BOOL IsHovering() const { return m_hovering; }
    HCURSOR GetLinkCursor() const { return m_linkCursor; }

    // Opens address with the shell, else with the browser registered for ".htm" documents;
    // the shell's or the browser start's result (greater than 32 on success).
    static INT_PTR OpenTarget(const char* address, int showCommand);
    // Copies the default value of key keyName below root into output (at most 259 characters);
    // 0, or the registry's error code with output unchanged.
    static LONG ReadClassDefault(HKEY root, const char* keyName, char* output, size_t outputSize);

  protected:
    void PreSubclassWindow() override;

    HBRUSH CtlColor(CDC* dc, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnClicked();
    BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

  private:
    void FitToText();
    void LoadLinkCursor();

    COLORREF m_unvisitedColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    BOOL m_hovering = FALSE;
    BOOL m_visited = FALSE;
    int m_underlineMode = kUnderlineHover;
    CString m_targetUrl;
    CFont m_underlineFont;
    CFont m_plainFont;
    HCURSOR m_linkCursor = nullptr;
    UINT_PTR m_hoverTimerId = 100;
};
