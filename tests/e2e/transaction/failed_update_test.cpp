// Installs that fail leave the machine as they found it: an update over an earlier
// release gives back every earlier file byte for byte, the registry and the record,
// and a fresh install leaves nothing but its failure log. A plug-in that another
// program has loaded is replaced all the same and its old copy goes at the restart.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/transaction/install_tree.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
const char* const kInstallFailed = ": Fehler beim Installieren!";

// What another program does to the installation while the setup runs.
struct Hold {
    HANDLE file = INVALID_HANDLE_VALUE;
    HMODULE module = nullptr;
    ~Hold() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        if (module != nullptr) FreeLibrary(module);
    }
};

enum class Fault { PluginOpenWithoutSharing, LastFileIsAFolder };

void Apply(Fault fault, const std::string& folder, Hold* hold) {
    switch (fault) {
        case Fault::PluginOpenWithoutSharing:
            hold->file = CreateFileA((folder + "Plugins\\Video.dll").c_str(), GENERIC_READ, 0,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(hold->file, INVALID_HANDLE_VALUE);
            break;
        case Fault::LastFileIsAFolder:
            CreateDirectoryA((folder + "Html").c_str(), nullptr);
            DeleteFileA((folder + "Html\\copy_files.txt").c_str());
            ASSERT_TRUE(CreateDirectoryA((folder + "Html\\copy_files.txt").c_str(), nullptr));
            break;
    }
}

TEST(FailedInstall, LeavesTheFilesTheRegistryAndTheRecordAsTheyWere) {
    struct Row {
        const char* name;
        bool update;  // over an earlier release, else into a folder holding only the blocker
        Fault fault;
    };
    const Row rows[] = {
        {"update, plug-in open without sharing", true, Fault::PluginOpenWithoutSharing},
        {"update, last file blocked by a folder", true, Fault::LastFileIsAFolder},
        {"fresh install, last file blocked by a folder", false, Fault::LastFileIsAFolder},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string work = FreshFolder("failed_" + std::to_string(index++));
        std::string folder = work + "\\Fotoquill\\";
        if (row.update) {
            InstallEarlierRelease(work);
        } else {
            ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        }
        Hold hold;
        ASSERT_NO_FATAL_FAILURE(Apply(row.fault, folder, &hold));
        DeleteFileA((work + "\\Fotoquill_Install.log").c_str());
        FileTree before = ReadTree(work + "\\");
        std::vector<std::string> registry = RegistryLines();

        ProcessResult run = RunSetup("/silent /desktop=1 /assoc=2 /folder=" + folder, work);
        EXPECT_EQ(run.exitCode, 3u);
        FileTree after = ReadTree(work + "\\");
        std::string log = ReadLog(work);
        EXPECT_EQ(CountLogEntries(log), 1);
        EXPECT_NE(log.find(folder + kInstallFailed), std::string::npos) << log;
        after.erase("Fotoquill_Install.log");
        std::vector<std::string> changed = TreeDifference(before, after);
        EXPECT_TRUE(changed.empty()) << changed.size() << " changes, first " << changed[0];
        EXPECT_TRUE(RegistryLines() == registry) << "the registry changed";
    }
}

// The NT line lets a loaded DLL be renamed though not deleted: it is swapped, and its
// backup waits for the restart.
TEST(FailedInstall, APluginLoadedByAnotherProgramIsReplacedAndItsBackupGoesAtTheRestart) {
    std::string work = FreshFolder("loaded");
    std::string folder = InstallEarlierRelease(work);
    std::string reference = FreshFolder("loaded_reference") + "\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent /folder=" + reference, work).exitCode, 0u);
    {
        Hold hold;
        hold.module = LoadLibraryA((folder + "Plugins\\Video.dll").c_str());
        ASSERT_NE(hold.module, nullptr);
        ProcessResult run = RunSetup("/silent /folder=" + folder, work);
        EXPECT_EQ(run.exitCode, 7u);
        for (const std::string& path : PayloadRelativePaths())
            EXPECT_TRUE(ReadWholeFile(folder + path) == ReadWholeFile(reference + path)) << path;
        std::vector<std::string> left = ScratchFilesBelow(folder);
        ASSERT_EQ(left.size(), 1u)
            << "the backup of the loaded plug-in, nothing else: " << (left.empty() ? "" : left[0]);
        EXPECT_EQ(left[0].compare(0, 12, "Plugins\\~fq_"), 0) << left[0];
        EXPECT_EQ(left[0].substr(left[0].size() - 4), ".old");
        EXPECT_TRUE(ReadWholeFile(folder + left[0]) ==
                    ReadWholeFile(reference + "Plugins\\Video.dll") + "release 4.41");

        HKEY key = nullptr;
        ASSERT_EQ(
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                          0, KEY_QUERY_VALUE, &key),
            ERROR_SUCCESS);
        std::vector<char> pending(65536);
        DWORD size = static_cast<DWORD>(pending.size());
        LONG status = RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(pending.data()), &size);
        RegCloseKey(key);
        ASSERT_EQ(status, ERROR_SUCCESS);
        std::string scheduled(pending.data(), size);
        EXPECT_NE(scheduled.find(folder + left[0]), std::string::npos)
            << "scheduled for deletion at the restart";
        EXPECT_TRUE(ReadLog(work).empty());
    }
    // Once let go, the uninstaller takes the backup as the install's own.
    EXPECT_EQ(RunProgram(folder + "fq_uninstall.exe", "/silent /removesettings", work).exitCode,
              0u);
    WaitForUninstallers();
    EXPECT_FALSE(FolderExists(folder)) << "nothing of the installation is left";
}
}  // namespace
