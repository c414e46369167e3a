#pragma once
// The system's common controls on every release from Windows 95 and NT 4 on.
// Version 4.70 (Internet Explorer 3 and later; every release from Windows 98 and
// 2000 on) brought InitCommonControlsEx and the list view's check boxes; Windows
// 95 and NT 4 without that update have the older version, which lacks both.
#include <windows.h>

// Registers the Windows 95 control classes: through InitCommonControlsEx where
// `commonControls` exports it, else through InitCommonControls. Returns 1 when
// the extended function did it, 0 when the older one had to.
int RegisterCommonControlClasses(HMODULE commonControls);
