#pragma once
// The system's common controls on every release from Windows 95 and NT 4 on.
// Version 4.70 (Internet Explorer 3 and later; every release from Windows 98 and
// 2000 on) brought InitCommonControlsEx and the list view's check boxes; Windows
// 95 and NT 4 without that update have the older version, which lacks both.
// The library is loaded on first use, not through the import table: a run that
// shows no window (the unattended install) never pays for loading it.
#include <windows.h>

// The common controls of this process (the version the manifest asks for), loaded
// on the first call; null where the library cannot be loaded.
HMODULE CommonControlsModule();

// Registers the Windows 95 control classes: through InitCommonControlsEx where
// `commonControls` exports it, else through its InitCommonControls. Returns 1 when
// the extended function did it, 0 when the older one had to or neither exists.
int RegisterCommonControlClasses(HMODULE commonControls);
