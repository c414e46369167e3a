#pragma once
// The finish page (index 4) and what the exit button does there.
class CWizPropertyPage;
class CWizPropertySheet;

// Every entry: the title font, both check boxes checked, the exit button
// relabelled "&Fertig stellen", Back and Next disabled.
void EnterFinishPage(CWizPropertyPage& page);
// The exit button on the finish page: the FAQ page when 1022 is checked, then
// the installed viewer when 1020 is checked (started from the folder as the
// install trimmed it, and brought to the front). Failures are silent; a folder
// too long for the viewer's path starts nothing.
void RunFinishActions(CWizPropertySheet& sheet);
