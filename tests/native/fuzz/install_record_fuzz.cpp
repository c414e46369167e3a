// The install record as the uninstaller reads it: a file anyone could have edited.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/path_checks.h"
#include "record/install_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = "C:\\Programme\\Fotoquill\\";
    std::string text = "Fotoquill install record 1\r\n";
    text.append(reinterpret_cast<const char*>(data), size);
    InstallRecord record;
    std::vector<RefusedEntry> refused;
    if (!ParseInstallRecord(text, folder, &record, &refused)) __builtin_trap();
    // Whatever was accepted lies where the record may point, and survives a rewrite.
    for (const RecordedFile& file : record.files) {
        if (!IsBelowFolder(file.path, folder) || !IsPlainAbsolutePath(file.path)) __builtin_trap();
    }
    for (const std::string& path : record.folders) {
        if (IsDriveRoot(path) || HasUnexpandedReference(path)) __builtin_trap();
    }
    InstallRecord again;
    std::vector<RefusedEntry> refusedAgain;
    std::string written = FormatInstallRecord(record);
    if (!ParseInstallRecord(written, folder, &again, &refusedAgain)) __builtin_trap();
    if (!refusedAgain.empty() || FormatInstallRecord(again) != written) __builtin_trap();
    // The uninstaller's reading: no settings folder but the two it may trust.
    const std::string pointed = "D:\\Einstellungen\\";
    if (!ParseInstallRecord(text, folder, pointed, &record, &refused)) __builtin_trap();
    for (const std::string& settings : record.settingsFolders) {
        if (!IsSamePath(settings, folder) && !IsSamePath(settings, pointed)) __builtin_trap();
    }
    return 0;
}
