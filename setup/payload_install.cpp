#include "setup/payload_install.h"

#include <windows.h>

#include <cstring>

#include "common/bounded_text.h"
#include "common/payload_catalogue.h"
#include "common/scratch_file.h"
#include "setup/icon_library_rule.h"
#include "setup/install_options.h"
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
    bool folderFits = CopyText(folder, targetFolder);
    if (folderFits) RemoveLeftoverScratchFiles(folder);
    const char* currentSubfolder = "";
    for (const PayloadStep& step : kPayloadCatalogue) {
        if (std::strcmp(step.subfolder, currentSubfolder) != 0) {
            // Each subfolder is made right before its first file; a failure shows as failing
            // steps. The target folder exists, so one level is all there is to create.
            currentSubfolder = step.subfolder;
            folderFits = CopyText(folder, targetFolder);
            if (currentSubfolder[0] != '\0') {
                folderFits =
                    folderFits && AppendText(folder, currentSubfolder) && AppendText(folder, "\\");
                if (folderFits) {
                    CreateDirectoryA(folder, nullptr);
                    RemoveLeftoverScratchFiles(folder);
                }
            }
        }
        char path[kFolderTextSize];
        bool fits = folderFits && CopyText(path, folder) && AppendText(path, step.fileName);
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
