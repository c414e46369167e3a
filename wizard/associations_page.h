#pragma once
// The associations page (index 2): the 68 file types of the catalogue in a
// list with check boxes, row r being catalogue row r, and the bulk buttons.
#include <windows.h>

#include "setup/install_options.h"

class CWizPropertyPage;

// Every entry: 1037 hidden from NT 6 on; on the first entry the list is set up
// and filled, and its handle kept in the sheet. Where the common controls
// cannot show check boxes the list comes without them, the bulk buttons are
// disabled and message 12 says that no file type will be associated.
void EnterAssociationsPage(CWizPropertyPage& page);
// Inserts row index with label and description; checked gives it a check mark.
void AddFileTypeRow(HWND list, const char* label, const char* description, int checked, int index);
void CheckAllFileTypes(CWizPropertyPage& page);
void UncheckAllFileTypes(CWizPropertyPage& page);
// Rows 0..51 (the image types) checked, every later row unchecked.
void CheckImageTypesOnly(CWizPropertyPage& page);
// Fills associations and anyAssociation of options from the rows of list.
void ReadChosenFileTypes(HWND list, InstallOptions& options);
