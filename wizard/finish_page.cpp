#include "wizard/finish_page.h"

#include <windows.h>

#include "framework/string_class.h"
#include "resources/resource_ids.h"
#include "wizard/wiz_property_page.h"
#include "wizard/wiz_property_sheet.h"

void EnterFinishPage(CWizPropertyPage& page) {
    CWizPropertySheet& sheet = *page.m_sheet;
    page.GetDlgItem(IDC_FINISH_TITLE)->SetFont(&sheet.m_titleFont, TRUE);
    CheckDlgButton(page.m_hWnd, IDC_SHOW_FAQ, BST_CHECKED);
    CheckDlgButton(page.m_hWnd, IDC_START_VIEWER, BST_CHECKED);
    CString label;
    label.LoadString(IDS_FINISH_BUTTON);
    sheet.SetButtonText(IDCANCEL, label);
    sheet.EnableButton(ID_WIZBACK, FALSE);
    sheet.EnableButton(ID_WIZNEXT, FALSE);
}
