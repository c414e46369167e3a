// A small wizard the robot's own test drives: an edit field, a check box, a button that
// asks a yes/no question (No the default), a list view with check boxes, and a quit
// question on the title-bar close. It shows what the robot must read, with known answers.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "tests/robot/fixture_ids.h"

namespace {
const wchar_t* const kRows[][2] = {{L"JPG/JPEG", L"JPEG Format"},
                                   {L"PNG", L"Portable Network Graphics"},
                                   {L"GR\u00dcN", L"Gr\u00fcne Bilder *"}};

bool Ask(HWND owner) {
    return MessageBoxA(owner, "Wirklich?", "Fixture", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
           IDYES;
}

INT_PTR CALLBACK FirstPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_FIXTURE_ASK) {
        SetDlgItemTextA(page, IDC_FIXTURE_ANSWER, Ask(page) ? "yes" : "no");
        return TRUE;
    }
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == PSN_SETACTIVE) {
        PropSheet_SetWizButtons(GetParent(page), PSWIZB_NEXT);
    }
    return FALSE;
}

INT_PTR CALLBACK ListPage(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        HWND list = GetDlgItem(page, IDC_FIXTURE_LIST);
        ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        LVCOLUMNW column = {};
        column.mask = LVCF_WIDTH;
        column.cx = 100;
        SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        column.cx = 150;
        SendMessageW(list, LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
        for (int row = 0; row < 3; ++row) {
            LVITEMW item = {};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<wchar_t*>(kRows[row][0]);
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            item.iSubItem = 1;
            item.pszText = const_cast<wchar_t*>(kRows[row][1]);
            SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&item));
        }
        ListView_SetCheckState(list, 1, TRUE);
    }
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == PSN_SETACTIVE) {
        PropSheet_SetWizButtons(GetParent(page), PSWIZB_BACK | PSWIZB_FINISH);
    }
    return FALSE;
}

WNDPROC g_sheetProcedure = nullptr;

// The quit question sits on the sheet's title-bar close, as in the setup.
LRESULT CALLBACK Sheet(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && wParam == SC_CLOSE && !Ask(sheet)) return 0;
    return CallWindowProcA(g_sheetProcedure, sheet, message, wParam, lParam);
}

int CALLBACK SheetCreated(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED && g_sheetProcedure == nullptr) {
        g_sheetProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Sheet)));
    }
    return 0;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    PROPSHEETPAGEA pages[2] = {};
    const int templates[2] = {IDD_FIXTURE_FIRST, IDD_FIXTURE_LIST};
    DLGPROC procedures[2] = {FirstPage, ListPage};
    for (int i = 0; i < 2; ++i) {
        pages[i].dwSize = sizeof pages[i];
        pages[i].hInstance = instance;
        pages[i].pszTemplate = MAKEINTRESOURCEA(templates[i]);
        pages[i].pfnDlgProc = procedures[i];
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_WIZARD | PSH_USECALLBACK;
    header.pfnCallback = SheetCreated;
    header.hInstance = instance;
    header.pszCaption = "Fixture";
    header.nPages = 2;
    header.ppsp = pages;
    return PropertySheetA(&header) > 0 ? 0 : 1;
}
