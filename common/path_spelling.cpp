#include "common/path_spelling.h"

#include <cstddef>
#include <vector>

#include "common/path_checks.h"

namespace {
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// One backslash between levels; a network path keeps its leading pair.
std::string Collapsed(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    if (text.compare(0, 2, "\\\\") == 0) {
        out = "\\\\";
        while (i < text.size() && text[i] == '\\') ++i;
    }
    std::size_t kept = out.size();
    for (; i < text.size(); ++i) {
        if (text[i] == '\\' && out.size() > kept && out.back() == '\\') continue;
        out += text[i];
    }
    return out;
}

// The device forms ("\\?\C:\", "\\.\C:\", "\\?\UNC\server\share") name the same places
// without their prefix.
std::string WithoutDevicePrefix(std::string path) {
    while (path.compare(0, 4, "\\\\?\\") == 0 || path.compare(0, 4, "\\\\.\\") == 0) {
        std::string rest = path.substr(4);
        bool unc = rest.size() >= 4 && IsSamePath(rest.substr(0, 4), "UNC\\");
        path = unc ? "\\\\" + rest.substr(4) : rest;
    }
    return path;
}

bool IsThisMachine(const std::string& server, const std::string& computerName) {
    return IsSamePath(server, "localhost") || server == "127.0.0.1" ||
           (!computerName.empty() && IsSamePath(server, computerName));
}

std::vector<std::string> SplitLevels(const std::string& text) {
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string::npos) end = text.size();
        levels.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}

// Splits "X:\rest" or "\\server\share\rest" into its root, with a final backslash, and the
// rest; false for any other text.
bool SplitRoot(const std::string& text, const std::string& computerName, std::string* root,
               std::string* rest) {
    if (text.size() >= 3 && IsLetter(text[0]) && text[1] == ':' && text[2] == '\\') {
        *root = std::string(1, Upper(text[0])) + ":\\";
        *rest = text.substr(3);
        return true;
    }
    if (text.compare(0, 2, "\\\\") != 0) return false;
    std::size_t serverEnd = text.find('\\', 2);
    if (serverEnd == std::string::npos || serverEnd == 2 || serverEnd + 1 >= text.size())
        return false;
    std::size_t shareEnd = text.find('\\', serverEnd + 1);
    if (shareEnd == std::string::npos) shareEnd = text.size();
    std::string server = text.substr(2, serverEnd - 2);
    std::string share = text.substr(serverEnd + 1, shareEnd - serverEnd - 1);
    bool driveShare = share.size() == 2 && IsLetter(share[0]) && share[1] == '$';
    if (driveShare && IsThisMachine(server, computerName))
        *root = std::string(1, Upper(share[0])) + ":\\";
    else
        *root = "\\\\" + server + "\\" + share + "\\";
    *rest = shareEnd < text.size() ? text.substr(shareEnd + 1) : std::string();
    return true;
}
}  // namespace

std::string NormalizedPathText(const std::string& path, const std::string& computerName) {
    std::string text = path;
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    text = WithoutDevicePrefix(Collapsed(text));
    std::string root;
    std::string rest;
    if (!SplitRoot(text, computerName, &root, &rest)) return path;
    bool finalSeparator = text.back() == '\\';

    std::vector<std::string> kept;
    for (std::string level : SplitLevels(rest)) {
        if (level == "..") {
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        while (!level.empty() && (level.back() == ' ' || level.back() == '.')) level.pop_back();
        if (!level.empty()) kept.push_back(level);
    }
    std::string result = root;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        result += kept[i];
        if (i + 1 < kept.size() || finalSeparator) result += '\\';
    }
    // A bare share keeps no final separator unless it was given one.
    if (kept.empty() && !finalSeparator && root.size() > 3) result.pop_back();
    return result;
}
