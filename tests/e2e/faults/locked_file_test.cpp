// A payload file held open by another program cannot be replaced.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
TEST(LockedFile, FailsItsStepKeepsItAndWritesAllOthers) {
    std::string work = FreshFolder("locked");
    std::string folder = work + "\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent /folder=" + folder, work).exitCode, 0u);
    std::string plugin = folder + "Plugins\\Video.dll";
    std::string marked = ReadWholeFile(plugin) + "in use";
    ASSERT_TRUE(WriteWholeFile(plugin, marked));
    DeleteFileA((folder + "fq_about.txt").c_str());

    HANDLE held = CreateFileA(plugin.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ProcessResult run = RunSetup("/silent /folder=" + folder, work);
    CloseHandle(held);

    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(ReadWholeFile(plugin), marked);
    EXPECT_TRUE(FileExists(folder + "fq_about.txt")) << "the steps after the locked one still ran";
    EXPECT_TRUE(MissingPayloadFiles(folder).empty());
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());
    EXPECT_NE(ReadLog(work).find(folder + ": Fehler beim Installieren!"), std::string::npos);
}
}  // namespace
