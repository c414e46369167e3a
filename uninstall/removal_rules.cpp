#include "uninstall/removal_rules.h"

#include <algorithm>

#include "common/path_checks.h"

ValueAction DecideValueAction(ValuePlace place, bool currentExists, const std::string& current,
                              const RecordedValue* recorded, bool previousClassExists) {
    if (!currentExists || place == ValuePlace::UserChoice) return ValueAction::Leave;
    bool ours = place == ValuePlace::UserDefault ? recorded != nullptr && current.empty()
                                                 : IsOurProgId(current);
    if (!ours) return ValueAction::Leave;
    if (recorded != nullptr && recorded->valueExisted && !recorded->previous.empty() &&
        !IsOurProgId(recorded->previous) && previousClassExists)
        return ValueAction::Restore;
    return ValueAction::Delete;
}

bool IsOurUserChoice(const std::string& progId) {
    static const char kApplication[] = "applications\\fqshow32.exe";
    if (IsOurProgId(progId)) return true;
    if (progId.size() != sizeof kApplication - 1) return false;
    for (std::size_t i = 0; i < progId.size(); ++i) {
        char c = progId[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != kApplication[i]) return false;
    }
    return true;
}

InstallRecord WithRunningUser(const InstallRecord& record, const std::string& runningUserSid) {
    InstallRecord tied = record;
    tied.values.clear();
    tied.noOpenWith.clear();
    for (RecordedValue value : record.values) {
        if (value.place != ValuePlace::Machine && value.userSid.empty())
            value.userSid = runningUserSid;
        AddRecordedValue(&tied, value);
    }
    for (RecordedNoOpenWith entry : record.noOpenWith) {
        if (entry.userSid.empty()) entry.userSid = runningUserSid;
        AddRecordedNoOpenWith(&tied, entry);
    }
    return tied;
}

std::vector<std::string> RecordedUsers(const InstallRecord& record) {
    std::vector<std::string> users;
    auto add = [&users](const std::string& sid) {
        if (std::find(users.begin(), users.end(), sid) == users.end()) users.push_back(sid);
    };
    for (const RecordedValue& value : record.values) {
        if (value.place != ValuePlace::Machine) add(value.userSid);
    }
    for (const RecordedNoOpenWith& entry : record.noOpenWith) add(entry.userSid);
    if (users.empty()) users.push_back("");
    return users;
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
