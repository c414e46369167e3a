/*
 * Writes an install record as text and merges the records of successive installs. Each Add
 * function skips duplicates, so a merge adds current's entries to a copy of earlier; registry
 * places keep their first entry, while files take the newest size and hash. Registry texts go
 * through a reversible escape so that no tab or line break can split a field.
 */
#include "record/install_record.h"

#include "common/path_checks.h"
#include "common/text_format.h"
#include "record/install_record_text.h"

namespace {
// Indexed by ValuePlace, so the order must stay that of the enum: Machine, UserProgId,
// UserDefault, UserChoice.
const char* kPlaceNames[] = {"machine", "user-progid", "user-default", "user-choice"};

// Per-user entries end with their user's SID; without one the field is left out, as the
// last release wrote them.
std::string UserField(const std::string& sid) {
    return sid.empty() ? "" : "\t" + sid;
}

// Flags and previous texts are not compared, only the place, extension and user.
bool SamePlace(const RecordedValue& a, const RecordedValue& b) {
    return a.place == b.place && a.extension == b.extension && a.userSid == b.userSid;
}
}  // namespace

const char* ValuePlaceName(ValuePlace place) {
    return kPlaceNames[static_cast<int>(place)];
}

bool ValuePlaceFromName(const std::string& name, ValuePlace* place) {
    // Four names, one per ValuePlace; place is left untouched when none matches.
    for (int i = 0; i < 4; ++i) {
        if (name == kPlaceNames[i]) {
            *place = static_cast<ValuePlace>(i);
            return true;
        }
    }
    return false;
}

std::string EscapeRecordText(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // Control characters and the backslash become \xHH with upper-case digits, so a tab turns
        // into \x09 and a backslash into \x5C; bytes from 128 up pass unchanged.
        if (c < 32 || c == '\\') {
            char code[5];
            FormatText(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool UnescapeRecordText(const std::string& text, std::string* out) {
    out->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // EscapeRecordText never leaves a raw control character, so such a text is refused; out
        // then holds only the part read so far.
        if (static_cast<unsigned char>(text[i]) < 32) return false;
        if (text[i] != '\\') {
            *out += text[i];
            continue;
        }
        // An escape needs three characters after the backslash: in the four-character text \x5C, i
        // is 0 and 3 is the last index.
        if (i + 3 >= text.size()) return false;
        if (text[i + 1] != 'x') return false;
        unsigned value = 0;
        for (int k = 2; k <= 3; ++k) {
            char c = text[i + k];
            value <<= 4;
            // Only the upper-case form the escaper writes is read; \x5c with a lower-case c is
            // refused.
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        *out += static_cast<char>(value);
        i += 3;
    }
    return true;
}

bool IsOurProgId(const std::string& text) {
    static const char kName[] = "fotoquill";
    // The nine letters are compared without ASCII case, so FotoQuill.Image matches while
    // Fotoquillx and anything shorter do not.
    if (text.size() < sizeof kName - 1) return false;
    for (std::size_t i = 0; i < sizeof kName - 1; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != kName[i]) return false;
    }
    return text.size() == sizeof kName - 1 || text[sizeof kName - 1] == '.';
}

void AddRecordedValue(InstallRecord* record, RecordedValue value) {
    for (const RecordedValue& known : record->values) {
        // The first entry for a place wins, so a later install cannot overwrite what stood before
        // the first.
        if (SamePlace(known, value)) return;
    }
    if (value.valueExisted && IsOurProgId(value.previous)) {
        value.valueExisted = false;
        value.previous.clear();
    }
    // The written line then carries no stale previous text.
    if (!value.valueExisted) value.previous.clear();
    record->values.push_back(value);
}

void AddRecordedNoOpenWith(InstallRecord* record, const RecordedNoOpenWith& entry) {
    for (const RecordedNoOpenWith& known : record->noOpenWith) {
        if (known.appClass == entry.appClass && known.userSid == entry.userSid) return;
    }
    record->noOpenWith.push_back(entry);
}

void AddRecordedPath(std::vector<std::string>* list, const std::string& path) {
    for (const std::string& known : *list) {
        if (IsSamePath(known, path)) return;
    }
    list->push_back(path);
}

void AddRecordedFile(InstallRecord* record, const RecordedFile& file) {
    // Replaced in place, so the file keeps its position in the list.
    for (RecordedFile& known : record->files) {
        if (IsSamePath(known.path, file.path)) {
            known = file;
            return;
        }
    }
    record->files.push_back(file);
}

std::string FormatInstallRecord(const InstallRecord& record) {
    std::string text = std::string(kRecordHeader) + "\r\n";
    auto line = [&text](const std::string& entry) { text += entry + "\r\n"; };
    // Settings folders come before every path that may lie inside them.
    for (const std::string& folder : record.settingsFolders) line("settings-folder\t" + folder);
    for (const RecordedFile& file : record.files) {
        char numbers[64];
        // Size in decimal, hash as 16 lower-case hex digits: size 1234 with hash 0xAB gives 1234,
        // a tab, then 00000000000000ab.
        FormatText(numbers, sizeof numbers, "%llu\t%016llx",
                   static_cast<unsigned long long>(file.size),
                   static_cast<unsigned long long>(file.hash));
        line("file\t" + std::string(numbers) + "\t" + file.path);
    }
    for (const std::string& folder : record.folders) line("folder\t" + folder);
    for (const std::string& file : record.settingsFiles) line("settings\t" + file);
    for (const std::string& link : record.links) line("link\t" + link);
    for (const std::string& group : record.groups) line("group\t" + group);
    for (const RecordedValue& value : record.values) {
        // Fields are place name, extension, key flag, value flag, escaped previous text, then the
        // SID if any; the machine place of jpg with previous jpegfile gives value, machine, jpg,
        // 1, 1, jpegfile.
        line(std::string("value\t") + ValuePlaceName(value.place) + "\t" + value.extension + "\t" +
             (value.keyExisted ? "1" : "0") + "\t" + (value.valueExisted ? "1" : "0") + "\t" +
             EscapeRecordText(value.previous) + UserField(value.userSid));
    }
    for (const RecordedNoOpenWith& entry : record.noOpenWith) {
        line("noopenwith\t" + entry.appClass + "\t" + (entry.keyExisted ? "1" : "0") + "\t" +
             (entry.valueExisted ? "1" : "0") + UserField(entry.userSid));
    }
    for (const std::string& id : record.createdKeys) line("key-created\t" + id);
    return text;
}

InstallRecord MergeInstallRecords(const InstallRecord& earlier, const InstallRecord& current) {
    // Starting from earlier lets its registry places and paths win over current's duplicates,
    // while files take current's size and hash.
    InstallRecord merged = earlier;
    for (const RecordedFile& file : current.files) AddRecordedFile(&merged, file);
    for (const std::string& folder : current.folders) AddRecordedPath(&merged.folders, folder);
    for (const std::string& folder : current.settingsFolders)
        AddRecordedPath(&merged.settingsFolders, folder);
    for (const std::string& file : current.settingsFiles)
        AddRecordedPath(&merged.settingsFiles, file);
    for (const std::string& link : current.links) AddRecordedPath(&merged.links, link);
    for (const std::string& group : current.groups) AddRecordedPath(&merged.groups, group);
    for (const RecordedValue& value : current.values) AddRecordedValue(&merged, value);
    for (const RecordedNoOpenWith& entry : current.noOpenWith)
        AddRecordedNoOpenWith(&merged, entry);
    // Created by any install means created by us.
    for (const std::string& id : current.createdKeys) AddRecordedPath(&merged.createdKeys, id);
    return merged;
}
