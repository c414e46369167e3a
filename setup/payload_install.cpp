#include "setup/payload_install.h"

#include <windows.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/folder_chain.h"
#include "setup/icon_library_rule.h"
#include "setup/install_options.h"
#include "setup/payload_catalogue.h"
#include "setup/payload_extraction.h"

namespace {
// Keeps an icon library that is newer or not the maker's; true when it stays.
bool KeepsInstalledIconLibrary(const char* path) {
    char version[kFolderTextSize];
    char company[kFolderTextSize];
    if (ReadFileVersion(path, version, company) != 1) return false;
    return !MayReplaceIconLibrary(version, company, FileSizeOf(path));
}
}  // namespace

int ExtractPayload(const char* targetFolder) {
    int count = 0;
    char folder[kFolderTextSize];
    CopyText(folder, targetFolder);
    const char* currentSubfolder = "";
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (std::strcmp(step.subfolder, currentSubfolder) != 0) {
            // Each subfolder is made right before its first file; a failure shows as failing steps.
            currentSubfolder = step.subfolder;
            CopyText(folder, targetFolder);
            if (currentSubfolder[0] != '\0') {
                AppendText(folder, currentSubfolder);
                CreateFolderChain(folder);
            }
        }
        char path[kFolderTextSize];
        bool fits = CopyText(path, folder) && AppendText(path, step.fileName);
        if (!fits) continue;
        if (step.step == kIconLibraryStep && KeepsInstalledIconLibrary(path)) {
            ++count;
            continue;
        }
        const char* type = step.typeName != nullptr ? step.typeName : MAKEINTRESOURCEA(kHtmlResourceType);
        count += ExtractResource(path, static_cast<std::uint16_t>(step.resourceId), type);
    }
    return count;
}
