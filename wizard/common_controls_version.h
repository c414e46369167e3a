#pragma once
// The version of the common controls (comctl32.dll) this process uses.

// True when the file-type list can show check boxes (version 4.70 or later).
bool ListCheckBoxesAvailable();

// Major and minor version: DllGetVersion where exported (4.71 on); else 4.70
// when InitCommonControlsEx is exported, else 4.00. Both 0 when the library
// cannot be loaded.
void QueryCommonControlsVersion(int* major, int* minor);
