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

// "\\?\UNC\server\share" and "\\?\C:\" name the same places without the prefix.
std::string WithoutDevicePrefix(const std::string& path) {
    if (path.compare(0, 4, "\\\\?\\") != 0 && path.compare(0, 4, "\\\\.\\") != 0) return path;
    std::string rest = path.substr(4);
    if (rest.size() >= 4 && IsSamePath(rest.substr(0, 4), "UNC\\")) return "\\\\" + rest.substr(4);
    return rest;
}

bool IsThisMachine(const std::string& server, const std::string& computerName) {
    return IsSamePath(server, "localhost") || server == "127.0.0.1" ||
           (!computerName.empty() && IsSamePath(server, computerName));
}

std::vector<std::string> SplitLevels(const std::string& text) {
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string::npos) end = text.size();
        levels.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}
}  // namespace

std::string NormalizedPathText(const std::string& path, const std::string& computerName) {
    std::string text = path;
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    text = WithoutDevicePrefix(text);
    bool finalSeparator = !text.empty() && text.back() == '\\';

    std::string root;
    std::string rest;
    if (text.size() >= 3 && IsLetter(text[0]) && text[1] == ':' && text[2] == '\\') {
        root = std::string(1, Upper(text[0])) + ":\\";
        rest = text.substr(3);
    } else if (text.compare(0, 2, "\\\\") == 0) {
        std::vector<std::string> levels = SplitLevels(text.substr(2));
        std::size_t first = 0;
        while (first < levels.size() && levels[first].empty()) ++first;
        std::size_t second = first + 1;
        while (second < levels.size() && levels[second].empty()) ++second;
        if (second >= levels.size()) return path;
        const std::string& server = levels[first];
        const std::string& share = levels[second];
        if (share.size() == 2 && IsLetter(share[0]) && share[1] == '$' &&
            IsThisMachine(server, computerName)) {
            root = std::string(1, Upper(share[0])) + ":\\";
        } else {
            root = "\\\\" + server + "\\" + share + "\\";
        }
        for (std::size_t i = second + 1; i < levels.size(); ++i) rest += levels[i] + "\\";
    } else {
        return path;
    }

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
    // A bare share root keeps no final separator unless it was asked for.
    if (kept.empty() && !finalSeparator && root.size() > 3) result.pop_back();
    return result;
}
