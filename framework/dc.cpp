#include "framework/dc.h"

#include "framework/wnd.h"

HGDIOBJ CDC::SelectObject(const CGdiObject* object) {
    if (object == nullptr || object->m_hObject == nullptr) return nullptr;
    return ::SelectObject(m_hDC, object->m_hObject);
}

int CDC::DrawText(const char* text, RECT* rect, UINT format) {
    return ::DrawTextA(m_hDC, text, -1, rect, format);
}

CSize CDC::GetTextExtent(const char* text, int length) const {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    return CSize(size.cx, size.cy);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) {
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) {
    m_hDC = ::GetDC(m_hWnd);
}

CClientDC::~CClientDC() {
    if (m_hDC != nullptr) ::ReleaseDC(m_hWnd, m_hDC);
}
