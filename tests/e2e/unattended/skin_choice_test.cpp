// The toolbar skin that an unattended install presets for the display it runs
// on. Arguments: the expected skin image and size (the display is set up by the runner).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
std::string g_expectedSkin;
std::string g_expectedSize;

TEST(SkinChoice, FollowsResolutionAndScreenHeight) {
    std::string work = FreshFolder("skin");
    ProcessResult run = RunSetup("/silent /folder=C:\\e2e\\skin\\Fotoquill", work);
    ASSERT_EQ(run.exitCode, 0u);
    std::string settings = "C:\\e2e\\skin\\Fotoquill\\fqshow32.ini";
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    int dpi = GetDeviceCaps(display, LOGPIXELSX);
    DeleteDC(display);
    EXPECT_EQ(ReadIniValue(settings, "Toolbar", "Skin"), g_expectedSkin)
        << "display: " << dpi << " dpi, full-screen height " << GetSystemMetrics(SM_CYFULLSCREEN);
    EXPECT_EQ(ReadIniValue(settings, "Toolbar", "Size"), g_expectedSize);
}
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skin_choice_e2e SKIN SIZE\n");
        return 2;
    }
    g_expectedSkin = argv[1];
    g_expectedSize = argv[2];
    return RUN_ALL_TESTS();
}
