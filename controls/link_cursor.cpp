// The link's hand cursor comes from the Windows help program's resources.
#include "common/bounded_text.h"
#include "controls/link_static.h"

namespace {
constexpr WORD kHandCursorId = 106;
}

void CLinkStatic::LoadLinkCursor() {
    if (m_linkCursor != nullptr) return;
    char path[MAX_PATH];
    UINT length = ::GetWindowsDirectoryA(path, sizeof path);
    if (length == 0 || length >= sizeof path) return;
    if (!AppendText(path, "\\winhlp32.exe")) return;
    // Mapped as a data file: we only want its resources, and none of its code may run here.
    HMODULE module = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return;
    HCURSOR cursor = ::LoadCursorA(module, MAKEINTRESOURCEA(kHandCursorId));
    if (cursor != nullptr) m_linkCursor = static_cast<HCURSOR>(::CopyIcon(cursor));
    ::FreeLibrary(module);
}
