#include <cstdint>
#include <cstring>

#include "common/path_checks.h"
#include "common/sid_text.h"
#include "common/text_lines.h"
#include "record/install_record.h"
#include "record/install_record_text.h"
#include "registration/file_types.h"
#include "registration/packaged_app_classes.h"
#include "registration/registry_names.h"
#include "registration/start_menu_group.h"

namespace {
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool EndsWithNoCase(const std::string& text, const char* tail) {
    std::size_t length = std::strlen(tail);
    if (text.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[text.size() - length + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != tail[i]) return false;
    }
    return true;
}

bool IsCatalogueExtension(const std::string& extension) {
    for (int index = 0; index < FileTypeCatalogue::RowCount(); ++index) {
        const FileTypeRow* row = FileTypeCatalogue::Row(index);
        for (int e = 0; e < row->extensionCount; ++e) {
            if (extension == row->extensions[e].extension) return true;
        }
    }
    return false;
}

bool IsPackagedAppClass(const std::string& name) {
    for (const char* known : kPackagedAppClasses) {
        if (name == known) return true;
    }
    return false;
}

bool IsParentKeyId(const std::string& id) {
    for (const ParentKey& key : kParentKeys) {
        if (id == key.id) return true;
    }
    return false;
}

bool ParseFlag(const std::string& field, bool* flag) {
    if (field != "0" && field != "1") return false;
    *flag = field == "1";
    return true;
}

bool ParseNumber(const std::string& field, int base, std::uint64_t* number) {
    if (field.empty() || field.size() > 20) return false;
    for (char c : field) {
        bool digit = c >= '0' && c <= '9';
        bool hexLetter = base == 16 && c >= 'a' && c <= 'f';
        if (!digit && !hexLetter) return false;
    }
    // Our own conversion keeps the runtime's strtoull out of the programs; a number too large
    // gives the largest value, as strtoull's does.
    std::uint64_t value = 0;
    for (char c : field) {
        unsigned digit =
            c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'a' + 10);
        if (value > (UINT64_MAX - digit) / static_cast<unsigned>(base)) {
            value = UINT64_MAX;
            break;
        }
        value = value * static_cast<unsigned>(base) + digit;
    }
    *number = value;
    return true;
}

// Why a path may not be used at all; nullptr when it is a plain, expanded, absolute path.
const char* PathFault(const std::string& path) {
    if (path.empty()) return "leerer Pfad";
    if (HasUnexpandedReference(path)) return "nicht aufgel\xF6ste Variable";
    if (IsDriveRoot(path)) return "Laufwerkswurzel";
    if (!IsPlainAbsolutePath(path)) return "kein vollst\xE4ndiger Pfad";
    if (HasReservedDeviceName(path)) return "Ger\xE4tename";
    return nullptr;
}

class RecordReader {
  public:
    // pointedSettingsFolder: nullptr to accept every well-formed settings folder.
    RecordReader(const std::string& installFolder, const std::string* pointedSettingsFolder,
                 InstallRecord* record, std::vector<RefusedEntry>* refused, PathSpelling spelling)
        : m_installFolder(installFolder),
          m_pointedSettingsFolder(pointedSettingsFolder),
          m_record(record),
          m_refused(refused),
          m_spelling(spelling) {}

    // Settings folders come first: they widen where the other entries may lie.
    void ReadSettingsFolder(const std::vector<std::string>& fields) {
        if (fields.size() != 2) return Refuse("unvollst\xE4ndiger Eintrag");
        std::string folder = fields[1];
        if (const char* fault = PathFault(folder)) return Refuse(fault);
        folder = Spelled(folder);
        if (folder.back() != '\\') folder += '\\';
        if (m_pointedSettingsFolder != nullptr && !IsSamePath(folder, m_installFolder) &&
            (m_pointedSettingsFolder->empty() || !IsSamePath(folder, *m_pointedSettingsFolder)))
            return Refuse("fqshow32.ini zeigt nicht auf diesen Ordner");
        AddRecordedPath(&m_record->settingsFolders, folder);
    }

    void ReadEntry(const std::vector<std::string>& fields) {
        const std::string& kind = fields[0];
        if (kind == "file") return ReadFile(fields);
        if (kind == "value") return ReadValue(fields);
        if (kind == "noopenwith") return ReadNoOpenWith(fields);
        if (kind == "key-created") {
            if (fields.size() != 2) return Refuse("unvollst\xE4ndiger Eintrag");
            if (!IsParentKeyId(fields[1])) return Refuse("fremder Schl\xFCssel");
            return AddRecordedPath(&m_record->createdKeys, fields[1]);
        }
        if (fields.size() != 2) return Refuse("unvollst\xE4ndiger Eintrag");
        if (const char* fault = PathFault(fields[1])) return Refuse(fault);
        const std::string path = Spelled(fields[1]);
        if (kind == "folder") {
            if (!IsOwnFolder(path))
                return Refuse(
                    "au\xDF"
                    "erhalb des Programmordners");
            return AddRecordedPath(&m_record->folders, WithFinalBackslash(path));
        }
        if (kind == "settings") {
            if (!IsBelowFolder(path, m_installFolder) && !IsInSettingsFolder(path))
                return Refuse(
                    "au\xDF"
                    "erhalb des Programmordners");
            if (!IsSamePath(LastLevel(path), kSettingsFileName)) return Refuse("fremder Dateiname");
            return AddRecordedPath(&m_record->settingsFiles, path);
        }
        if (kind == "link") {
            if (!EndsWithNoCase(path, ".lnk")) return Refuse("keine Verkn\xFCpfung");
            return AddRecordedPath(&m_record->links, path);
        }
        if (kind == "group") {
            if (!IsSamePath(LastLevel(path), kGroupFolderName))
                return Refuse("fremde Programmgruppe");
            return AddRecordedPath(&m_record->groups, WithFinalBackslash(path));
        }
        Refuse("unbekannter Eintrag");
    }

    void SetLine(int number, const std::string& line) {
        m_lineNumber = number;
        m_line = line;
    }
    void Refuse(const char* reason) {
        RefusedEntry entry;
        entry.lineNumber = m_lineNumber;
        entry.reason = reason;
        entry.line = m_line.substr(0, 120);
        m_refused->push_back(entry);
    }

  private:
    static constexpr const char* kSettingsFileName = "fqshow32.ini";

    // A spelling that makes a plain path into anything else is not trusted.
    std::string Spelled(const std::string& path) const {
        if (m_spelling == nullptr) return path;
        std::string spelled = m_spelling(path);
        return PathFault(spelled) == nullptr ? spelled : path;
    }

    static std::string WithFinalBackslash(const std::string& path) {
        return path.back() == '\\' ? path : path + '\\';
    }

    bool IsInSettingsFolder(const std::string& path) const {
        for (const std::string& folder : m_record->settingsFolders) {
            if (IsBelowFolder(path, folder)) return true;
        }
        return false;
    }

    // A folder the setup may have made: the installation or a settings folder, a level
    // below one, or a level of the chain above one.
    bool IsOwnFolder(const std::string& path) const {
        std::vector<std::string> bases = m_record->settingsFolders;
        bases.push_back(m_installFolder);
        for (const std::string& base : bases) {
            if (IsSamePath(path, base) || IsBelowFolder(path, base) || IsBelowFolder(base, path))
                return true;
        }
        return false;
    }

    void ReadFile(const std::vector<std::string>& fields) {
        RecordedFile file;
        if (fields.size() != 4 || !ParseNumber(fields[1], 10, &file.size) ||
            fields[2].size() != 16 || !ParseNumber(fields[2], 16, &file.hash))
            return Refuse("unvollst\xE4ndiger Eintrag");
        if (const char* fault = PathFault(fields[3])) return Refuse(fault);
        file.path = Spelled(fields[3]);
        if (!IsBelowFolder(file.path, m_installFolder))
            return Refuse(
                "au\xDF"
                "erhalb des Programmordners");
        AddRecordedFile(m_record, file);
    }

    void ReadValue(const std::vector<std::string>& fields) {
        RecordedValue value;
        if ((fields.size() != 6 && fields.size() != 7) ||
            !ValuePlaceFromName(fields[1], &value.place) ||
            !ParseFlag(fields[3], &value.keyExisted) ||
            !ParseFlag(fields[4], &value.valueExisted) ||
            !UnescapeRecordText(fields[5], &value.previous))
            return Refuse("unvollst\xE4ndiger Eintrag");
        value.extension = fields[2];
        if (!IsCatalogueExtension(value.extension)) return Refuse("fremde Dateiendung");
        if (fields.size() == 7) {
            if (value.place == ValuePlace::Machine || !IsSidText(fields[6]))
                return Refuse("ung\xFCltiger Benutzer");
            value.userSid = fields[6];
        }
        AddRecordedValue(m_record, value);
    }

    void ReadNoOpenWith(const std::vector<std::string>& fields) {
        RecordedNoOpenWith entry;
        if ((fields.size() != 4 && fields.size() != 5) ||
            !ParseFlag(fields[2], &entry.keyExisted) || !ParseFlag(fields[3], &entry.valueExisted))
            return Refuse("unvollst\xE4ndiger Eintrag");
        entry.appClass = fields[1];
        if (!IsPackagedAppClass(entry.appClass)) return Refuse("fremde Klasse");
        if (fields.size() == 5) {
            if (!IsSidText(fields[4])) return Refuse("ung\xFCltiger Benutzer");
            entry.userSid = fields[4];
        }
        AddRecordedNoOpenWith(m_record, entry);
    }

    std::string m_installFolder;
    const std::string* m_pointedSettingsFolder;
    InstallRecord* m_record;
    std::vector<RefusedEntry>* m_refused;
    PathSpelling m_spelling;
    int m_lineNumber = 0;
    std::string m_line;
};

bool ReadRecordLines(const std::string& text, const std::string& installFolder,
                     const std::string* pointedSettingsFolder, InstallRecord* record,
                     std::vector<RefusedEntry>* refused, PathSpelling spelling) {
    *record = InstallRecord{};
    refused->clear();
    std::vector<std::string> lines = SplitLines(text);
    if (lines.empty() || lines[0] != kRecordHeader) return false;

    RecordReader reader(installFolder, pointedSettingsFolder, record, refused, spelling);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            reader.SetLine(static_cast<int>(i + 1), line);
            bool settingsFolder = line.compare(0, 16, "settings-folder\t") == 0;
            if ((pass == 0) != settingsFolder) continue;
            if (line.empty()) continue;
            if (line.size() > kMaxRecordLineLength || line.find('\0') != std::string::npos) {
                reader.Refuse(line.size() > kMaxRecordLineLength ? "Zeile zu lang" : "Nullzeichen");
                continue;
            }
            std::vector<std::string> fields = SplitFields(line);
            if (settingsFolder)
                reader.ReadSettingsFolder(fields);
            else
                reader.ReadEntry(fields);
        }
    }
    return true;
}
}  // namespace

bool ParseInstallRecord(const std::string& text, const std::string& installFolder,
                        InstallRecord* record, std::vector<RefusedEntry>* refused,
                        PathSpelling spelling) {
    return ReadRecordLines(text, installFolder, nullptr, record, refused, spelling);
}

bool ParseInstallRecord(const std::string& text, const std::string& installFolder,
                        const std::string& pointedSettingsFolder, InstallRecord* record,
                        std::vector<RefusedEntry>* refused, PathSpelling spelling) {
    return ReadRecordLines(text, installFolder, &pointedSettingsFolder, record, refused, spelling);
}
