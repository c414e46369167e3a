#include "setup/payload_install.h"

#include <windows.h>

#include "common/bounded_text.h"
#include "common/payload_catalogue.h"
#include "common/scratch_file.h"
#include "common/swap_file_system.h"
#include "common/swap_names.h"
#include "setup/icon_library_rule.h"
#include "setup/install_options.h"
#include "setup/payload_extraction.h"

namespace {
constexpr int kUninstallerStep = 2;

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Keeps an icon library that is newer or not the maker's; true when it stays.
bool KeepsInstalledIconLibrary(const char* path) {
    char version[kFolderTextSize];
    char company[kFolderTextSize];
    if (ReadFileVersion(path, version, company) != 1) return false;
    return !MayReplaceIconLibrary(version, company, FileSizeOf(path));
}

std::string SubfolderOf(const std::string& folder, const PayloadStep& step) {
    return step.subfolder[0] == '\0' ? folder : folder + step.subfolder + "\\";
}

// The catalogue in swap order: the uninstaller last, so one started after a kill
// in the middle of the swap is still the earlier one, which the rollback leaves alone.
std::vector<int> SwapOrder() {
    std::vector<int> order;
    for (int i = 0; i < kPayloadStepCount; ++i)
        if (kPayloadCatalogue[i].step != kUninstallerStep) order.push_back(i);
    for (int i = 0; i < kPayloadStepCount; ++i)
        if (kPayloadCatalogue[i].step == kUninstallerStep) order.push_back(i);
    return order;
}
}  // namespace

PayloadInstall::PayloadInstall(const char* targetFolder) {
    // Levels from the top down, so that they are removed again from the bottom up.
    const std::string folder = targetFolder;
    std::size_t cut = folder.compare(0, 2, "\\\\") == 0
                          ? folder.find('\\', folder.find('\\', 2) + 1)
                          : folder.find('\\');
    while (cut != std::string::npos && cut + 1 < folder.size()) {
        cut = folder.find('\\', cut + 1);
        if (cut == std::string::npos) break;
        std::string level = folder.substr(0, cut + 1);
        if (!Exists(level)) m_plan.createdFolders.push_back(level);
    }
}

void PayloadInstall::Plan() {
    const std::string& folder = m_plan.folder;
    const std::uint32_t run = GetCurrentProcessId();
    // A folder this install creates holds nothing yet: no leftovers to sweep, no file to replace.
    auto created = [this](const std::string& path) {
        for (const std::string& known : m_plan.createdFolders)
            if (known == path) return true;
        return false;
    };
    if (!created(folder)) RemoveLeftoverScratchFiles(folder.c_str());
    std::vector<std::string> subfolders;
    for (int index : SwapOrder()) {
        const PayloadStep& step = kPayloadCatalogue[index];
        std::string home = SubfolderOf(folder, step);
        bool seen = false;
        for (const std::string& known : subfolders) seen = seen || known == home;
        if (!seen && home != folder) {
            subfolders.push_back(home);
            if (!Exists(home))
                m_plan.createdFolders.push_back(home);
            else
                RemoveLeftoverScratchFiles(home.c_str());
        }
        SwapEntry entry;
        entry.target = home + step.fileName;
        entry.replaces = !created(home) && Exists(entry.target);
        // Only an installed icon library is asked for its version: a fresh install never
        // loads the version library.
        if (step.step == kIconLibraryStep && entry.replaces &&
            KeepsInstalledIconLibrary(entry.target.c_str()))
            continue;
        char staged[kSwapNameSize];
        char backup[kSwapNameSize];
        FormatStagedName(run, step.step, staged);
        FormatBackupName(run, step.step, backup);
        entry.staged = home + staged;
        entry.backup = home + backup;
        m_plan.entries.push_back(entry);
        m_steps.push_back(index);
    }
}

bool PayloadInstall::Stage(const char* folder) {
    m_plan.folder = folder;
    Plan();
    WindowsSwapFiles files;
    bool staged = OpenSwapJournal(m_plan, files);
    for (const std::string& created : m_plan.createdFolders)
        staged = staged && (Exists(created) || CreateDirectoryA(created.c_str(), nullptr));
    for (std::size_t i = 0; staged && i < m_plan.entries.size(); ++i) {
        const PayloadStep& step = kPayloadCatalogue[m_steps[i]];
        const char* type =
            step.typeName != nullptr ? step.typeName : MAKEINTRESOURCEA(kHtmlResourceType);
        staged = StageResource(m_plan.entries[i].staged.c_str(),
                               static_cast<std::uint16_t>(step.resourceId), type) == 1;
    }
    if (!staged) AbandonSwap(m_plan, files);
    return staged;
}

bool PayloadInstall::Swap() {
    WindowsSwapFiles files;
    return SwapIn(m_plan, files);
}

CommitResult PayloadInstall::Commit() {
    WindowsSwapFiles files;
    return ::Commit(m_plan, files);
}
