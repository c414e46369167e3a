#include "wizard/wizard_message.h"

#include "framework/string_class.h"
#include "resources/resource_ids.h"

int ShowWizardMessage(HWND owner, UINT textId, UINT type) {
    CString text;
    CString caption;
    text.LoadString(textId);
    caption.LoadString(IDS_CAPTION);
    return MessageBoxA(owner, text, caption, type);
}
