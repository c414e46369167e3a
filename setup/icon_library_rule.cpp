#include "setup/icon_library_rule.h"

#include <strings.h>

#include "common/decimal_number.h"
#include "common/text_format.h"

void FormatVersionText(unsigned productHigh, unsigned productLow, unsigned fileBuild, char* out,
                       int outSize) {
    FormatText(out, static_cast<std::size_t>(outSize), "%d.%d%d", static_cast<int>(productHigh),
               static_cast<int>(productLow), static_cast<int>(fileBuild));
}

int VersionValue(const char* versionText) {
    // Stored through memory so that the product is rounded to double precision:
    // the x87 unit of 32-bit builds would otherwise keep 4.30 * 100 just below 430.
    volatile double value = DecimalValue(versionText) * 100;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<int>(value);
}

bool MayReplaceIconLibrary(const char* versionText, const char* companyName, long existingSize) {
    int installed = VersionValue(versionText);
    bool replaceAllowed = installed < kCarriedIconLibraryValue ||
                          (installed == kCarriedIconLibraryValue && existingSize == kReplaceableIconLibrarySize);
    return replaceAllowed && strcasecmp(companyName, "Tobar Velinek") == 0;
}
