#pragma once
// CString: an 8-bit text in the ANSI code page, owning its storage.
#include <windows.h>

#include <string>

class CString {
  public:
    CString() = default;
    CString(const char* text)
        : m_text(text != nullptr ? text : "") {}  // NOLINT: implicit like a literal

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    operator const char*() const { return m_text.c_str(); }

    CString& operator=(const char* text);
    CString& operator+=(const char* text);
    bool operator==(const char* text) const { return m_text == (text != nullptr ? text : ""); }
    bool operator!=(const char* text) const { return !(*this == text); }

    // Loads entry id of the program's string table; FALSE (and empty) when it is missing.
    BOOL LoadString(UINT id);

  private:
    std::string m_text;
};
