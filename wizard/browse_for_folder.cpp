#include "wizard/browse_for_folder.h"

#include <windows.h>

#include <shlobj.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "framework/string_class.h"
#include "resources/resource_ids.h"

namespace {
// Opens the dialog on the start folder; the dialog wants it without a final backslash, except
// for a drive root.
int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM data) {
    if (message != BFFM_INITIALIZED) return 0;
    char start[kFolderTextSize];
    CopyText(start, reinterpret_cast<const char*>(data));
    std::size_t length = std::strlen(start);
    if (length > 3 && start[length - 1] == '\\') start[length - 1] = '\0';
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(start));
    return 0;
}
}  // namespace

int BrowseForFolder(HWND owner, char* folder) {
    CString title;
    title.LoadString(IDS_BROWSE_TITLE);
    char displayName[MAX_PATH] = "";
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(folder);
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    if (chosen == nullptr) return 0;
    char path[MAX_PATH] = "";
    BOOL hasPath = SHGetPathFromIDListA(chosen, path);
    CoTaskMemFree(chosen);
    if (!hasPath) return 0;
    CopyText(folder, kFolderTextSize, path);
    EnsureTrailingBackslash(folder);
    return 1;
}
