#include "common/path_canonical.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/path_spelling.h"
#include "common/path_text.h"

namespace {
using LongPathNameFunction = DWORD(WINAPI*)(LPCSTR, LPSTR, DWORD);

std::string ComputerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

// Windows 95 and NT 4 lack GetLongPathNameA; the walk below does the same job there.
std::string LongNameFromSystem(const std::string& path) {
    static const auto longPathName =
        reinterpret_cast<LongPathNameFunction>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetLongPathNameA")));
    if (longPathName == nullptr) return path;
    char buffer[MAX_PATH];
    DWORD length = longPathName(path.c_str(), buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : path;
}

std::size_t RootLength(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') return 3;
    if (path.compare(0, 2, "\\\\") != 0) return 0;
    std::size_t server = path.find('\\', 2);
    if (server == std::string::npos) return 0;
    std::size_t share = path.find('\\', server + 1);
    return share == std::string::npos ? path.size() : share + 1;
}

// The name of an existing file or folder as its directory holds it (long, in its own case).
bool StoredName(const std::string& path, std::string* name) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    *name = data.cFileName;
    return true;
}
}  // namespace

std::string CanonicalPath(const std::string& path) {
    const std::string normalized = NormalizedPathText(path, ComputerName());
    std::size_t root = RootLength(normalized);
    // Wildcards would make the directory search below match other names.
    if (root == 0 || normalized.find_first_of("*?") != std::string::npos) return normalized;
    bool finalSeparator = normalized.size() > root && normalized.back() == '\\';
    std::string text = LongNameFromSystem(normalized);
    if (RootLength(text) != root) text = normalized;

    std::string result = text.substr(0, root);
    std::size_t start = root;
    bool resolving = true;
    while (start < text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string::npos) end = text.size();
        std::string level = text.substr(start, end - start);
        std::string stored;
        // Below the first missing level nothing exists to ask about.
        resolving = resolving && StoredName(result + level, &stored);
        result += resolving ? stored : level;
        if (end < text.size()) result += '\\';
        start = end + 1;
    }
    if (finalSeparator && result.back() != '\\') result += '\\';
    return result;
}

bool MakeCanonical(char* path) {
    std::string canonical = CanonicalPath(path);
    if (canonical.size() >= static_cast<std::size_t>(kFolderTextSize)) return false;
    return CopyText(path, kFolderTextSize, canonical.c_str());
}
