#pragma once
// The welcome page (index 0): links, the current-user or all-users choice, the
// target folder with its folder dialog, the EULA link and the running-viewer
// warning.
class CDataExchange;
class CWizPropertyPage;

// Every entry: Back disabled, the sheet's icon, the running-viewer warning; on
// the first entry also the button texts, the title font and the defaults.
void EnterWelcomePage(CWizPropertyPage& page);
// Next: false (after message 5) when the folder names no drive.
bool WelcomeFolderAccepted(CWizPropertyPage& page);
// Attaches the sheet's EULA link to item 1045 and styles it.
void BindWelcomeControls(CWizPropertyPage& page, CDataExchange* dx);
// "D&urchsuchen": the folder dialog, then the "Fotoquill\" rule; a chosen
// folder too long for the rule keeps the field as it was and beeps.
void BrowseTargetFolder(CWizPropertyPage& page);
// A link box clicked: the radio pair is enabled while any link box is checked.
void UpdateLinkScopeButtons(CWizPropertyPage& page);
// "&Keine": all link boxes cleared and the radio pair disabled, its choice kept.
void ClearLinkChoices(CWizPropertyPage& page);
