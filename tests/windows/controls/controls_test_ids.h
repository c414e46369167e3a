#pragma once
// Resource ids of the control tests' dialog.
#define IDD_CONTROLS 300
#define IDC_LINK_TEXT 3001
#define IDC_LINK_EMPTY 3002
#define IDC_LINK_HOVER 3003
#define IDC_BANNER_CENTRED 3005
#define IDC_BANNER_WRAPPED 3006
#define IDC_BANNER_RIGHT 3007
