#include "framework/gdi_object.h"

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
    if (m_hObject != nullptr || handle == nullptr) return FALSE;
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, void* buffer) const {
    if (m_hObject == nullptr) return 0;
    return ::GetObjectA(m_hObject, size, buffer);
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* description) {
    if (description == nullptr) return FALSE;
    return Attach(::CreateFontIndirectA(description));
}

BOOL CFont::GetLogFont(LOGFONTA* description) const {
    return GetObject(sizeof(LOGFONTA), description) == sizeof(LOGFONTA);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Attach(::CreateSolidBrush(color));
}
