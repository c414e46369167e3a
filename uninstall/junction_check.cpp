#include "uninstall/junction_check.h"

#include <windows.h>

#include "common/path_junction_rule.h"

namespace {
bool IsJunctionLevel(const std::string& level) {
    DWORD attributes = GetFileAttributesA(level.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // The directory entry carries the reparse tag; no handle to the target is opened for it.
    // Wine leaves the field untouched: zeroed, it then reads as "no tag", which counts.
    WIN32_FIND_DATAA data = {};
    HANDLE find = FindFirstFileA(level.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return CountsAsJunction(false, 0);
    FindClose(find);
    bool tagRead = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    return CountsAsJunction(tagRead, data.dwReserved0);
}
}  // namespace

bool IsReachedThroughJunction(const std::string& path) {
    std::size_t cut = path.find('\\', path.compare(0, 2, "\\\\") == 0 ? 2 : 0);
    while (cut != std::string::npos) {
        cut = path.find('\\', cut + 1);
        std::string level = path.substr(0, cut);
        if (level.empty() || level.back() == '\\') continue;
        if (IsJunctionLevel(level)) return true;
    }
    return false;
}
