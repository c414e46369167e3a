#include "wizard/associations_page.h"

#include <commctrl.h>

#include <vector>

#include "registration/file_types.h"
#include "registration/windows_version.h"
#include "resources/resource_ids.h"
#include "wizard/association_list_rules.h"
#include "wizard/common_controls_version.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"
#include "wizard/wizard_message.h"

namespace {
constexpr UINT kUncheckedState = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kCheckedState = INDEXTOSTATEIMAGEMASK(2);

void SetRowChecked(HWND list, int row, bool checked) {
    LVITEMA item = {};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = checked ? kCheckedState : kUncheckedState;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Rows from..to-1 get checked; the range is cut to the rows the list has.
void SetRowsChecked(HWND list, int from, int to, bool checked) {
    int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = from; row < to && row < rows; ++row) SetRowChecked(list, row, checked);
}

void InsertColumn(HWND list, int index, int width) {
    char empty[] = "";
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = empty;
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

void SetUpFileTypeList(CWizPropertyPage& page, HWND list) {
    bool checkBoxes = ListCheckBoxesAvailable();
    if (checkBoxes) {
        SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                     LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    }
    RECT outer = {};
    GetWindowRect(list, &outer);
    FileTypeColumnWidths widths = ColumnWidthsForList(outer.right - outer.left);
    InsertColumn(list, 0, widths.label);
    InsertColumn(list, 1, widths.description);
    for (int r = 0; r < FileTypeCatalogue::RowCount(); ++r) {
        const FileTypeRow* row = FileTypeCatalogue::Row(r);
        AddFileTypeRow(list, row->label, row->description, 0, r);
    }
    if (!checkBoxes) {
        // Without check marks every row would read as chosen: offer no choice, and say so.
        for (int id : {IDC_IMAGES_ONLY, IDC_SELECT_ALL, IDC_SELECT_NONE}) {
            page.GetDlgItem(id)->EnableWindow(FALSE);
        }
        ShowWizardMessage(page.m_sheet->m_hWnd, IDS_NO_LIST_CHECKBOXES,
                          MB_ICONINFORMATION | MB_OK);
    }
}
}  // namespace

void EnterAssociationsPage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    if (IsVistaOrLater()) page.GetDlgItem(IDC_ASSOC_ALL_USERS)->ShowWindow(SW_HIDE);
    if (sheet.m_hAssocList != nullptr) return;
    sheet.m_hAssocList = GetDlgItem(page.m_hWnd, IDC_FILE_TYPE_LIST);
    SetUpFileTypeList(page, sheet.m_hAssocList);
}

void AddFileTypeRow(HWND list, const char* label, const char* description, int checked,
                    int index) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(label);
    int row = static_cast<int>(
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return;
    LVITEMA sub = {};
    sub.iSubItem = 1;
    sub.pszText = const_cast<char*>(description);
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
    if (checked != 0) SetRowChecked(list, row, true);
}

void CheckAllFileTypes(CWizPropertyPage& page) {
    SetRowsChecked(GetDlgItem(page.m_hWnd, IDC_FILE_TYPE_LIST), 0, kFileTypeCount, true);
}

void UncheckAllFileTypes(CWizPropertyPage& page) {
    SetRowsChecked(GetDlgItem(page.m_hWnd, IDC_FILE_TYPE_LIST), 0, kFileTypeCount, false);
}

void CheckImageTypesOnly(CWizPropertyPage& page) {
    HWND list = GetDlgItem(page.m_hWnd, IDC_FILE_TYPE_LIST);
    SetRowsChecked(list, 0, kImageRowCount, true);
    SetRowsChecked(list, kImageRowCount, kFileTypeCount, false);
}

void ReadChosenFileTypes(HWND list, InstallOptions& options) {
    int rows = list != nullptr ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
    if (rows > kFileTypeCount) rows = kFileTypeCount;
    std::vector<int> stateImages(static_cast<size_t>(kFileTypeCount), 0);
    for (int row = 0; row < rows; ++row) {
        UINT state = static_cast<UINT>(
            SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
        stateImages[static_cast<size_t>(row)] =
            static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
    }
    bool checkBoxesShown = list != nullptr &&
        (SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) != 0;
    options.anyAssociation = CollectChosenRows(stateImages.data(), rows, checkBoxesShown,
                                               options.associations, kFileTypeCount);
}
