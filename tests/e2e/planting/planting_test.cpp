// DLLs planted beside the setup, named like the system DLLs that it or the
// system loads at run time, must never be loaded.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// Loaded by name at run time during an install (Wine's loader trace), plus
// classic planting targets that are no known system DLLs.
const std::vector<std::string> kPlantedNames = {"version.dll", "dwmapi.dll",  "propsys.dll", "uxtheme.dll",
                                                "profapi.dll", "userenv.dll", "cryptbase.dll", "shfolder.dll"};

std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (const std::string& name : kPlantedNames) {
        if (FileExists("C:\\planted\\" + name + ".loaded")) marks.push_back(name);
    }
    return marks;
}

std::string PlantBeside(const std::string& folder, const std::string& program) {
    CopyFileA(BuildTreePath(program).c_str(), (folder + "\\" + program.substr(program.rfind('/') + 1)).c_str(), FALSE);
    for (const std::string& name : kPlantedNames) {
        EXPECT_TRUE(CopyFileA(BuildTreePath("tests/e2e/planting/planted_dll.dll").c_str(),
                              (folder + "\\" + name).c_str(), FALSE))
            << name;
    }
    return folder + "\\" + program.substr(program.rfind('/') + 1);
}

TEST(DllPlanting, AnUnhardenedProgramDoesLoadPlantedDlls) {
    RemoveTree("C:\\planted");
    std::string downloads = FreshFolder("control");
    std::string probe = PlantBeside(downloads, "tests/e2e/planting/load_by_name.exe");
    std::string names;
    for (const std::string& name : kPlantedNames) names += name + " ";
    ASSERT_TRUE(RunProgram(probe, names, downloads).started);
    EXPECT_FALSE(Marks().empty()) << "no planted DLL ran even without hardening: the setup test proves nothing";
}

TEST(DllPlanting, TheSetupLoadsNoneOfThem) {
    RemoveTree("C:\\planted");
    std::string downloads = FreshFolder("downloads");
    std::string setup = PlantBeside(downloads, "fotoquill_setup.exe");
    ProcessResult run = RunProgram(setup, "/silent /folder=C:\\e2e\\downloads\\Fotoquill /desktop=1 /thumbs=1 /group=1 /assoc=2", downloads);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(MissingPayloadFiles("C:\\e2e\\downloads\\Fotoquill\\").empty());
    std::vector<std::string> marks = Marks();
    EXPECT_TRUE(marks.empty()) << "loaded: " << (marks.empty() ? "" : marks[0]);
    // The hardened start still lets the shell-link object work (Vista takes another way).
    char desktop[MAX_PATH] = "";
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop), S_OK);
    EXPECT_TRUE(FileExists(std::string(desktop) + "\\Fotoquill.lnk"));
}
}  // namespace
