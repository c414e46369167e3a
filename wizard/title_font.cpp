#include "wizard/title_font.h"

#include "common/bounded_text.h"
#include "registration/windows_version.h"

BOOL CreateWizardTitleFont(CFont& font) {
    LOGFONTA description = {};
    description.lfHeight = 20;
    description.lfQuality = ANTIALIASED_QUALITY;
    // Older releases have no Arial of their own in every install; their dialog face reads well.
    if (IsWin2000OrLater()) {
        description.lfWeight = FW_BOLD;
        CopyText(description.lfFaceName, "Arial");
    } else {
        description.lfWeight = FW_SEMIBOLD;
        CopyText(description.lfFaceName, "MS Sans Serif");
    }
    return font.CreateFontIndirect(&description);
}
