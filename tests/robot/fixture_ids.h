#pragma once
// Items of the robot's fixture wizard.
#define IDD_FIXTURE_FIRST 201
#define IDD_FIXTURE_LIST 202
#define IDC_FIXTURE_EDIT 1000
#define IDC_FIXTURE_BOX 1011
#define IDC_FIXTURE_ASK 1019
#define IDC_FIXTURE_ANSWER 1020
#define IDC_FIXTURE_LIST 1579
