#include "common/path_checks.h"

#include <algorithm>
#include <cstddef>

namespace {
unsigned char FoldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // The pairs outside the accented block: \x9A/\x8A, \x9C/\x8C, \x9E/\x8E, \xFF/\x9F.
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
    if (c == 0xFF) return 0x9F;
    // Windows-1252 lower-case letters with accents sit 32 above their capitals (not 0xF7, the
    // division sign).
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string WithoutFinalBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path.substr(0, path.size() - 1);
    return path;
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Length of the "X:\" or "\\server\share\" start; 0 when the path has neither.
std::size_t RootLength(const std::string& path) {
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && path[2] == '\\') return 3;
    if (path.size() < 5 || path[0] != '\\' || path[1] != '\\') return 0;
    std::size_t server = path.find('\\', 2);
    if (server == std::string::npos || server == 2) return 0;
    std::size_t share = path.find('\\', server + 1);
    if (share == server + 1) return 0;
    return share == std::string::npos ? path.size() : share + 1;
}
}  // namespace

bool IsPlainAbsolutePath(const std::string& path) {
    std::size_t root = RootLength(path);
    if (root == 0) return false;
    if (path.compare(0, 4, "\\\\?\\") == 0 || path.compare(0, 4, "\\\\.\\") == 0) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (c < 32 || c == '/' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|')
            return false;
        if (c == ':' && i != 1) return false;
    }
    // Every level after the root is a real name.
    std::size_t start = root;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        std::string level = path.substr(start, end - start);
        if (level.empty() || level == "." || level == "..") return false;
        // Windows drops trailing dots and blanks, so "..." or "a. " would name another level.
        char last = level.back();
        if (last == '.' || last == ' ') return false;
        start = end + 1;
    }
    return true;
}

bool IsDriveRoot(const std::string& path) {
    if (path.size() == 2 && IsDriveLetter(path[0]) && path[1] == ':') return true;
    std::size_t root = RootLength(path);
    return root != 0 && root >= path.size();
}

bool HasReservedDeviceName(const std::string& path) {
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        // The device is the part before the first dot, blanks before that dot aside.
        std::string base = path.substr(start, std::min(path.find('.', start), end) - start);
        while (!base.empty() && base.back() == ' ') base.pop_back();
        for (const char* device : kDevices) {
            if (SameText(base, device)) return true;
        }
        if (base.size() == 4 && base[3] >= '1' && base[3] <= '9' &&
            (SameText(base.substr(0, 3), "COM") || SameText(base.substr(0, 3), "LPT")))
            return true;
        start = end + 1;
    }
    return false;
}

bool HasUnexpandedReference(const std::string& path) {
    std::size_t open = path.find('%');
    while (open != std::string::npos) {
        std::size_t close = path.find('%', open + 1);
        if (close == std::string::npos) return false;
        if (close > open + 1) return true;
        open = path.find('%', close + 1);
    }
    return false;
}

bool IsBelowFolder(const std::string& path, const std::string& folder) {
    std::string base = WithoutFinalBackslash(folder) + "\\";
    std::string inner = WithoutFinalBackslash(path);
    if (inner.size() <= base.size()) return false;
    return SameText(inner.substr(0, base.size()), base);
}

bool IsSamePath(const std::string& first, const std::string& second) {
    return SameText(WithoutFinalBackslash(first), WithoutFinalBackslash(second));
}

std::string ParentFolder(const std::string& path) {
    std::string inner = WithoutFinalBackslash(path);
    std::size_t cut = inner.rfind('\\');
    return cut == std::string::npos ? std::string() : inner.substr(0, cut + 1);
}

std::string LastLevel(const std::string& path) {
    std::string inner = WithoutFinalBackslash(path);
    std::size_t cut = inner.rfind('\\');
    return cut == std::string::npos ? inner : inner.substr(cut + 1);
}
