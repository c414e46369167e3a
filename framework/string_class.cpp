#include "framework/string_class.h"

#include "framework/win_app.h"

CString& CString::operator=(const char* text) {
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text != nullptr) m_text += text;
    return *this;
}

BOOL CString::LoadString(UINT id) {
    // Table entries are at most a few hundred characters; a longer one comes back cut.
    char buffer[1024];
    int length = ::LoadStringA(AfxGetInstanceHandle(), id, buffer, sizeof buffer);
    m_text.assign(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    return length > 0;
}
