#pragma once
// GDI objects that own their handle: the handle is deleted with the object
// unless it was detached first.
#include <windows.h>

class CGdiObject {
  public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Takes ownership of handle; FALSE when this object already holds one or handle is null.
    BOOL Attach(HGDIOBJ handle);
    // Gives up ownership and returns the handle.
    HGDIOBJ Detach();
    // Deletes the owned handle; FALSE when there was none or the system refused.
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Copies the object's description (LOGFONTA, LOGBRUSH, ...); bytes written, 0 on failure.
    int GetObject(int size, void* buffer) const;

    HGDIOBJ m_hObject = nullptr;
};

class CFont : public CGdiObject {
  public:
    BOOL CreateFontIndirect(const LOGFONTA* description);
    BOOL GetLogFont(LOGFONTA* description) const;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};
