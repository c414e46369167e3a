#include "wizard/whats_new_page.h"

#include <string>

#include "resources/resource_ids.h"
#include "wizard/wiz_property_page.h"

void LoadWhatsNewText(CWizPropertyPage& page) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDR_WHATS_NEW), "TXT");
    if (found == nullptr) return;
    HGLOBAL loaded = LoadResource(module, found);
    const char* bytes =
        loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) return;
    // The resource carries no terminator: its size ends the text.
    std::string text(bytes, SizeofResource(module, found));
    page.SetDlgItemText(IDC_WHATS_NEW_TEXT, text.c_str());
}
