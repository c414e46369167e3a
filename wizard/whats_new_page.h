#pragma once
// The what's-new page (index 1): the change summary of this version.
class CWizPropertyPage;

// Every entry: puts the "TXT" resource 128, bounded by its size, into item
// 1000. A missing resource leaves the field as it is, without a message.
void LoadWhatsNewText(CWizPropertyPage& page);
