/*
 * Loads the uninstaller's texts from the program's own string table and shows its windows: a modal
 * confirmation whose procedure writes the settings check box's state back through a pointer handed
 * in as the dialog parameter, a retry-or-cancel question about the viewer and plain message boxes.
 * FinalMessage builds the closing text from a report: a heading picked by the status and filled
 * with the removed count, then optional paragraphs, and at most kListedKeptItems kept items
 * followed by a count of the rest.
 */
#include "uninstall/uninstall_dialogs.h"

#include <windows.h>

#include "common/text_format.h"
#include "uninstall/uninstall_ids.h"
#include "uninstall/uninstall_status.h"

namespace {
// Limit on kept items in the final message: with 15 kept items, 12 are listed, followed by "...
// und 3 weitere".
constexpr std::size_t kListedKeptItems = 12;

INT_PTR CALLBACK ConfirmProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // The bool pointer that ConfirmRemoval passes as lParam is kept in the dialog's user
            // data so that WM_COMMAND can write the box's state back through it.
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            SetDlgItemTextA(dialog, IDC_QUESTION,
                            LoadUninstallText(IDS_UNINSTALL_QUESTION).c_str());
            SetFocus(GetDlgItem(dialog, IDNO));
            // Returning FALSE keeps the dialog manager from moving the focus away from No, which
            // was just set.
            return FALSE;  // the focus is set
        case WM_COMMAND: {
            int id = LOWORD(wParam);
            // Other commands, such as clicks on the check box, are left to the default handling.
            if (id != IDYES && id != IDNO && id != IDCANCEL) return FALSE;
            bool* removeSettings = reinterpret_cast<bool*>(GetWindowLongPtrA(dialog, DWLP_USER));
            *removeSettings = IsDlgButtonChecked(dialog, IDC_REMOVE_SETTINGS) == BST_CHECKED;
            // IDCANCEL (Escape or the close box) ends the dialog as IDNO, so it counts as a
            // refusal.
            EndDialog(dialog, id == IDYES ? IDYES : IDNO);
            return TRUE;
        }
    }
    return FALSE;
}
}  // namespace

std::string LoadUninstallText(int id) {
    char text[4096];  // the help is the longest text; the string table allows 4096
    // A missing id or a load failure yields an empty string rather than an unset buffer.
    if (LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text) <= 0)
        return "";
    return text;
}

bool ConfirmRemoval(bool* removeSettings) {
    *removeSettings = false;
    // A dialog that cannot be shown returns neither IDYES nor a result from ConfirmProc, so it
    // counts as No and removeSettings stays false.
    INT_PTR answer =
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONFIRM_REMOVAL), nullptr,
                        ConfirmProc, reinterpret_cast<LPARAM>(removeSettings));
    return answer == IDYES;
}

bool AskToCloseViewer() {
    // Only Retry gives true; Cancel or a failed box gives false.
    return MessageBoxA(nullptr, LoadUninstallText(IDS_VIEWER_STILL_OPEN).c_str(),
                       LoadUninstallText(IDS_UNINSTALL_CAPTION).c_str(),
                       MB_RETRYCANCEL | MB_ICONWARNING | MB_SETFOREGROUND) == IDRETRY;
}

void ShowUninstallMessage(const std::string& text, bool warning) {
    MessageBoxA(nullptr, text.c_str(), LoadUninstallText(IDS_UNINSTALL_CAPTION).c_str(),
                MB_OK | MB_SETFOREGROUND | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
}

std::string FinalMessage(const UninstallReport& report, bool haveRecord, int status) {
    // "Fotoquill wurde ... entfernt" only when nothing of ours stays.
    int heading = status == static_cast<int>(UninstallStatus::Removed) ? IDS_REMOVED
                  : status == static_cast<int>(UninstallStatus::RestartNeeded)
                      ? IDS_REMOVED_AT_RESTART
                      : IDS_PARTLY_REMOVED;
    char removed[512];
    // The loaded heading serves as the format, with the removed count as its one argument.
    FormatText(removed, sizeof removed, LoadUninstallText(heading).c_str(), report.RemovedCount());
    std::string text = removed;
    if (!haveRecord) text += "\n\n" + LoadUninstallText(IDS_NO_RECORD);
    if (report.AnySettingsKept()) text += "\n\n" + LoadUninstallText(IDS_SETTINGS_KEPT);
    if (report.AnyKept()) {
        text += "\n\n" + LoadUninstallText(IDS_KEPT_HEADING);
        const std::vector<std::string>& kept = report.KeptItems();
        for (std::size_t i = 0; i < kept.size() && i < kListedKeptItems; ++i)
            text += "\n- " + kept[i];
        if (kept.size() > kListedKeptItems) {
            char more[64];
            FormatText(more, sizeof more, "\n- ... und %u weitere",
                       static_cast<unsigned>(kept.size() - kListedKeptItems));
            text += more;
        }
        // The run-again and log hints are added only when at least one item was kept.
        if (report.RetryNeeded()) text += "\n\n" + LoadUninstallText(IDS_RUN_AGAIN);
        text += "\n\n" + LoadUninstallText(IDS_LOG_HINT);
    }
    return text;
}
