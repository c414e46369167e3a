// An install followed by an uninstall leaves the machine as it was: each case
// compares the registry and the file tree before the install with what is there
// after the uninstall. The difference must be exactly what the case says stays.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/content_hash.h"
#include "registration/registry_names.h"
#include "registration/shortcuts.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/e2e/uninstall/uninstall_runs.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
constexpr unsigned kRemoved = 0;
constexpr unsigned kViewerRunning = 1;
constexpr unsigned kNotInstalled = 2;
constexpr unsigned kItemsKept = 3;
constexpr unsigned kSetupRunning = 5;

std::string Lowered(std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return text;
}

std::string AppData() {
    char folder[MAX_PATH] = "";
    GetEnvironmentVariableA("APPDATA", folder, sizeof folder);
    return folder;
}

void SetMachineValue(const std::string& key, const char* value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, key.c_str(), &handle), ERROR_SUCCESS);
    RegSetValueExA(handle, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   lstrlenA(value) + 1);
    RegCloseKey(handle);
}

std::string DesktopFolder() {
    char folder[MAX_PATH];
    GetSpecialFolder(CSIDL_DESKTOP, folder);
    return folder;
}

unsigned long SizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.nFileSizeLow;
}

// One row: how the machine is prepared, what is installed and changed, how the
// uninstaller is run, its status, and the differences that stay.
struct UninstallCase {
    const char* name;
    std::string installArguments;
    std::string uninstallArguments;
    unsigned status;
    std::function<void(const std::string& folder)> prepare;       // before the first snapshot
    std::function<void(const std::string& folder)> afterInstall;  // between install and uninstall
    std::function<std::vector<std::string>(const std::string& folder)> staying;
};

void PrintTo(const UninstallCase& c, std::ostream* out) {
    *out << c.name;
}

class UninstallTable : public testing::TestWithParam<UninstallCase> {};

TEST_P(UninstallTable, LeavesTheMachineAsItWas) {
    const UninstallCase& c = GetParam();
    std::string base = FreshFolder(c.name);
    std::string folder = base + "\\Fotoquill\\";
    if (c.prepare) c.prepare(folder);
    DeleteFileA(UninstallLogPath().c_str());
    MachineSnapshot before = TakeSnapshot();

    ASSERT_EQ(Install(folder, c.installArguments), 0u);
    ASSERT_TRUE(FileExists(folder + "fq_uninstall.dat"));
    if (c.afterInstall) c.afterInstall(folder);
    EXPECT_EQ(Uninstall(folder, c.uninstallArguments), c.status)
        << ReadWholeFile(UninstallLogPath());

    std::vector<std::string> expected = c.staying ? c.staying(folder) : std::vector<std::string>{};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Difference(before, TakeSnapshot()), expected);
    // What rightly stayed is taken away here, so that the next row starts from a clean machine.
    for (const std::string& line : expected) {
        if (line.compare(0, 6, "+file ") != 0) continue;
        std::string path = line.substr(
            6, line.find(" (") == std::string::npos ? std::string::npos : line.find(" (") - 6);
        if (path.back() == '\\')
            RemoveTree(path);
        else
            DeleteFileA(path.c_str());
    }
    RemoveTree(base);
}

// Hand-over switches written by hand, as anyone may: a token of the right shape, handle
// values that name nothing (or, in a fresh process, whatever it happens to hold). Nothing
// may be removed or scheduled, whichever folder they name.
void RunForgedHandOvers(const std::string& folder) {
    std::vector<std::string> scheduledBefore = ScheduledDeletions();
    const std::string token = " /token=00112233445566778899aabbccddeeff";
    for (const std::string& line :
         {"/silent /handoff=1,2,3" + token + " \"/folder=" + folder + "\"",
          "/silent /removesettings /handoff=4,8,C" + token + " \"/folder=" + folder + "\"",
          "/handoff=0,0,0" + token + " \"/folder=C:\\e2e\\\""}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Uninstall(folder, line), kNotInstalled);
        EXPECT_TRUE(MissingPayloadFiles(folder).empty());
        EXPECT_TRUE(FileExists(folder + "fq_uninstall.exe"));
        EXPECT_TRUE(FileExists(folder + "fq_uninstall.dat"));
        EXPECT_EQ(ScheduledDeletions(), scheduledBefore);
    }
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("nicht nachgewiesen"), std::string::npos) << log;
}

// The record names a folder of the user's as a settings folder, with its settings file;
// the installation's own settings file points nowhere else.
void ClaimUsersFolder(const std::string& folder) {
    std::string users = folder.substr(0, folder.size() - 10) + "Eigene\\";
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    record += "settings-folder\t" + users + "\r\nsettings\t" + users + "fqshow32.ini\r\nfolder\t" +
              users + "\r\n";
    WriteWholeFile(folder + "fq_uninstall.dat", record);
}

const std::vector<UninstallCase> kVistaCases = {
    {"dedicated", "/desktop=1 /thumbs=1 /group=1 /assoc=1", "/silent /removesettings", kRemoved,
     nullptr, nullptr, nullptr},
    {"allusers", "/desktop=1 /group=1 /allusers=1", "/silent /removesettings", kRemoved, nullptr,
     nullptr, nullptr},
    {"shared_parent", "/desktop=1", "/silent /removesettings", kRemoved,
     // The user's own files share the folder: they and the folder stay.
     [](const std::string& folder) {
         CreateDirectoryA(folder.c_str(), nullptr);
         CreateDirectoryA((folder + "Eigene Bilder").c_str(), nullptr);
         WriteWholeFile(folder + "Brief.txt", "Liebe Eva");
         WriteWholeFile(folder + "Eigene Bilder\\urlaub.jpg", "JPEG");
         WriteWholeFile(folder + "Plugins.txt", "kein Plug-in");
     },
     nullptr, nullptr},
    {"extensions_before", "/assoc=1", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         // jpg: another registered class; gif: a class nobody registered (it does not come
         // back: the extension would point at nothing); tif: ours already, from an
         // installation without a record, with a subkey of another program.
         SetMachineValue("SOFTWARE\\Classes\\jpegfile", "JPEG-Bild");
         SetMachineValue("SOFTWARE\\Classes\\.jpg", "jpegfile");
         SetMachineValue("SOFTWARE\\Classes\\.gif", "NoSuchClass.gif");
         SetMachineValue("SOFTWARE\\Classes\\.tif", "Fotoquill.tif");
         SetMachineValue("SOFTWARE\\Classes\\.tif\\ShellNew", "");
     },
     nullptr,
     [](const std::string&) {
         return std::vector<std::string>{"-value HKLM\\Software\\Classes\\.gif|=sz:NoSuchClass.gif",
                                         "-value HKLM\\Software\\Classes\\.tif|=sz:Fotoquill.tif"};
     }},
    {"taken_over", "/assoc=1", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         SetMachineValue("SOFTWARE\\Classes\\OtherViewer.jpg", "Anderer Betrachter");
         SetMachineValue("SOFTWARE\\Classes\\.jpg", "jpegfile");
     },
     [](const std::string&) { SetMachineValue("SOFTWARE\\Classes\\.jpg", "OtherViewer.jpg"); },
     [](const std::string&) {
         return std::vector<std::string>{"+value HKLM\\Software\\Classes\\.jpg|=sz:OtherViewer.jpg",
                                         "-value HKLM\\Software\\Classes\\.jpg|=sz:jpegfile"};
     }},
    {"installed_twice", "/group=1 /assoc=1", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         SetMachineValue("SOFTWARE\\Classes\\pngfile", "PNG-Bild");
         SetMachineValue("SOFTWARE\\Classes\\.png", "pngfile");
     },
     [](const std::string& folder) {
         EXPECT_EQ(Install(folder, "/desktop=1 /thumbs=1 /assoc=2"), 0u);
     },
     nullptr},
    {"link_taken_over", "/desktop=1", "/silent /removesettings", kItemsKept, nullptr,
     // The user pointed the desktop link elsewhere: it is no longer ours and stays.
     [](const std::string&) {
         CoInitialize(nullptr);
         EXPECT_EQ(CreateLinkInFolder(DesktopFolder().c_str(), "Fotoquill.lnk",
                                      "C:\\windows\\notepad.exe", nullptr, nullptr, -1),
                   1);
         CoUninitialize();
     },
     [](const std::string&) {
         std::string link = DesktopFolder() + "Fotoquill.lnk";
         return std::vector<std::string>{"+file " + link + " (" + std::to_string(SizeOf(link)) +
                                         ")"};
     }},
    {"link_with_variable", "/desktop=1", "/silent /removesettings", kRemoved, nullptr,
     // A link whose stored target names the folder through %SystemDrive% is still ours.
     [](const std::string& folder) {
         std::string target = "%SystemDrive%" + folder.substr(2) + "fqshow32.exe";
         EXPECT_TRUE(WriteRawPathLink(DesktopFolder() + "Fotoquill.lnk", target));
     },
     nullptr},
    {"missing_record_foreign_file", "", "/silent /removesettings", kItemsKept, nullptr,
     // Without a record a payload name alone proves nothing: the user's file under it stays.
     [](const std::string& folder) {
         DeleteFileA((folder + "fq_uninstall.dat").c_str());
         WriteWholeFile(folder + "fq_about.txt", "Meine Notizen");
     },
     [](const std::string& folder) {
         std::string line = "+file " + folder;
         return std::vector<std::string>{line, line + "fq_about.txt (13)"};
     }},
    {"changed_file", "", "/silent /removesettings", kItemsKept, nullptr,
     [](const std::string& folder) { WriteWholeFile(folder + "fq_about.txt", "Meine Notizen"); },
     [](const std::string& folder) {
         std::string line = "+file " + folder;
         return std::vector<std::string>{line, line + "fq_about.txt (13)"};
     }},
    {"settings_kept", "/ini=%APPDATA%\\Fotoquill", "/silent", kRemoved,
     [](const std::string&) { RemoveTree(AppData() + "\\Fotoquill"); }, nullptr,
     [](const std::string& folder) {
         std::string settings = AppData() + "\\Fotoquill\\";
         std::vector<std::string> lines = {"+file " + folder, "+file " + settings};
         for (const std::string& file : {folder + "fqshow32.ini", settings + "fqshow32.ini"}) {
             HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr);
             DWORD size = GetFileSize(handle, nullptr);
             CloseHandle(handle);
             lines.push_back("+file " + file + " (" + std::to_string(size) + ")");
         }
         return lines;
     }},
    {"settings_removed", "/ini=%APPDATA%\\Fotoquill", "/silent /removesettings", kRemoved,
     [](const std::string&) { RemoveTree(AppData() + "\\Fotoquill"); }, nullptr, nullptr},
    {"missing_record", "/desktop=1 /group=1", "/silent /removesettings", kRemoved, nullptr,
     [](const std::string& folder) { DeleteFileA((folder + "fq_uninstall.dat").c_str()); },
     nullptr},
    {"hostile_record", "/assoc=1", "/silent /removesettings", kItemsKept,
     [](const std::string&) {
         CreateDirectoryA("C:\\e2e\\victims", nullptr);
         WriteWholeFile("C:\\e2e\\victims\\keep.txt", "Daten des Benutzers");
     },
     [](const std::string& folder) {
         ContentHash hash;
         hash.Add("Daten des Benutzers", 19);
         char entry[64];
         std::snprintf(entry, sizeof entry, "file\t19\t%016" PRIx64 "\t", hash.Value());
         std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
         record += std::string(entry) + "C:\\e2e\\victims\\keep.txt\r\n";
         record += std::string(entry) + folder + "..\\..\\victims\\keep.txt\r\n";
         record += std::string(entry) + "%SystemDrive%\\e2e\\victims\\keep.txt\r\n";
         record +=
             "folder\tC:\\\r\nfolder\tC:\\e2e\\victims\\\r\nsettings\tC:\\e2e\\victims\\fqshow32."
             "ini\r\n";
         record += "file\t1\t0000000000000000\t" + folder + std::string(3000, 'x') + "\r\n";
         record += "value\tmachine\tjpg\t1\t1\tFotoquill.jpg\r\n";
         WriteWholeFile(folder + "fq_uninstall.dat", record);
     },
     nullptr},
    // The user picked the viewer itself through "Open with": that choice names us too.
    {"open_with_choice", "/assoc=1", "/silent /removesettings", kRemoved, nullptr,
     [](const std::string&) {
         HKEY key = nullptr;
         ASSERT_EQ(
             RegCreateKeyA(HKEY_CURRENT_USER,
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\."
                           "png\\UserChoice",
                           &key),
             ERROR_SUCCESS);
         const char progId[] = "Applications\\fqshow32.exe";
         RegSetValueExA(key, "Progid", 0, REG_SZ, reinterpret_cast<const BYTE*>(progId),
                        sizeof progId);
         RegCloseKey(key);
     },
     nullptr},
    {"forged_hand_over", "/desktop=1 /assoc=1", "/silent /removesettings", kRemoved, nullptr,
     RunForgedHandOvers, nullptr},
    {"users_settings_folder", "", "/silent /removesettings", kItemsKept,
     [](const std::string& folder) {
         std::string users = folder.substr(0, folder.size() - 10) + "Eigene\\";
         CreateDirectoryA(users.c_str(), nullptr);
         WriteWholeFile(users + "fqshow32.ini", "[Others]\r\nSkin=Eva\r\n");
     },
     ClaimUsersFolder, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Vista, UninstallTable, testing::ValuesIn(kVistaCases),
                         [](const testing::TestParamInfo<UninstallCase>& info) {
                             return info.param.name;
                         });

// The per-user line of .jpg is given to another user, whose hive is not loaded, with a
// previous value that the running user's place never had. The running user's place still
// loses our value (it provably names our class) and does not get that previous value; the
// other user's entry is listed as kept.
void GiveJpgToAnotherUser(const std::string& folder) {
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    const std::string start = "value\tuser-progid\tjpg\t";
    std::size_t at = record.find(start);
    ASSERT_NE(at, std::string::npos) << record;
    std::size_t end = record.find("\r\n", at);
    std::string line = record.substr(at, end - at);
    EXPECT_NE(line.find("\tS-1-5-"), std::string::npos) << "no SID recorded: " << line;
    record.replace(at, end - at, start + "1\t1\tjpegfile\tS-1-5-21-1-2-3-1001");
    WriteWholeFile(folder + "fq_uninstall.dat", record);
}

// A record as the last release wrote it: per-user entries without a SID, which then
// belong to the user running the uninstaller.
void DropRecordedUsers(const std::string& folder) {
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    std::size_t dropped = 0;
    for (std::size_t at = record.find("\tS-1-"); at != std::string::npos;
         at = record.find("\tS-1-", at)) {
        record.erase(at, record.find("\r\n", at) - at);
        ++dropped;
    }
    EXPECT_GT(dropped, 0u) << "the setup recorded no user";
    WriteWholeFile(folder + "fq_uninstall.dat", record);
}

const std::vector<UninstallCase> kXpCases = {
    {"per_user", "/desktop=1 /group=1 /assoc=1", "/silent /removesettings", kRemoved, nullptr,
     nullptr, nullptr},
    {"last_release_record", "/assoc=1", "/silent /removesettings", kRemoved, nullptr,
     DropRecordedUsers, nullptr},
    {"other_users_sid", "/assoc=1", "/silent /removesettings", kItemsKept,
     [](const std::string&) { SetMachineValue("SOFTWARE\\Classes\\jpegfile", "JPEG-Bild"); },
     GiveJpgToAnotherUser, nullptr},
    {"all_users", "/assoc=2 /assocallusers", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         SetMachineValue("SOFTWARE\\Classes\\Paint.Picture", "Bitmap");
         SetMachineValue("SOFTWARE\\Classes\\.bmp", "Paint.Picture");
     },
     nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Xp, UninstallTable, testing::ValuesIn(kXpCases),
                         [](const testing::TestParamInfo<UninstallCase>& info) {
                             return info.param.name;
                         });

// Windows 8: "NoOpenWith" for five packaged apps. One app's class stood with the value already,
// one without it; both keep what they had, the three the setup made go.
void SetUserValue(const std::string& key, const char* name) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, key.c_str(), &handle), ERROR_SUCCESS);
    if (name != nullptr)
        RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    RegCloseKey(handle);
}

const std::vector<UninstallCase> kWin8Cases = {
    {"no_open_with", "/assoc=1", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         SetUserValue("SOFTWARE\\Classes\\AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", "NoOpenWith");
         SetUserValue("SOFTWARE\\Classes\\AppXk0g4vb8gvt7b93tg50ybcy892pge6jmt", nullptr);
     },
     [](const std::string&) {
         HKEY key = nullptr;
         ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER,
                                 "SOFTWARE\\Classes\\AppX6eg8h5sxqq90pv53845wmnbewywdqq5h", 0,
                                 KEY_READ, &key),
                   ERROR_SUCCESS)
             << "the setup wrote no NoOpenWith";
         RegCloseKey(key);
     },
     nullptr},
};
INSTANTIATE_TEST_SUITE_P(Win8, UninstallTable, testing::ValuesIn(kWin8Cases),
                         [](const testing::TestParamInfo<UninstallCase>& info) {
                             return info.param.name;
                         });

const std::vector<UninstallCase> kOlderCases = {
    {"machine_wide", "/desktop=1 /group=1 /assoc=2", "/silent /removesettings", kRemoved,
     [](const std::string&) {
         SetMachineValue("SOFTWARE\\Classes\\Paint.Picture", "Bitmap");
         SetMachineValue("SOFTWARE\\Classes\\.bmp", "Paint.Picture");
     },
     nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Older, UninstallTable, testing::ValuesIn(kOlderCases),
                         [](const testing::TestParamInfo<UninstallCase>& info) {
                             return info.param.name;
                         });

// Without a record: every key of ours and every value naming one of our classes goes; what
// cannot be proven ours (the extension keys the setup made) stays, and nothing is restored.
TEST(UninstallWithoutRecord, NothingOfOursIsLeftInTheRegistry) {
    std::string base = FreshFolder("no_record");
    std::string folder = base + "\\Fotoquill\\";
    SetMachineValue("SOFTWARE\\Classes\\.png", "pngfile");
    ASSERT_EQ(Install(folder, "/desktop=1 /assoc=2"), 0u);
    ASSERT_TRUE(DeleteFileA((folder + "fq_uninstall.dat").c_str()));
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved);
    EXPECT_FALSE(FolderExists(folder));
    for (const std::string& line : TakeSnapshot()) {
        if (line.compare(0, 4, "file") == 0) continue;
        EXPECT_EQ(Lowered(line).find("fotoquill"), std::string::npos) << line;
    }
    HKEY png = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.png", 0, KEY_READ, &png),
              ERROR_SUCCESS);
    EXPECT_NE(RegQueryValueExA(png, "", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(png);
    RemoveTree(base);
}

// A log that names what stayed and why, in the setup log's format.
TEST(UninstallLog, ListsChangedFilesAndRefusedEntries) {
    std::string folder = FreshFolder("log") + "\\Fotoquill\\";
    DeleteFileA(UninstallLogPath().c_str());
    ASSERT_EQ(Install(folder, ""), 0u);
    WriteWholeFile(folder + "Html\\frame.html", "<p>ge\xE4ndert</p>");
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    WriteWholeFile(folder + "fq_uninstall.dat", record + "folder\tC:\\\r\n");
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("Nicht entfernt: " + folder +
                       "Html\\frame.html (seit der Installation ge\xE4ndert)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Zeile"), std::string::npos) << log;
    EXPECT_NE(log.find("Laufwerkswurzel"), std::string::npos) << log;
    EXPECT_NE(log.find("Status 3\r\n------------------------------------------------\r\n"),
              std::string::npos)
        << log;
    RemoveTree(folder);
}

// With an install running or a viewer window open nothing at all is touched; afterwards the
// uninstall goes through, and a second run finds nothing.
TEST(UninstallRefusals, RunningInstallOrViewerThenSecondRun) {
    std::string base = FreshFolder("viewer");
    std::string folder = base + "\\Fotoquill\\";
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/desktop=1 /assoc=1"), 0u);
    MachineSnapshot installed = TakeSnapshot();

    HANDLE lock = CreateMutexA(nullptr, FALSE, "Global\\FotoquillInstallation");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(Uninstall(folder, "/silent"), kSetupRunning);
    CloseHandle(lock);
    EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION viewer = {};
    std::string viewerPath = folder + "fqshow32.exe";
    std::string line = "\"" + viewerPath + "\"";
    ASSERT_TRUE(CreateProcessA(viewerPath.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &viewer));
    for (int i = 0; i < 100 && FindWindowA("Fotoquill", nullptr) == nullptr; ++i) Sleep(50);
    ASSERT_NE(FindWindowA("Fotoquill", nullptr), nullptr);
    EXPECT_EQ(Uninstall(folder, "/silent"), kViewerRunning);
    EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});
    PostMessageA(FindWindowA("Fotoquill", nullptr), WM_CLOSE, 0, 0);
    WaitForSingleObject(viewer.hProcess, 10000);
    CloseHandle(viewer.hProcess);
    CloseHandle(viewer.hThread);

    std::string saved = base + "\\fq_uninstall.exe";
    ASSERT_TRUE(CopyFileA((folder + "fq_uninstall.exe").c_str(), saved.c_str(), FALSE));
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved);
    EXPECT_FALSE(FolderExists(folder));

    // The uninstaller run a second time finds nothing and changes nothing.
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(saved.c_str(), (folder + "fq_uninstall.exe").c_str(), FALSE));
    MachineSnapshot again = TakeSnapshot();
    EXPECT_EQ(Uninstall(folder, "/silent"), kNotInstalled);
    EXPECT_EQ(Difference(again, TakeSnapshot()), std::vector<std::string>{});
    DeleteFileA((folder + "fq_uninstall.exe").c_str());
    DeleteFileA(saved.c_str());
    RemoveDirectoryA(folder.c_str());
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

std::string WininitPath() {
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    return std::string(windows) + "\\WININIT.INI";
}

// An empty folder whose last change lies minutesAgo in the past.
void MakeFolderChangedAgo(const std::string& path, int minutesAgo) {
    CreateDirectoryA(path.c_str(), nullptr);
    HANDLE folder = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(folder, INVALID_HANDLE_VALUE) << path;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time;
    time.LowPart = now.dwLowDateTime;
    time.HighPart = now.dwHighDateTime;
    time.QuadPart -= static_cast<ULONGLONG>(minutesAgo) * 60 * 10000000;
    FILETIME then = {time.LowPart, time.HighPart};
    EXPECT_TRUE(SetFileTime(folder, nullptr, nullptr, &then));
    CloseHandle(folder);
}

// Only the working copy and its folder, both in the temporary folder, wait for the restart.
// Other programs' pending renames stay, and the empty copy folders of earlier runs go.
TEST(UninstallSelf, OnlyTheCopyIsScheduledForDeletion) {
    std::string folder = FreshFolder("self") + "\\Fotoquill\\";
    ASSERT_EQ(Install(folder, "/group=1"), 0u);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string left = std::string(temp) + "fqu00000000000000aa";
    const std::string young = std::string(temp) + "fqu00000000000000bb";
    const std::string full = std::string(temp) + "fqu00000000000000cc";
    const std::string foreign = std::string(temp) + "fqu_anderes_programm";
    MakeFolderChangedAgo(left, 60);
    MakeFolderChangedAgo(young, 0);
    CreateDirectoryA(full.c_str(), nullptr);
    WriteWholeFile(full + "\\fq_uninstall.exe", "MZ");
    MakeFolderChangedAgo(full, 60);
    MakeFolderChangedAgo(foreign, 60);
    const bool consumer = (GetVersion() & 0x80000000UL) != 0;
    const std::string pending = "C:\\OTHER.NEW=C:\\OTHER.OLD";
    if (consumer) WriteWholeFile(WininitPath(), "; anderes Programm\r\n[Rename]\r\n" + pending);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved);
    EXPECT_FALSE(FolderExists(folder));
    EXPECT_FALSE(FolderExists(left));
    EXPECT_TRUE(FolderExists(young));
    EXPECT_TRUE(FileExists(full + "\\fq_uninstall.exe"));
    EXPECT_TRUE(FolderExists(foreign));
    if (consumer) {
        std::string text = ReadWholeFile(WininitPath());
        EXPECT_EQ(text.find("; anderes Programm\r\n[Rename]\r\nNUL="), 0u) << text;
        EXPECT_EQ(Lowered(text).find("[rename]"), Lowered(text).rfind("[rename]")) << text;
        EXPECT_NE(text.find("\r\n" + pending), std::string::npos) << text;
    }
    for (const std::string& made : {young, full, foreign}) RemoveTree(made);
    char shortTemp[MAX_PATH];
    GetShortPathNameA(temp, shortTemp, sizeof shortTemp);
    std::vector<std::string> scheduled = ScheduledDeletions();
    ASSERT_FALSE(scheduled.empty());
    for (const std::string& path : scheduled) {
        std::string lower = Lowered(path);
        bool inTemp = lower.rfind(Lowered(temp), 0) == 0 || lower.rfind(Lowered(shortTemp), 0) == 0;
        EXPECT_TRUE(inTemp) << path;
        EXPECT_NE(lower.find("fqu"), std::string::npos) << path;
    }
}
}  // namespace

namespace {
// A folder link made the way Wine keeps one: a Unix symbolic link, which Windows programs
// see as a reparse point (a junction).
bool MakeFolderLink(const std::string& link, const std::string& target) {
    char prefix[MAX_PATH] = "";
    if (GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix) == 0) return false;
    auto unixPath = [&](std::string path) {
        for (char& c : path) c = c == '\\' ? '/' : c;
        return std::string(prefix) + "/drive_c" + path.substr(2);
    };
    std::string line =
        "start.exe /wait /unix /bin/ln -s " + unixPath(target) + " " + unixPath(link);
    ProcessResult run = RunProgram("C:\\windows\\command\\start.exe", line.substr(10), "C:\\e2e");
    for (int i = 0; i < 40 && GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    return run.started && (GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Installed through a junction: nothing is deleted through it, and each file that stays is named.
TEST(UninstallJunction, NothingIsDeletedThroughAJunction) {
    std::string base = FreshFolder("junction");
    std::string target = base + "\\Ziel";
    std::string folder = base + "\\Fotoquill\\";
    CreateDirectoryA(target.c_str(), nullptr);
    WriteWholeFile(target + "\\wichtig.txt", "Daten des Benutzers");
    ASSERT_TRUE(MakeFolderLink(base + "\\Fotoquill", target));
    DeleteFileA(UninstallLogPath().c_str());
    ASSERT_EQ(Install(folder, ""), 0u);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
    EXPECT_TRUE(FileExists(target + "\\wichtig.txt"));
    EXPECT_TRUE(MissingPayloadFiles(target + "\\").empty());
    EXPECT_TRUE(FileExists(target + "\\fq_uninstall.dat"));
    // The uninstaller stays with what it could not reach, and so does the entry that starts it.
    EXPECT_TRUE(UninstallEntryExists());
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find(folder + "fqshow32.exe (\xFC"
                                "ber eine Junction erreicht)"),
              std::string::npos)
        << log;
    RemoveDirectoryA((base + "\\Fotoquill").c_str());
    RemoveTree(base);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
}
}  // namespace
