#include "controls/banner_static.h"

#include "common/bounded_text.h"
#include "controls/banner_format.h"

// clang-format off
BEGIN_MESSAGE_MAP(CBannerStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()
// clang-format on

CBannerStatic::CBannerStatic()
    : m_textColor(::GetSysColor(COLOR_BTNTEXT)),
      m_backColor(::GetSysColor(COLOR_BTNFACE)),
      m_backBrush(m_backColor) {}

CBannerStatic::~CBannerStatic() {
    m_font.DeleteObject();
    m_backBrush.DeleteObject();
}

void CBannerStatic::SetTextColor(COLORREF color, BOOL redraw) {
    m_textColor = color;
    if (redraw) RedrawNow();
}

void CBannerStatic::SetBold(BOOL bold, BOOL redraw) {
    m_bold = bold;
    LOGFONTA description;
    ApplyFont(GetWindowFontDescription(&description) ? &description : nullptr, redraw);
}

void CBannerStatic::SetFontFace(const char* face, int height, BOOL redraw) {
    LOGFONTA description = {};
    if (face != nullptr) {
        // Face names hold 31 characters; a longer one is cut on purpose.
        CopyText(description.lfFaceName, face);
    } else if (!GetWindowFontDescription(&description)) {
        return;
    }
    description.lfHeight = height;
    description.lfQuality = ANTIALIASED_QUALITY;
    ApplyFont(&description, redraw);
}

void CBannerStatic::PreSubclassWindow() {
    LOGFONTA description;
    m_font.DeleteObject();
    if (GetWindowFontDescription(&description)) m_font.CreateFontIndirect(&description);
    CStatic::PreSubclassWindow();
}

void CBannerStatic::ApplyFont(const LOGFONTA* description, BOOL redraw) {
    if (description == nullptr) return;
    m_font.DeleteObject();
    LOGFONTA weighted = *description;
    weighted.lfWeight = m_bold ? FW_BOLD : FW_NORMAL;
    m_font.CreateFontIndirect(&weighted);
    if (redraw) RedrawNow();
}

void CBannerStatic::OnPaint() {
    CPaintDC dc(this);
    int saved = dc.SaveDC();
    dc.SetTextColor(m_textColor);
    dc.SetBkColor(m_backColor);
    dc.SetBkMode(OPAQUE);
    dc.SelectObject(&m_backBrush);
    CRect client;
    GetClientRect(&client);
    dc.SelectObject(&m_font);
    CString text;
    GetWindowText(text);
    dc.DrawText(text, &client, BannerTextFormat(GetStyle()));
    dc.RestoreDC(saved);
}

BOOL CBannerStatic::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, &m_backBrush);
    return TRUE;
}

BOOL CBannerStatic::GetWindowFontDescription(LOGFONTA* description) const {
    if (m_hWnd == nullptr) return FALSE;
    HGDIOBJ font = GetFont();
    if (font == nullptr) font = ::GetStockObject(DEFAULT_GUI_FONT);
    if (font == nullptr) font = ::GetStockObject(ANSI_VAR_FONT);
    return font != nullptr && ::GetObjectA(font, sizeof(LOGFONTA), description) != 0;
}

void CBannerStatic::RedrawNow() {
    if (m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
