#include "common/swap_journal.h"

#include <cctype>
#include <cstddef>

#include "common/path_checks.h"
#include "common/swap_names.h"
#include "common/text_lines.h"

namespace {
constexpr const char* kHeader = "Fotoquill swap journal 1";
constexpr const char* kOpen = "state=open";
constexpr const char* kRollingBack = "state=rollback";
constexpr const char* kCommitted = "state=committed";
constexpr const char* kCreated = "created=";
constexpr const char* kFile = "file=";

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The path below folder that a full path names, or "" when it lies elsewhere.
std::string BelowFolder(const std::string& path, const std::string& folder) {
    if (path.size() <= folder.size() || !SameText(path.substr(0, folder.size()), folder)) return "";
    return path.substr(folder.size());
}

// "name" or "sub\name": no drive, no leading backslash, no empty or dot levels.
bool IsPlainRelative(const std::string& path, int maxLevels) {
    int levels = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        std::string level = path.substr(start, end - start);
        if (level.empty() || level == "." || level == ".." ||
            level.find(':') != std::string::npos || level.find('/') != std::string::npos ||
            ++levels > maxLevels)
            return false;
        start = end + 1;
    }
    return true;
}

std::string ParentOf(const std::string& path) {
    std::size_t cut = path.rfind('\\');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

// A created folder is the target folder, a level above it, or a payload subfolder.
bool IsAcceptedFolder(const std::string& created, const std::string& folder) {
    if (created.empty() || created.back() != '\\' || !IsPlainAbsolutePath(created) ||
        IsDriveRoot(created))
        return false;
    if (SameText(created, folder)) return true;
    std::string below = BelowFolder(created, folder);
    if (!below.empty()) return IsPlainRelative(below.substr(0, below.size() - 1), 1);
    return created.size() >= 3 && !BelowFolder(folder, created).empty();
}

bool ParseFile(const std::string& text, const std::string& folder, SwapEntry* entry) {
    std::size_t first = text.find('|');
    std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    std::size_t third = second == std::string::npos ? second : text.find('|', second + 1);
    if (third == std::string::npos || text.find('|', third + 1) != std::string::npos) return false;
    std::string target = text.substr(0, first);
    std::string staged = text.substr(first + 1, second - first - 1);
    std::string backup = text.substr(second + 1, third - second - 1);
    std::string replaces = text.substr(third + 1);
    if (!IsPlainRelative(target, 2) || !IsPlainAbsolutePath(folder + target) ||
        !IsSwapFileName(staged.c_str()) || !IsSwapFileName(backup.c_str()) ||
        (replaces != "0" && replaces != "1"))
        return false;
    std::string home = folder + ParentOf(target);
    entry->target = folder + target;
    entry->staged = home + staged;
    entry->backup = home + backup;
    entry->replaces = replaces == "1";
    return true;
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('\\') + 1);
}
}  // namespace

std::string FormatSwapJournal(const SwapPlan& plan, SwapState state) {
    const char* stateLine = state == SwapState::Committed     ? kCommitted
                            : state == SwapState::RollingBack ? kRollingBack
                                                              : kOpen;
    std::string text = std::string(kHeader) + "\r\n" + stateLine + "\r\n";
    for (const std::string& folder : plan.createdFolders) text += kCreated + folder + "\r\n";
    for (const SwapEntry& entry : plan.entries) {
        text += kFile + BelowFolder(entry.target, plan.folder) + "|" + NameOf(entry.staged) + "|" +
                NameOf(entry.backup) + "|" + (entry.replaces ? "1" : "0") + "\r\n";
    }
    return text;
}

bool ParseSwapJournal(const std::string& text, const std::string& folder, SwapPlan* plan,
                      SwapState* state) {
    SwapPlan read;
    read.folder = folder;
    int stateLines = 0;
    bool header = false;
    SwapState readState = SwapState::Open;
    for (const std::string& line : SplitLines(text)) {
        // No name of ours holds a control character; a NUL would also cut the names short.
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20) return false;
        }
        if (!header) {
            if (line != kHeader) return false;
            header = true;
        } else if (line == kOpen || line == kRollingBack || line == kCommitted) {
            readState = line == kCommitted     ? SwapState::Committed
                        : line == kRollingBack ? SwapState::RollingBack
                                               : SwapState::Open;
            ++stateLines;
        } else if (StartsWith(line, kCreated)) {
            std::string created = line.substr(std::char_traits<char>::length(kCreated));
            if (!IsAcceptedFolder(created, folder)) return false;
            read.createdFolders.push_back(created);
        } else if (StartsWith(line, kFile)) {
            SwapEntry entry;
            if (!ParseFile(line.substr(std::char_traits<char>::length(kFile)), folder, &entry))
                return false;
            read.entries.push_back(entry);
        } else if (!line.empty()) {
            return false;
        }
    }
    if (!header || stateLines != 1) return false;
    *plan = read;
    *state = readState;
    return true;
}
