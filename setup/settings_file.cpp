#include "setup/settings_file.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "common/bounded_text.h"
#include "common/env_expansion.h"
#include "common/environment_variable.h"
#include "common/folder_chain.h"
#include "common/path_text.h"
#include "setup/settings_scratch_copy.h"
#include "setup/target_folder.h"
#include "setup/skin_choice.h"

namespace {
constexpr const char* kSettingsFileName = "fqshow32.ini";

int DisplayScale() {
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    if (display == nullptr) return 100;
    int scale = DisplayScalePercent(GetDeviceCaps(display, LOGPIXELSX));
    DeleteDC(display);
    return scale;
}

// The language always, and a toolbar skin for the display unless one is set.
void WriteDefaults(const char* settingsFile) {
    WritePrivateProfileStringA("Language", "DLL", "DEUTSCH.DLL", settingsFile);
    WritePrivateProfileStringA("Language", "Lang", "Deutsch", settingsFile);

    char skin[kFolderTextSize] = "";
    GetPrivateProfileStringA("Toolbar", "Skin", "", skin, sizeof skin, settingsFile);
    if (skin[0] == '\0') {
        SkinChoice choice =
            ChooseSkin(DisplayScale(), [] { return GetSystemMetrics(SM_CYFULLSCREEN); });
        WritePrivateProfileStringA("Toolbar", "Skin", choice.skin, settingsFile);
        WritePrivateProfileStringA("Toolbar", "Size", choice.size, settingsFile);
    }
}

// The separate settings folder, expanded and created; false when none is usable.
bool PrepareSettingsFolder(const char* iniFolder, char* folder) {
    if (!ExpandSettingsFolder(iniFolder, folder)) return false;
    CreateFolderChain(folder);
    return true;
}
}  // namespace

bool ExpandSettingsFolder(const char* iniFolder, char* folder) {
    // An expansion that is empty or too long would put the settings somewhere the
    // viewer does not look; the settings then stay in the target folder.
    // So would a relative one (an undefined %APPDATA% on 95/98/Me and NT 4 leaves "\Fotoquill").
    char expanded[kFolderTextSize];
    if (!ExpandEnvironmentReferences(iniFolder, LookUpEnvironment, expanded, kFolderTextSize))
        return false;
    TrimSpaces(expanded);
    bool drive = expanded[0] != '\0' && expanded[1] == ':' && expanded[2] == '\\';
    bool share = expanded[0] == '\\' && expanded[1] == '\\' && expanded[2] != '\0';
    return (drive || share) && CanonicalFolder(expanded, folder);
}

void WriteFirstRunSettings(const InstallOptions& options) {
    char settingsFile[kFolderTextSize];
    CopyText(settingsFile, options.targetFolder);
    TrimSpaces(settingsFile);
    std::size_t length = std::strlen(settingsFile);
    if (length == 0 || settingsFile[length - 1] != '\\') AppendText(settingsFile, "\\");
    AppendText(settingsFile, kSettingsFileName);

    // Each file is changed on a scratch copy and replaced whole: an interruption
    // never leaves the user's settings cut short.
    if (options.iniFolder[0] != '\0') {
        char folder[kFolderTextSize];
        char inFolder[kFolderTextSize];
        if (PrepareSettingsFolder(options.iniFolder, folder) && CopyText(inFolder, folder) &&
            AppendText(inFolder, kSettingsFileName)) {
            SettingsScratchCopy pointer(settingsFile);
            if (pointer.Usable()) {
                WritePrivateProfileStringA("Others", "INI_Folder", options.iniFolder,
                                           pointer.Path());
                pointer.Commit();
            }
            CopyText(settingsFile, inFolder);
        }
    }
    SettingsScratchCopy settings(settingsFile);
    if (!settings.Usable()) return;
    WriteDefaults(settings.Path());
    settings.Commit();
}
