#pragma once
// The large font of the wizard pages' title lines.
#include "framework/gdi_object.h"

// Creates into font (which must be empty) height 20, antialiased: "Arial" bold
// (700) from Windows 2000 on, else "MS Sans Serif" at 600. FALSE when the
// system made no font; font then stays empty.
BOOL CreateWizardTitleFont(CFont& font);
