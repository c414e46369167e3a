// An uninstall that cannot finish leaves what the next run needs (the uninstaller, its
// record, the uninstall entry) and says so with status 3; once the cause is gone a second
// run ends 0 and the machine is as it was before the install.
#include <windows.h>
#include <sddl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "registration/registry_names.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/e2e/uninstall/uninstall_runs.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
constexpr unsigned kRemoved = 0;
constexpr unsigned kItemsKept = 3;
constexpr unsigned kRestartNeeded = 7;

void ExpectKeptForNextRun(const std::string& folder) {
    EXPECT_TRUE(FileExists(folder + "fq_uninstall.exe"));
    EXPECT_TRUE(FileExists(folder + "fq_uninstall.dat"));
    EXPECT_TRUE(UninstallEntryExists());
}

void SetMachineValue(const char* key, const char* value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, key, &handle), ERROR_SUCCESS);
    RegSetValueExA(handle, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   lstrlenA(value) + 1);
    RegCloseKey(handle);
}

// Replaces the key's access list by the one written as SDDL (Wine keeps it while its server runs).
bool SetKeyAccess(const char* key, const char* sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    HKEY handle = nullptr;
    bool done = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, WRITE_DAC, &handle) == ERROR_SUCCESS;
    done =
        done && RegSetKeySecurity(handle, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
    if (handle != nullptr) RegCloseKey(handle);
    LocalFree(descriptor);
    return done;
}

// A help file held open while the uninstaller runs, as a help viewer does.
TEST(UninstallAgain, HelpFileHeldOpenThenSecondRun) {
    std::string base = FreshFolder("held_help");
    std::string folder = base + "\\Fotoquill\\";
    DeleteFileA(UninstallLogPath().c_str());
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/desktop=1 /assoc=1"), 0u);
    std::string help = folder + "Help\\fqshow32_deutsch.chm";
    HANDLE held = CreateFileA(help.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
    ExpectKeptForNextRun(folder);
    EXPECT_FALSE(FileExists(folder + "fqshow32.exe"));
    // The record names only what is left.
    std::string record = ReadWholeFile(folder + "fq_uninstall.dat");
    EXPECT_NE(record.find(help), std::string::npos) << record;
    EXPECT_EQ(record.find(folder + "fqshow32.exe"), std::string::npos) << record;
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("Nicht entfernt: " + help + " (in Verwendung)"), std::string::npos) << log;
    EXPECT_NE(log.find("Status 3"), std::string::npos) << log;

    CloseHandle(held);
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved)
        << ReadWholeFile(UninstallLogPath());
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

// A scratch file an interrupted install left, held open: a failed deletion counts too.
TEST(UninstallAgain, ScratchFileHeldOpenThenSecondRun) {
    std::string base = FreshFolder("held_scratch");
    std::string folder = base + "\\Fotoquill\\";
    DeleteFileA(UninstallLogPath().c_str());
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, ""), 0u);
    std::string scratch = folder + "~fq_00000001.tmp";
    ASSERT_TRUE(WriteWholeFile(scratch, "halb geschrieben"));
    HANDLE held = CreateFileA(scratch.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
    ExpectKeptForNextRun(folder);
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("Nicht entfernt: " + folder + "~fq_*.tmp (kann nicht gel\xF6scht werden)"),
              std::string::npos)
        << log;

    CloseHandle(held);
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved)
        << ReadWholeFile(UninstallLogPath());
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

// A record that is there but cannot be read is no licence to go by names: nothing is removed.
TEST(UninstallAgain, UnreadableRecordRemovesNothing) {
    std::string base = FreshFolder("unreadable_record");
    std::string folder = base + "\\Fotoquill\\";
    std::string recordPath = folder + "fq_uninstall.dat";
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/desktop=1 /assoc=1"), 0u);
    std::string record = ReadWholeFile(recordPath);
    MachineSnapshot installed = TakeSnapshot();

    struct Case {
        const char* name;
        std::function<HANDLE()> spoil;  // returns a handle to close afterwards, if any
    };
    const Case cases[] = {
        {"held open",
         [&] {
             return CreateFileA(recordPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                nullptr);
         }},
        {"too long",
         [&] {
             WriteWholeFile(recordPath, record + std::string(2 * 1024 * 1024, '#'));
             return INVALID_HANDLE_VALUE;
         }},
        {"unknown header",
         [&] {
             WriteWholeFile(recordPath, "Fotoquill install record 9\r\n" +
                                            record.substr(record.find('\n') + 1));
             return INVALID_HANDLE_VALUE;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE held = c.spoil();
        MachineSnapshot spoiled = TakeSnapshot();
        EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
        EXPECT_EQ(Difference(spoiled, TakeSnapshot()), std::vector<std::string>{});
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        WriteWholeFile(recordPath, record);
        EXPECT_EQ(Difference(installed, TakeSnapshot()), std::vector<std::string>{});
    }
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved);
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

// A value the uninstaller may not change: listed, status 3, and the next run gives it back.
TEST(UninstallAgain, RegistryValueDeniedThenSecondRun) {
    std::string base = FreshFolder("denied_value");
    std::string folder = base + "\\Fotoquill\\";
    const char* jpg = "SOFTWARE\\Classes\\.jpg";
    SetMachineValue(jpg, "jpegfile");
    DeleteFileA(UninstallLogPath().c_str());
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/assoc=1"), 0u);
    ASSERT_TRUE(SetKeyAccess(jpg, "D:(D;;0x2;;;WD)(A;;KA;;;WD)"));

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kItemsKept);
    ExpectKeptForNextRun(folder);
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("Nicht entfernt: HKLM\\SOFTWARE\\Classes\\.jpg| (Registrierung, Fehler 5)"),
              std::string::npos)
        << log;

    ASSERT_TRUE(SetKeyAccess(jpg, "D:(A;;KA;;;WD)"));
    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved)
        << ReadWholeFile(UninstallLogPath());
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

// Installed over an earlier installation without a record, the folders stood before the
// install and are not recorded as made by it; they are the payload's own all the same.
TEST(UninstallAgain, UpdateOverInstallationWithoutRecord) {
    std::string base = FreshFolder("update_no_record");
    std::string folder = base + "\\Fotoquill\\";
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/group=1"), 0u);
    ASSERT_TRUE(DeleteFileA((folder + "fq_uninstall.dat").c_str()));
    ASSERT_EQ(Install(folder, "/group=1"), 0u);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved)
        << ReadWholeFile(UninstallLogPath());
    EXPECT_FALSE(FolderExists(folder));
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
    RemoveTree(base);
}

// A console whose current folder is the installation holds that folder: everything else
// goes, the folder waits for the restart, and the status says so.
TEST(UninstallAgain, ConsoleInsideTheInstallFolder) {
    std::string base = FreshFolder("console_inside");
    std::string folder = base + "\\Fotoquill\\";
    ASSERT_EQ(Install(folder, "/desktop=1"), 0u);
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));

    unsigned status = Uninstall(folder, "/silent /removesettings", folder);
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(status, kRestartNeeded) << ReadWholeFile(UninstallLogPath());
    EXPECT_FALSE(UninstallEntryExists());
    EXPECT_FALSE(FileExists(folder + "fq_uninstall.exe"));
    EXPECT_FALSE(FileExists(folder + "fq_uninstall.dat"));
    bool scheduled = false;
    for (const std::string& path : ScheduledDeletions())
        scheduled = scheduled || lstrcmpiA((path + "\\").c_str(), folder.c_str()) == 0;
    EXPECT_TRUE(scheduled);
    std::string log = ReadWholeFile(UninstallLogPath());
    EXPECT_NE(log.find("Neustart entfernt: " + folder), std::string::npos) << log;
    RemoveTree(base);
}

// Another program reading the uninstaller's own file keeps it past the original's end: it
// and its folder wait for the restart, and the status says so.
TEST(UninstallAgain, UninstallerFileHeldByAnotherProgram) {
    std::string base = FreshFolder("uninstaller_held");
    std::string folder = base + "\\Fotoquill\\";
    ASSERT_EQ(Install(folder, ""), 0u);
    std::string uninstaller = folder + "fq_uninstall.exe";
    HANDLE held = CreateFileA(uninstaller.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRestartNeeded)
        << ReadWholeFile(UninstallLogPath());
    CloseHandle(held);
    EXPECT_FALSE(UninstallEntryExists());
    EXPECT_FALSE(FileExists(folder + "fq_uninstall.dat"));
    std::vector<std::string> scheduled = ScheduledDeletions();
    for (const std::string& expected : {uninstaller, folder.substr(0, folder.size() - 1)}) {
        bool found = false;
        for (const std::string& path : scheduled)
            found = found || lstrcmpiA(path.c_str(), expected.c_str()) == 0;
        EXPECT_TRUE(found) << expected;
    }
    RemoveTree(base);
}

DWORD FindCopy() {
    HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32First(processes, &entry); more && found == 0;
         more = Process32Next(processes, &entry)) {
        // The copy is the child of the started original.
        if (lstrcmpiA(entry.szExeFile, "fq_uninstall.exe") == 0 && entry.th32ParentProcessID != 0 &&
            entry.th32ParentProcessID != GetCurrentProcessId())
            found = entry.th32ProcessID;
    }
    CloseHandle(processes);
    return found;
}

bool KeyExists(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// The working copy killed at several moments: the waiting original ends 3, what a second
// run needs is there, and that run leaves nothing of ours.
TEST(UninstallAgain, CopyKilledMidwayThenSecondRun) {
    struct Moment {
        const char* name;
        std::function<bool(const std::string& folder)> reached;
    };
    const Moment moments[] = {
        {"at its start", [](const std::string&) { return true; }},
        {"after the registry", [](const std::string&) { return !KeyExists(kViewerClassKey); }},
        {"amid the files",
         [](const std::string& folder) { return !FileExists(folder + "fqshow32.exe"); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        std::string base = FreshFolder("killed");
        std::string folder = base + "\\Fotoquill\\";
        MachineSnapshot before = TakeSnapshot();
        ASSERT_EQ(Install(folder, "/desktop=1 /group=1 /assoc=1"), 0u);

        std::string program = folder + "fq_uninstall.exe";
        std::string line = "\"" + program + "\" /silent /removesettings";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION original = {};
        ASSERT_TRUE(CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                                   "C:\\", &startup, &original));
        DWORD copyId = 0;
        for (int i = 0; i < 2000 && copyId == 0; ++i) copyId = FindCopy();
        ASSERT_NE(copyId, 0u);
        HANDLE copy = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, copyId);
        ASSERT_NE(copy, nullptr);
        for (int i = 0; i < 20000 && !moment.reached(folder); ++i) Sleep(0);
        TerminateProcess(copy, 99);
        WaitForSingleObject(copy, 10000);
        CloseHandle(copy);
        WaitForSingleObject(original.hProcess, 30000);
        DWORD status = 0;
        GetExitCodeProcess(original.hProcess, &status);
        CloseHandle(original.hProcess);
        CloseHandle(original.hThread);

        // Killed before it could hand back a status: the original reports that not all went.
        EXPECT_EQ(status, kItemsKept);
        ExpectKeptForNextRun(folder);
        EXPECT_EQ(Uninstall(folder, "/silent /removesettings"), kRemoved)
            << ReadWholeFile(UninstallLogPath());
        EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{});
        RemoveTree(base);
    }
}
}  // namespace

namespace {
// The original killed while it waits: the copy does all the work alone and nothing of ours stays.
TEST(UninstallAgain, OriginalKilledWhileWaiting) {
    std::string base = FreshFolder("original_killed");
    std::string folder = base + "\\Fotoquill\\";
    MachineSnapshot before = TakeSnapshot();
    ASSERT_EQ(Install(folder, "/desktop=1 /assoc=1"), 0u);
    std::string program = folder + "fq_uninstall.exe";
    std::string line = "\"" + program + "\" /silent /removesettings";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION original = {};
    ASSERT_TRUE(CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                               "C:\\", &startup, &original));
    // Killed once the copy is at work: a parent killed while Wine still starts its child
    // can leave the child hanging, which no Windows does.
    for (int i = 0; i < 20000 && FileExists(folder + "fqshow32.exe"); ++i) Sleep(0);
    ASSERT_NE(FindCopy(), 0u);
    TerminateProcess(original.hProcess, 99);
    WaitForSingleObject(original.hProcess, 10000);
    CloseHandle(original.hProcess);
    CloseHandle(original.hThread);
    WaitForUninstallers();
    EXPECT_EQ(Difference(before, TakeSnapshot()), std::vector<std::string>{})
        << ReadWholeFile(UninstallLogPath());
    RemoveTree(base);
}
}  // namespace
