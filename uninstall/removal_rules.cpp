#include "uninstall/removal_rules.h"

#include <algorithm>

#include "common/path_checks.h"

ValueAction DecideValueAction(ValuePlace place, bool currentExists, const std::string& current,
                              const RecordedValue* recorded) {
    if (!currentExists || place == ValuePlace::UserChoice) return ValueAction::Leave;
    bool ours = place == ValuePlace::UserDefault ? recorded != nullptr && current.empty()
                                                 : IsOurProgId(current);
    if (!ours) return ValueAction::Leave;
    if (recorded != nullptr && recorded->valueExisted && !recorded->previous.empty() &&
        !IsOurProgId(recorded->previous))
        return ValueAction::Restore;
    return ValueAction::Delete;
}

bool IsProtectedFolder(const std::string& folder, const std::vector<std::string>& shellFolders) {
    if (IsDriveRoot(folder)) return true;
    for (const std::string& shell : shellFolders) {
        if (shell.empty()) continue;
        if (IsSamePath(folder, shell) || IsBelowFolder(shell, folder)) return true;
    }
    return false;
}

std::vector<std::string> DeepestFirst(std::vector<std::string> folders) {
    auto depth = [](const std::string& path) {
        std::string inner = path;
        if (!inner.empty() && inner.back() == '\\') inner.pop_back();
        return std::count(inner.begin(), inner.end(), '\\');
    };
    std::stable_sort(
        folders.begin(), folders.end(),
        [&](const std::string& a, const std::string& b) { return depth(a) > depth(b); });
    return folders;
}
