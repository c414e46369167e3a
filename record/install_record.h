#pragma once
// The install record "fq_uninstall.dat": what the setup wrote and what stood
// before it, so that the uninstaller removes only its own and gives back the
// rest. Windows-1252 text, CR LF, one entry per line, fields split by tabs
// (a character no Windows path can hold); registry texts are escaped.
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* kInstallRecordName = "fq_uninstall.dat";
constexpr std::size_t kMaxRecordLineLength = 2048;

// Where the setup points an extension at its class.
enum class ValuePlace {
    Machine,      // HKLM "SOFTWARE\Classes\.<ext>", default value
    UserProgId,   // HKCU "...\Explorer\FileExts\.<ext>", value "ProgID" (XP scheme)
    UserDefault,  // the same key's default value, which the XP scheme sets to ""
    UserChoice,   // the same key, which holds "UserChoice" on Vista and later (no value)
};

struct RecordedFile {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

// One place of one extension as it stood before the first install.
struct RecordedValue {
    ValuePlace place = ValuePlace::Machine;
    std::string extension;  // catalogue extension, lower case, no dot
    bool keyExisted = false;
    bool valueExisted = false;
    std::string previous;  // meaningful only when valueExisted
    // The user whose hive holds a per-user place ("S-1-5-21-..."); "" for the machine's
    // place and in records of the last release, whose per-user places are the running user's.
    std::string userSid;
};

// A packaged app's class below HKCU "SOFTWARE\Classes" and its "NoOpenWith" value.
struct RecordedNoOpenWith {
    std::string appClass;
    bool keyExisted = false;
    bool valueExisted = false;
    std::string userSid;  // as for RecordedValue
};

struct InstallRecord {
    std::vector<RecordedFile> files;           // payload files the setup wrote
    std::vector<std::string> folders;          // folders it created, each with a final backslash
    std::vector<std::string> settingsFolders;  // separate settings folders, final backslash
    std::vector<std::string> settingsFiles;
    std::vector<std::string> links;   // desktop and start-menu links
    std::vector<std::string> groups;  // start-menu group folders, final backslash
    std::vector<RecordedValue> values;
    std::vector<RecordedNoOpenWith> noOpenWith;
    // Ids of parent keys (registration/registry_names.h) that an install created.
    std::vector<std::string> createdKeys;
};

// A record line that the parser did not accept, and why (German, for the log).
struct RefusedEntry {
    int lineNumber = 0;
    std::string reason;
    std::string line;  // cut to a readable length
};

// "Fotoquill" or "Fotoquill.<anything>", in any case.
bool IsOurProgId(const std::string& text);

// Adds a value unless its place and extension are recorded already for the same user: the first
// record of a place is what stood before any install. A previous value that
// names one of our classes is no previous value.
void AddRecordedValue(InstallRecord* record, RecordedValue value);
void AddRecordedNoOpenWith(InstallRecord* record, const RecordedNoOpenWith& entry);
// Adds a text to a list unless the list holds the same path already.
void AddRecordedPath(std::vector<std::string>* list, const std::string& path);
// Adds or updates a file: the newest size and hash describe the bytes on disk.
void AddRecordedFile(InstallRecord* record, const RecordedFile& file);

std::string FormatInstallRecord(const InstallRecord& record);

// Reads a record for the installation in installFolder (final backslash). Returns
// false when the text is no record (missing header); otherwise fills record with
// every acceptable entry and refused with the others. A path must be plain and
// absolute, expanded, not a drive root, and inside the installation folder or a
// recorded settings folder (folders may also be their parents; links and groups
// are judged by the caller, who knows the shell's folders).
// spelling, where given, turns each acceptable path into the form installFolder is in (long
// names, one separator) before it is judged and kept, so that a record written through another
// spelling of the same folder is still read as ours.
using PathSpelling = std::string (*)(const std::string& path);
bool ParseInstallRecord(const std::string& text, const std::string& installFolder,
                        InstallRecord* record, std::vector<RefusedEntry>* refused,
                        PathSpelling spelling = nullptr);

// The uninstaller's reading, in which a record cannot widen its own limits: a
// settings-folder line counts only when it names the installation folder or
// pointedSettingsFolder, the folder the installation's settings file points to ("" when
// it points nowhere). Any other is refused, and with it every entry that lies there.
bool ParseInstallRecord(const std::string& text, const std::string& installFolder,
                        const std::string& pointedSettingsFolder, InstallRecord* record,
                        std::vector<RefusedEntry>* refused, PathSpelling spelling = nullptr);

// The record of a reinstall: every entry of earlier is kept, current adds to it.
InstallRecord MergeInstallRecords(const InstallRecord& earlier, const InstallRecord& current);
