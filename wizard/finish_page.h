#pragma once
// The finish page (index 4); what its exit button does is the sheet's
// (CWizPropertySheet::RunFinishActions).
class CWizPropertyPage;

// Every entry: the title font, both check boxes checked, the exit button
// relabelled "&Fertig stellen", Back and Next disabled.
void EnterFinishPage(CWizPropertyPage& page);
