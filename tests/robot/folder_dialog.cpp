#include "tests/robot/folder_dialog.h"

#include <commctrl.h>
#include <shlobj.h>

#include "tests/robot/remote_controls.h"
#include "tests/robot/remote_input.h"

namespace {
struct RemoteTreeItem {
    TVITEMA item;
    char text[MAX_PATH];
};

// The text of the tree's selected item, as the dialog shows it.
std::string SelectedName(HWND tree) {
    DWORD_PTR selected = 0;
    if (!SendMessageTimeoutA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0, SMTO_NORMAL, 5000, &selected) ||
        selected == 0) {
        return "";
    }
    RemoteBuffer remote(tree, sizeof(RemoteTreeItem));
    auto* remoteItem = static_cast<RemoteTreeItem*>(remote.address());
    RemoteTreeItem local = {};
    local.item.mask = TVIF_TEXT;
    local.item.hItem = reinterpret_cast<HTREEITEM>(selected);
    local.item.pszText = remoteItem->text;
    local.item.cchTextMax = MAX_PATH;
    DWORD_PTR result = 0;
    if (!remote.Write(&local, sizeof local) ||
        !SendMessageTimeoutA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remoteItem),
                             SMTO_NORMAL, 5000, &result) ||
        !remote.Read(&local, sizeof local)) {
        return "";
    }
    local.text[MAX_PATH - 1] = '\0';
    return local.text;
}

// The name the tree shows for folder: its last part; a drive shows with its letter and colon.
bool ShowsFolder(const std::string& shown, const std::string& folder) {
    std::string trimmed = folder;
    if (trimmed.size() > 3 && trimmed.back() == '\\') trimmed.pop_back();
    if (trimmed.size() <= 3) return shown.find(trimmed.substr(0, 2)) != std::string::npos;
    return shown == trimmed.substr(trimmed.find_last_of('\\') + 1);
}
}  // namespace

bool ChooseFolder(HWND dialog, const std::string& folder) {
    HWND tree = FindWindowExA(dialog, nullptr, WC_TREEVIEWA, nullptr);
    // The path goes through the dialog's own memory: the message carries a pointer.
    RemoteBuffer remote(dialog, folder.size() + 1);
    if (tree == nullptr || !remote.Write(folder.c_str(), folder.size() + 1)) return false;
    // The dialog may still be selecting its start folder; select until the tree shows ours.
    for (int attempt = 0; attempt < 25 && !ShowsFolder(SelectedName(tree), folder); ++attempt) {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(dialog, BFFM_SETSELECTIONA, TRUE,
                            reinterpret_cast<LPARAM>(remote.address()), SMTO_NORMAL, 10000,
                            &result);
        Sleep(200);
    }
    return ShowsFolder(SelectedName(tree), folder) && Click(GetDlgItem(dialog, IDOK));
}
