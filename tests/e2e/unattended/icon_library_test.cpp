// The icon library of an earlier installation is replaced only when it is the
// maker's and older (or the maker's 4.30 build of a known size).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// Installs over a Plugins\Icons.dll made from the given variant; true when the setup replaced it.
bool InstallReplaces(const std::string& variant, long padTo, unsigned long* exitCode) {
    std::string work = FreshFolder("icons_" + variant);
    std::string plugins = work + "\\Fotoquill\\Plugins";
    CreateDirectoryA((work + "\\Fotoquill").c_str(), nullptr);
    CreateDirectoryA(plugins.c_str(), nullptr);
    std::string bytes = ReadWholeFile(HostPathFromEnvironment("FQ_TEST_DIR", variant + ".dll"));
    EXPECT_FALSE(bytes.empty()) << variant;
    if (padTo > 0) {
        EXPECT_LE(static_cast<long>(bytes.size()), padTo);
        bytes.resize(static_cast<std::size_t>(padTo), '\0');  // data behind the image keeps the version readable
    }
    WriteWholeFile(plugins + "\\Icons.dll", bytes);
    *exitCode = RunSetup("/silent /folder=" + work + "\\Fotoquill", work).exitCode;
    return ReadWholeFile(plugins + "\\Icons.dll") != bytes;
}

TEST(IconLibrary, ReplacedOnlyWhenTheMakersAndOlder) {
    struct Case {
        const char* variant;
        long padTo;
        bool replaced;
    } cases[] = {
        {"icons_425_maker", 0, true},        // 4.25 of the maker
        {"icons_440_maker", 0, false},       // newer: kept, and the step still counts
        {"icons_430_maker", 226816, true},   // the maker's 4.30 build of the known size
        {"icons_430_maker", 226817, false},  // 4.30 of another size
        {"icons_425_other", 0, false},       // another company, whatever its version
    };
    for (const Case& c : cases) {
        unsigned long exitCode = 99;
        EXPECT_EQ(InstallReplaces(c.variant, c.padTo, &exitCode), c.replaced) << c.variant << " " << c.padTo;
        EXPECT_EQ(exitCode, 0u) << c.variant;
    }
}

TEST(IconLibrary, SecondInstallKeepsTheLibraryOfTheFirst) {
    std::string work = FreshFolder("icons_twice");
    std::string library = work + "\\Fotoquill\\Plugins\\Icons.dll";
    ASSERT_EQ(RunSetup("/silent /folder=" + work + "\\Fotoquill", work).exitCode, 0u);
    // Mark the installed copy: a replacement would drop the mark.
    std::string marked = ReadWholeFile(library) + "MARK";
    WriteWholeFile(library, marked);
    ASSERT_EQ(RunSetup("/silent /folder=" + work + "\\Fotoquill", work).exitCode, 0u);
    EXPECT_EQ(ReadWholeFile(library), marked);
}
}  // namespace
