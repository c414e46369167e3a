#pragma once
// The ready page (index 3): the summary line, the settings-file folder, and
// the install itself when the user presses Next.
#include <windows.h>

class CDataExchange;
class CWizPropertyPage;

constexpr UINT_PTR kInstallTimerId = 2013;  // on the sheet: resets its title during the install
constexpr UINT kInstallTimerPeriod = 1500;  // milliseconds

// Every entry: the title font, "Zielverzeichnis: <trimmed folder>", and the
// settings-file choice reset to the system's default (application data from
// NT 6 on, else the program folder).
void EnterReadyPage(CWizPropertyPage& page);
// Attaches the sheet's install notice to item 1044 and styles it red, bold, Arial 18.
void BindReadyControls(CWizPropertyPage& page, CDataExchange* dx);
// Next: -1 (stay) while the viewer runs; otherwise runs the install with the
// wizard's buttons disabled and returns the finish page's template id, or the
// welcome page's after a failed install.
LRESULT StartInstallFromReadyPage(CWizPropertyPage& page);
