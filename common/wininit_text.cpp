#include "common/wininit_text.h"

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsRenameHeader(const std::string& text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    static const char kHeader[] = "[rename]";
    if (end - begin != sizeof kHeader - 1) return false;
    for (std::size_t i = 0; i < sizeof kHeader - 1; ++i) {
        char c = text[begin + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != kHeader[i]) return false;
    }
    return true;
}
}  // namespace

std::string AddWininitDeletion(const std::string& text, const std::string& shortPath) {
    std::string entry = "NUL=" + shortPath + "\r\n";
    std::string result = text;
    std::size_t begin = 0;
    while (begin < result.size()) {
        std::size_t feed = result.find('\n', begin);
        std::size_t end = feed == std::string::npos ? result.size() : feed;
        if (IsRenameHeader(result, begin, end)) {
            if (feed == std::string::npos) {
                result += "\r\n" + entry;
            } else {
                result.insert(feed + 1, entry);
            }
            return result;
        }
        if (feed == std::string::npos) break;
        begin = feed + 1;
    }
    if (!result.empty() && result.back() != '\n') result += "\r\n";
    return result + "[rename]\r\n" + entry;
}
