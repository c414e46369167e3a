#include "controls/link_static.h"

#include "controls/fit_text.h"

namespace {
constexpr UINT kHoverPeriodMs = 100;
// The area repainted when the pointer leaves reaches below the item, where the underline may sit.
constexpr int kLeaveRepaintExtra = 10;
}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CLinkStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()
// clang-format on

CLinkStatic::~CLinkStatic() {
    if (m_linkCursor != nullptr) ::DestroyCursor(m_linkCursor);
}

void CLinkStatic::SetTargetUrl(const char* url) {
    m_targetUrl = url;
    if (m_hWnd != nullptr) FitToText();
}

void CLinkStatic::SetUnderlineMode(int mode) {
    if (mode == m_underlineMode) return;
    if (m_hWnd != nullptr) {
        SetFont(mode == kUnderlineAlways ? &m_underlineFont : &m_plainFont, TRUE);
        Invalidate(TRUE);
    }
    m_underlineMode = mode;
}

void CLinkStatic::SetVisited(BOOL visited) {
    m_visited = visited;
    if (m_hWnd != nullptr) Invalidate(TRUE);
}

BOOL CLinkStatic::DestroyWindow() {
    if (m_hWnd != nullptr) KillTimer(m_hoverTimerId);
    return CStatic::DestroyWindow();
}

void CLinkStatic::PreSubclassWindow() {
    // Statics report clicks only with SS_NOTIFY.
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(GetStyle() | SS_NOTIFY));

    CString text;
    GetWindowText(text);
    if (m_targetUrl.IsEmpty()) m_targetUrl = text;
    if (text.IsEmpty()) SetWindowText(m_targetUrl);

    HGDIOBJ font = GetFont();
    if (font == nullptr) font = ::GetStockObject(DEFAULT_GUI_FONT);
    if (font == nullptr) font = ::GetStockObject(ANSI_VAR_FONT);
    LOGFONTA description = {};
    m_plainFont.DeleteObject();
    m_underlineFont.DeleteObject();
    if (font != nullptr && ::GetObjectA(font, sizeof description, &description) != 0) {
        m_plainFont.CreateFontIndirect(&description);
        description.lfUnderline = TRUE;
        m_underlineFont.CreateFontIndirect(&description);
    }

    FitToText();
    LoadLinkCursor();
    SetUnderlineMode(kUnderlineHover);
    CStatic::PreSubclassWindow();
}

HBRUSH CLinkStatic::CtlColor(CDC* dc, UINT) {
    COLORREF color = m_visited ? m_visitedColor : m_unvisitedColor;
    if (m_hovering) color = m_hoverColor;
    dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CLinkStatic::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

BOOL CLinkStatic::OnSetCursor(CWnd*, UINT, UINT) {
    if (m_linkCursor == nullptr) return FALSE;
    ::SetCursor(m_linkCursor);
    return TRUE;
}

void CLinkStatic::OnMouseMove(UINT flags, CPoint point) {
    if (!m_hovering) {
        m_hovering = TRUE;
        if (m_underlineMode == kUnderlineHover) SetFont(&m_underlineFont, TRUE);
        Invalidate(TRUE);
        SetTimer(m_hoverTimerId, kHoverPeriodMs);
    }
    CStatic::OnMouseMove(flags, point);
}

void CLinkStatic::OnTimer(UINT_PTR id) {
    // The pointer's position when the tick was taken from the queue.
    CPoint point(static_cast<LPARAM>(::GetMessagePos()));
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        m_hovering = FALSE;
        KillTimer(m_hoverTimerId);
        if (m_underlineMode != kUnderlineAlways) SetFont(&m_plainFont, TRUE);
        client.bottom += kLeaveRepaintExtra;
        InvalidateRect(&client, TRUE);
    }
    CStatic::OnTimer(id);
}

void CLinkStatic::OnClicked() {
    m_hovering = FALSE;
    INT_PTR result = OpenTarget(m_targetUrl, SW_SHOW);
    m_visited = result > 32;
    if (!m_visited) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    SetVisited(TRUE);
}

void CLinkStatic::FitToText() {
    if (m_hWnd == nullptr) return;
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    HWND parent = ::GetParent(m_hWnd);
    if (parent != nullptr) {
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&window), 2);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&client), 2);
    }

    CString text;
    GetWindowText(text);
    CSize extent;
    {
        CClientDC dc(this);
        HGDIOBJ previous = dc.SelectObject(&m_underlineFont);
        extent = dc.GetTextExtent(text, text.GetLength());
        if (previous != nullptr) dc.SelectObject(previous);
    }

    FitRect fitted = FitRectToText({window.left, window.top, window.right, window.bottom},
                                   {client.left, client.top, client.right, client.bottom},
                                   extent.cx, extent.cy, GetStyle());
    SetWindowPos(nullptr, fitted.left, fitted.top, fitted.right - fitted.left,
                 fitted.bottom - fitted.top, SWP_NOZORDER);
}
