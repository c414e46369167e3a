#include "record/install_record.h"

#include <gtest/gtest.h>

#include <string>

#include "common/content_hash.h"
#include "common/path_checks.h"

namespace {
const std::string kFolder = "C:\\Programme\\Foto quill\\";
const std::string kEva = "S-1-5-21-1004336348-1177238915-682003330-1001";

InstallRecord SampleRecord() {
    InstallRecord record;
    record.settingsFolders.push_back("C:\\Users\\Eva\\AppData\\Roaming\\Fotoquill\\");
    record.files.push_back({kFolder + "fqshow32.exe", 51200, 0x0123456789abcdefULL});
    record.files.push_back({kFolder + "Plugins\\Video.dll", 7, 0xffffffffffffffffULL});
    record.folders.push_back("C:\\Programme\\");
    record.folders.push_back(kFolder);
    record.settingsFiles.push_back("C:\\Users\\Eva\\AppData\\Roaming\\Fotoquill\\fqshow32.ini");
    record.links.push_back("C:\\Users\\Eva\\Desktop\\Fotoquill.lnk");
    record.groups.push_back("C:\\Users\\Eva\\Start Menu\\Programs\\Fotoquill\\");
    record.values.push_back({ValuePlace::Machine, "jpg", true, true, "jpeg\tfile\\x", ""});
    record.values.push_back({ValuePlace::UserProgId, "png", false, false, "", kEva});
    record.values.push_back({ValuePlace::UserDefault, "png", true, true, "\xE4rger \r\n", kEva});
    record.values.push_back({ValuePlace::UserChoice, "gif", true, false, "", ""});
    record.noOpenWith.push_back({"AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", true, false, kEva});
    record.createdKeys = {"fileexts", "drive-shell"};
    return record;
}

std::string Record(const std::string& lines) {
    return "Fotoquill install record 1\r\n" + lines;
}

TEST(InstallRecord, WrittenRecordReadsBackWhole) {
    InstallRecord written = SampleRecord();
    std::string text = FormatInstallRecord(written);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    ASSERT_TRUE(ParseInstallRecord(text, kFolder, &read, &refused));
    EXPECT_TRUE(refused.empty()) << refused[0].reason << ": " << refused[0].line;
    EXPECT_EQ(FormatInstallRecord(read), text);
    ASSERT_EQ(read.values.size(), 4u);
    EXPECT_EQ(read.values[0].previous, "jpeg\tfile\\x");
    EXPECT_EQ(read.values[2].previous, "\xE4rger \r\n");
    EXPECT_EQ(read.values[2].userSid, kEva);
    EXPECT_EQ(read.noOpenWith[0].userSid, kEva);
    EXPECT_EQ(read.files[1].hash, 0xffffffffffffffffULL);
}

// A size beyond 64 bits reads as the largest value, as the C library's conversion gave it.
TEST(InstallRecord, NumbersAsTheCLibraryReadThem) {
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    ASSERT_TRUE(ParseInstallRecord(
        Record("file\t99999999999999999999\tfedcba9876543210\t" + kFolder + "a.dll\r\n" +
               "file\t18446744073709551615\tfedcba9876543210\t" + kFolder + "b.dll\r\n"),
        kFolder, &read, &refused));
    ASSERT_EQ(read.files.size(), 2u) << (refused.empty() ? "" : refused[0].reason);
    EXPECT_EQ(read.files[0].size, 0xffffffffffffffffULL);
    EXPECT_EQ(read.files[1].size, 0xffffffffffffffffULL);
    EXPECT_EQ(read.files[1].hash, 0xfedcba9876543210ULL);
}

TEST(InstallRecord, NoHeaderIsNoRecord) {
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    EXPECT_FALSE(ParseInstallRecord("", kFolder, &read, &refused));
    EXPECT_FALSE(
        ParseInstallRecord("folder\tC:\\Programme\\Foto quill\\\r\n", kFolder, &read, &refused));
    EXPECT_FALSE(ParseInstallRecord("Fotoquill install record 2\r\n", kFolder, &read, &refused));
    EXPECT_TRUE(ParseInstallRecord("Fotoquill install record 1", kFolder, &read, &refused));
}

TEST(InstallRecord, HostileLinesAreRefusedOneByOne) {
    const std::string sub = kFolder + "Plugins\\";
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {"file\t1\t0000000000000000\t" + kFolder + std::string(2100, 'a'), "overlong"},
        {"file\t1\t0000000000000000\t", "empty path"},
        {"file\t1\t0000000000000000\t%ProgramFiles%\\Foto quill\\a.dll", "unexpanded"},
        {"file\t1\t0000000000000000\t" + kFolder + "%X%\\a.dll", "unexpanded inside"},
        {"file\t1\t0000000000000000\tPlugins\\Video.dll", "relative"},
        {"file\t1\t0000000000000000\t\\Plugins\\Video.dll", "rooted without drive"},
        {"file\t1\t0000000000000000\t" + sub + "..\\..\\boot.ini", "dot dot"},
        {"file\t1\t0000000000000000\t" + sub + ".\\Video.dll", "dot level"},
        {"file\t1\t0000000000000000\t" + sub + "Video.dll.", "trailing dot"},
        {"file\t1\t0000000000000000\t" + sub + "Video.dll:stream", "stream"},
        {"file\t1\t0000000000000000\tC:/Windows/win.ini", "forward slashes"},
        {"file\t1\t0000000000000000\t\\\\?\\C:\\Programme\\Foto quill\\a", "device path"},
        {"file\t1\t0000000000000000\tC:\\Windows\\win.ini", "outside"},
        {"file\t1\t0000000000000000\tC:\\Programme\\Foto quill2\\a.dll", "sibling with same start"},
        {"file\t1\t0000000000000000\t" + kFolder, "the folder itself as a file"},
        {"file\t1\t0000000000000000\t" + sub + "CON", "device name"},
        {"file\t1\t0000000000000000\t" + kFolder + "Help\\nul.chm", "device name with extension"},
        {"settings\t" + kFolder + "LPT1\\fqshow32.ini", "device name as a level"},
        {"file\t1\t0000000000000000\tC:\\", "drive root"},
        {"file\tx\t0000000000000000\t" + sub + "a.dll", "size not a number"},
        {"file\t1\t00000000000000000\t" + sub + "a.dll", "hash too long"},
        {"file\t1\t" + sub + "a.dll", "missing field"},
        {"folder\tC:\\", "drive root folder"},
        {"folder\tD:", "bare drive"},
        {"folder\t\\\\server\\share\\", "share root"},
        {"folder\tC:\\Windows\\", "unrelated folder"},
        {"settings\tC:\\Windows\\fqshow32.ini", "settings outside"},
        {"settings\t" + kFolder + "boot.ini", "settings of another name"},
        {"link\tC:\\Users\\Eva\\Desktop\\notes.txt", "link that is no link"},
        {"group\tC:\\Users\\Eva\\Start Menu\\Programs\\", "group that is not ours"},
        {"value\tmachine\tjpg\t2\t0\t", "bad flag"},
        {"value\tregistry\tjpg\t1\t0\t", "unknown place"},
        {"value\tmachine\texe\t1\t1\texefile", "extension not in the catalogue"},
        {"value\tmachine\tjpg\t1\t1\tbroken\\", "broken escape"},
        {"value\tmachine\tjpg\t1\t1\traw\rreturn", "raw control character"},
        {"noopenwith\tAppXevil\t0\t0", "foreign class"},
        {"noopenwith\tAppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg\t0\t0\tS-1-5-18\\..", "bad user"},
        {"value\tuser-progid\tjpg\t1\t1\tjpegfile\tEva", "user that is no SID"},
        {"value\tmachine\tjpg\t1\t1\tjpegfile\t" + kEva, "machine place with a user"},
        {"delete\tC:\\Windows\\", "unknown kind"},
        {"key-created\tSOFTWARE", "key not in the table"},
        {"key-created", "key without id"},
        {std::string("folder\t") + kFolder + std::string(1, '\0') + "x", "null character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        InstallRecord read;
        std::vector<RefusedEntry> refused;
        ASSERT_TRUE(ParseInstallRecord(Record(c.line + "\r\nfolder\t" + kFolder + "\r\n"), kFolder,
                                       &read, &refused));
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].lineNumber, 2);
        EXPECT_FALSE(refused[0].reason.empty());
        EXPECT_LE(refused[0].line.size(), 120u);
        EXPECT_TRUE(read.files.empty());
        EXPECT_TRUE(read.settingsFiles.empty());
        ASSERT_EQ(read.folders.size(), 1u);  // the good line after the bad one still counts
        EXPECT_TRUE(read.values.empty());
    }
}

TEST(InstallRecord, WhereEntriesMayLie) {
    const std::string settings = "D:\\Daten\\FQ Einstellungen\\";
    const struct {
        std::string line;
        bool accepted;
    } cases[] = {
        {"folder\t" + kFolder, true},              // the installation itself
        {"folder\tC:\\Programme\\", true},         // a level of its chain
        {"folder\t" + kFolder + "Plugins", true},  // below it, backslash added
        {"folder\t" + settings, true},
        {"folder\tD:\\Daten\\", true},
        {"folder\tD:\\Daten\\Fotos\\", false},  // beside the settings folder
        {"settings\t" + settings + "fqshow32.ini", true},
        {"settings\t" + settings + "FQSHOW32.INI", true},
        {"settings\t" + kFolder + "fqshow32.ini", true},
        {"settings\tD:\\Daten\\fqshow32.ini", false},
        {"file\t1\t0000000000000000\t" + settings + "fqshow32.exe",
         false},  // payload only in the installation
        {"file\t1\t0000000000000000\tc:\\programme\\FOTO QUILL\\fqshow32.exe", true},
        {"file\t1\t0000000000000000\tC:\\Programme\\Foto quill\\Help\\\xC4nderungen.chm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InstallRecord read;
        std::vector<RefusedEntry> refused;
        ASSERT_TRUE(ParseInstallRecord(Record(c.line + "\r\nsettings-folder\t" + settings + "\r\n"),
                                       kFolder, &read, &refused));
        EXPECT_EQ(refused.empty(), c.accepted);
    }
}

// The uninstaller trusts a settings folder only where the installation's settings file
// points; a stale or planted one is refused and with it what would lie inside it.
TEST(InstallRecord, SettingsFolderOnlyWhereTheSettingsFilePoints) {
    const std::string user = "C:\\Users\\Eva\\Dokumente\\";
    const std::string lines = "settings-folder\t" + user + "\r\nsettings\t" + user +
                              "fqshow32.ini\r\nfolder\t" + user + "\r\n";
    const struct {
        const char* name;
        std::string pointed;
        std::size_t refusedCount;
    } cases[] = {
        {"points there (other spelling)", "c:\\users\\eva\\dokumente", 0},
        {"points elsewhere", "D:\\Einstellungen\\", 3},
        {"points nowhere", "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRecord read;
        std::vector<RefusedEntry> refused;
        ASSERT_TRUE(ParseInstallRecord(Record(lines), kFolder, c.pointed, &read, &refused));
        EXPECT_EQ(refused.size(), c.refusedCount);
        EXPECT_EQ(read.settingsFolders.size(), c.refusedCount == 0 ? 1u : 0u);
        EXPECT_EQ(read.settingsFiles.size(), c.refusedCount == 0 ? 1u : 0u);
    }
    // The installation folder itself is always a place for the settings.
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    ASSERT_TRUE(ParseInstallRecord(Record("settings-folder\t" + kFolder + "\r\n"), kFolder, "",
                                   &read, &refused));
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(read.settingsFolders.size(), 1u);
}

// The last release wrote per-user entries without a SID: they still count, for the user
// running the uninstaller; the same place of two users is two entries.
TEST(InstallRecord, PerUserEntriesWithAndWithoutTheirUser) {
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    ASSERT_TRUE(
        ParseInstallRecord(Record("value\tuser-progid\tjpg\t1\t1\tjpegfile\r\n"
                                  "value\tuser-progid\tjpg\t1\t0\t\t" +
                                  kEva +
                                  "\r\n"
                                  "noopenwith\tAppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg\t1\t0\r\n"),
                           kFolder, &read, &refused));
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(read.values.size(), 2u);
    EXPECT_EQ(read.values[0].userSid, "");
    EXPECT_EQ(read.values[0].previous, "jpegfile");
    EXPECT_EQ(read.values[1].userSid, kEva);
    EXPECT_FALSE(read.values[1].valueExisted);
    ASSERT_EQ(read.noOpenWith.size(), 1u);
    EXPECT_EQ(read.noOpenWith[0].userSid, "");
}

// Stands in for the file system: "PROGRA~1" and "FOTOQU~1" are the short names of
// "Programme" and "Foto quill".
std::string LongSpelling(const std::string& path) {
    std::string text = path;
    for (const char* shortName : {"PROGRA~1", "FOTOQU~1"}) {
        std::size_t at = text.find(shortName);
        if (at != std::string::npos)
            text.replace(at, 8, std::string(shortName) == "PROGRA~1" ? "Programme" : "Foto quill");
    }
    return text;
}

TEST(InstallRecord, EntriesWrittenThroughAnotherSpellingAreOurs) {
    const std::string shortFolder = "C:\\PROGRA~1\\FOTOQU~1\\";
    const std::string text =
        Record("settings-folder\t" + shortFolder + "Daten\r\n" + "file\t1\t0000000000000000\t" +
               shortFolder + "fqshow32.exe\r\n" + "folder\t" + shortFolder + "Plugins\r\n" +
               "settings\t" + shortFolder + "Daten\\fqshow32.ini\r\n");
    InstallRecord read;
    std::vector<RefusedEntry> refused;
    ASSERT_TRUE(ParseInstallRecord(text, kFolder, &read, &refused, LongSpelling));
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(read.files.size(), 1u);
    EXPECT_EQ(read.files[0].path, kFolder + "fqshow32.exe");
    EXPECT_EQ(read.folders, std::vector<std::string>{kFolder + "Plugins\\"});
    EXPECT_EQ(read.settingsFolders, std::vector<std::string>{kFolder + "Daten\\"});
    EXPECT_EQ(read.settingsFiles, std::vector<std::string>{kFolder + "Daten\\fqshow32.ini"});

    // Compared as plain text, the file and the folder lie outside the installation.
    ASSERT_TRUE(ParseInstallRecord(text, kFolder, &read, &refused));
    EXPECT_EQ(refused.size(), 2u);
    EXPECT_TRUE(read.files.empty());
}

TEST(InstallRecord, OurProgIdsInAnyCase) {
    EXPECT_TRUE(IsOurProgId("Fotoquill"));
    EXPECT_TRUE(IsOurProgId("fotoquill.jpg"));
    EXPECT_TRUE(IsOurProgId("FOTOQUILL.tif"));
    EXPECT_FALSE(IsOurProgId("Fotoquillx"));
    EXPECT_FALSE(IsOurProgId("jpegfile"));
    EXPECT_FALSE(IsOurProgId(""));
}

TEST(InstallRecord, ReinstallKeepsWhatStoodBeforeTheFirstInstall) {
    InstallRecord first;
    first.files.push_back({kFolder + "fqshow32.exe", 10, 1});
    first.files.push_back({kFolder + "Plugins\\Icons.dll", 20, 2});
    first.folders.push_back(kFolder);
    first.links.push_back("C:\\Users\\Eva\\Desktop\\Fotoquill.lnk");
    AddRecordedValue(&first, {ValuePlace::Machine, "jpg", true, true, "jpegfile", ""});
    AddRecordedValue(&first, {ValuePlace::Machine, "png", false, false, "", ""});
    AddRecordedNoOpenWith(&first, {"AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", false, false, ""});

    // The second install finds its own traces and must not take them for the user's.
    InstallRecord second;
    second.files.push_back({kFolder + "FQSHOW32.EXE", 11, 3});  // rewritten: new bytes
    AddRecordedValue(&second, {ValuePlace::Machine, "jpg", true, true, "Fotoquill.jpg", ""});
    AddRecordedValue(&second, {ValuePlace::Machine, "png", true, true, "Fotoquill.png", ""});
    AddRecordedValue(&second, {ValuePlace::Machine, "gif", true, true, "FOTOQUILL.gif", ""});
    AddRecordedValue(&second, {ValuePlace::UserProgId, "gif", true, true, "giffile", ""});
    AddRecordedNoOpenWith(&second, {"AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", true, true, ""});
    second.links.push_back("C:\\Users\\Eva\\Desktop\\Fotoquill Thumbnails.lnk");

    InstallRecord merged = MergeInstallRecords(first, second);
    ASSERT_EQ(merged.files.size(), 2u);
    EXPECT_EQ(merged.files[0].size, 11u);  // the bytes on disk now
    EXPECT_EQ(merged.files[0].hash, 3u);
    EXPECT_EQ(merged.files[1].size, 20u);  // kept by the second install: still recorded
    EXPECT_EQ(merged.folders.size(), 1u);
    EXPECT_EQ(merged.links.size(), 2u);
    ASSERT_EQ(merged.values.size(), 4u);
    EXPECT_EQ(merged.values[0].previous, "jpegfile");
    EXPECT_FALSE(merged.values[1].keyExisted);  // png: absent before the first install
    EXPECT_FALSE(merged.values[1].valueExisted);
    EXPECT_TRUE(merged.values[2].keyExisted);  // gif: ours already, without a record
    EXPECT_FALSE(merged.values[2].valueExisted);
    EXPECT_EQ(merged.values[3].previous, "giffile");
    EXPECT_TRUE(merged.createdKeys.empty());
    first.createdKeys = {"fileexts"};
    second.createdKeys = {"directory", "fileexts"};
    EXPECT_EQ(MergeInstallRecords(first, second).createdKeys,
              (std::vector<std::string>{"fileexts", "directory"}));
    ASSERT_EQ(merged.noOpenWith.size(), 1u);
    EXPECT_FALSE(merged.noOpenWith[0].keyExisted);
}

TEST(ContentHash, PiecesMatchTheWholeAndBytesCount) {
    const char bytes[] = "Fotoquill\x00\xFF payload";
    const std::string text(bytes, sizeof bytes - 1);
    ContentHash whole;
    whole.Add(text.data(), text.size());
    ContentHash pieces;
    pieces.Add(text.data(), 3);
    pieces.Add(text.data() + 3, text.size() - 3);
    EXPECT_EQ(whole.Value(), pieces.Value());
    ContentHash empty;
    EXPECT_EQ(empty.Value(), 0xcbf29ce484222325ULL);  // the FNV-1a offset basis
    ContentHash a;
    a.Add("a", 1);
    EXPECT_EQ(a.Value(), 0xaf63dc4c8601ec8cULL);  // published FNV-1a 64 value of "a"
    ContentHash changed;
    const char other[] = "Fotoquill\x00\xFE payload";
    changed.Add(other, sizeof other - 1);
    EXPECT_NE(changed.Value(), whole.Value());
}

TEST(PathChecks, RootsParentsAndLevels) {
    EXPECT_TRUE(IsDriveRoot("C:\\"));
    EXPECT_TRUE(IsDriveRoot("c:"));
    EXPECT_TRUE(IsDriveRoot("\\\\nas\\bilder"));
    EXPECT_TRUE(IsDriveRoot("\\\\nas\\bilder\\"));
    EXPECT_FALSE(IsDriveRoot("\\\\nas\\bilder\\fq"));
    EXPECT_FALSE(IsDriveRoot("C:\\Programme"));
    EXPECT_TRUE(IsPlainAbsolutePath("\\\\nas\\bilder\\fq\\a.txt"));
    EXPECT_FALSE(IsPlainAbsolutePath("\\\\nas\\\\a.txt"));
    EXPECT_FALSE(IsPlainAbsolutePath("C:\\a\\\\b"));
    EXPECT_TRUE(HasUnexpandedReference("C:\\%APPDATA%\\x"));
    EXPECT_FALSE(HasUnexpandedReference("C:\\100%\\x"));
    EXPECT_FALSE(HasUnexpandedReference("C:\\100%%\\x"));
    EXPECT_EQ(ParentFolder("C:\\a\\b\\"), "C:\\a\\");
    EXPECT_EQ(ParentFolder("C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(LastLevel("C:\\a\\b\\"), "b");
    EXPECT_TRUE(IsBelowFolder("C:\\A\\\xE4\\x", "c:\\a\\\xC4"));
    EXPECT_FALSE(IsBelowFolder("C:\\a", "C:\\a\\"));
}
}  // namespace
