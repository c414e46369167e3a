#pragma once
// Resource ids of the framework tests' dialogs.
#define IDD_DISPATCH 100
#define IDC_PLAIN 1001
#define IDC_REFLECTING 1002
#define IDC_PRESS 1003
#define IDC_ORPHAN 1004
#define IDC_NO_BRUSH 1005
#define IDD_PAGE_A 201
#define IDD_PAGE_B 202
#define IDD_PAGE_C 203
#define IDC_PAGE_TEXT 1100
