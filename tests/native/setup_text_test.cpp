// Text decisions of the install: settings folder expansion, skin choice,
// icon-library rule and the earlier-installation lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/bounded_text.h"
#include "common/env_expansion.h"
#include "common/payload_catalogue.h"
#include "setup/icon_library_rule.h"
#include "setup/install_options.h"
#include "setup/previous_install_text.h"
#include "setup/skin_choice.h"

namespace {
TEST(BoundedText, CutsAndReportsWhatDidNotFit) {
    char small[6];
    EXPECT_TRUE(CopyText(small, "abc"));
    EXPECT_TRUE(AppendText(small, "de"));
    EXPECT_FALSE(AppendText(small, "f"));
    EXPECT_STREQ(small, "abcde");
    EXPECT_FALSE(CopyText(small, "0123456789"));
    EXPECT_STREQ(small, "01234");
}

std::string Expand(const std::string& text, std::size_t size = kFolderTextSize,
                   bool* fits = nullptr) {
    EnvironmentLookup lookup = [](const std::string& name, std::string& value) {
        static const std::map<std::string, std::string> environment = {
            {"APPDATA", "C:\\Users\\anna\\AppData\\Roaming"},
            {"X", "x"},
            {"EMPTY", ""},
            {"LONG", std::string(300, 'L')}};
        auto found = environment.find(name);
        if (found == environment.end()) return false;
        value = found->second;
        return true;
    };
    char out[kFolderTextSize + 1];
    bool result = ExpandEnvironmentReferences(text.c_str(), lookup, out, size);
    if (fits != nullptr) *fits = result;
    return out;
}

TEST(EnvironmentExpansion, ReplacesDropsAndTakesTheRest) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"%APPDATA%\\Fotoquill", "C:\\Users\\anna\\AppData\\Roaming\\Fotoquill"},
        {"C:\\plain", "C:\\plain"},
        {"%UNDEFINED%\\Fotoquill", "\\Fotoquill"},
        {"%UNDEFINED%", ""},
        {"a%%b", "ab"},
        {"a%X", "ax"},
        {"a%Y", "a"},
        {"%", ""},
        {"%X%%X%", "xx"},
        {"%EMPTY%y", "y"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.in), c.out) << c.in;
}

TEST(EnvironmentExpansion, RefusesWhatDoesNotFitInsteadOfCuttingIt) {
    bool fits = true;
    EXPECT_EQ(Expand("%LONG%", kFolderTextSize, &fits), "");
    EXPECT_FALSE(fits);
    EXPECT_EQ(Expand("%X%%X%%X%", 3, &fits), "");
    EXPECT_FALSE(fits);
    EXPECT_EQ(Expand("%X%%X%", 3, &fits), "xx");
    EXPECT_TRUE(fits);
}

TEST(SkinChoice, ScaleAndHeightPickTheFirstMatchingRow) {
    EXPECT_EQ(DisplayScalePercent(96), 100);
    EXPECT_EQ(DisplayScalePercent(120), 125);
    EXPECT_EQ(DisplayScalePercent(144), 150);
    EXPECT_EQ(DisplayScalePercent(168), 175);
    EXPECT_EQ(DisplayScalePercent(2147483647), 1000000);
    struct Case {
        int scale, height;
        std::string skin, size;
    } cases[] = {
        {100, 1600, "gnome-colors-human_48.png", "48"},
        {175, 600, "gnome-colors-human_48.png", "48"},
        {170, 1000, "gnome-colors-human_48.png", "48"},
        {150, 1000, "gnome-colors-wise_32.png", "32"},
        {100, 1201, "gnome-colors-wise_32.png", "32"},
        {100, 1200, "Marlbeck_24.png", "24"},
        {100, 768, "Marlbeck_24.png", "24"},
        {100, 767, "Tavrin_16.png", "16"},
        {125, 700, "Tavrin_16.png", "16"},
    };
    static int height = 0;
    static int asked = 0;
    for (const Case& c : cases) {
        height = c.height;
        asked = 0;
        SkinChoice choice = ChooseSkin(c.scale, [] {
            ++asked;
            return height;
        });
        EXPECT_EQ(choice.skin, c.skin) << c.scale << " " << c.height;
        EXPECT_EQ(choice.size, c.size) << c.scale << " " << c.height;
        EXPECT_GE(asked, 1);
    }
}

TEST(IconLibraryRule, VersionTextAndReplacementDecision) {
    char text[kFolderTextSize];
    FormatVersionText(4, 3, 0, text, sizeof text);
    EXPECT_STREQ(text, "4.30");
    FormatVersionText(65535, 65535, 65535, text, 8);
    EXPECT_STREQ(text, "65535.6");

    EXPECT_EQ(VersionValue("4.30"), 430);
    EXPECT_EQ(VersionValue("4.25"), 425);
    EXPECT_EQ(VersionValue("4.31"), 430);
    EXPECT_EQ(VersionValue("abc"), 0);
    EXPECT_EQ(VersionValue("21474836.47"), 2147483647);
    EXPECT_EQ(VersionValue("99999999999999999999999"), 2147483647);

    struct Case {
        const char* version;
        const char* company;
        long size;
        bool replace;
    } cases[] = {
        {"4.25", "Tobar Velinek", 1000, true},
        {"4.25", "TOBAR VELINEK", 1000, true},
        {"4.40", "Tobar Velinek", 1000, false},
        {"4.30", "Tobar Velinek", 226816, true},
        {"4.30", "Tobar Velinek", 226817, false},
        {"4.25", "Fotoquill Icon Workshop", 1000, false},
        {"4.25", "", 1000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayReplaceIconLibrary(c.version, c.company, c.size), c.replace)
            << c.version << " " << c.company << " " << c.size;
    }
}

TEST(PreviousInstallText, FolderFromTheRegisteredOpenCommand) {
    struct Case {
        std::string command;
        bool found;
        std::string folder;
    } cases[] = {
        {"\"C:\\Program Files\\Fotoquill\\fqshow32.exe\" \"%1\"", true,
         "C:\\Program Files\\Fotoquill\\"},
        {"\"D:\\Apps\\Bilder\\Fotoquill\\fqshow32.exe\"", true, "D:\\Apps\\Bilder\\Fotoquill\\"},
        {"C:\\Fotoquill\\fqshow32.exe \"%1\"", true,
         "C:\\Fotoquill\\"},  // unquoted keeps its drive
        {"C:\\Program Files\\Foto quill\\fqshow32.exe %1", true, "C:\\Program Files\\Foto quill\\"},
        {"\"C:\\Other\\viewer.exe\" \"%1\"", false, ""},
        {"", false, ""},
        {"\"fqshow32.exe\"", true, "\\"},
        {"\"C:fqshow32.exe\"", true, "C:\\"},
        {"\"C:/x/fqshow32.exe\"", true, "C:/x/\\"},
    };
    for (const Case& c : cases) {
        char folder[kFolderTextSize] = "junk";
        EXPECT_EQ(FolderFromOpenCommand(c.command.c_str(), folder), c.found) << c.command;
        EXPECT_EQ(std::string(folder), c.folder) << c.command;
    }
}

TEST(PreviousInstallText, FolderBelowProgramFiles) {
    char folder[kFolderTextSize];
    EXPECT_TRUE(FolderBelowProgramFiles("C:\\Program Files", folder));
    EXPECT_STREQ(folder, "C:\\Program Files\\Fotoquill");
    EXPECT_TRUE(FolderBelowProgramFiles("D:\\Programme\\", folder));
    EXPECT_STREQ(folder, "D:\\Programme\\Fotoquill");
    EXPECT_FALSE(FolderBelowProgramFiles(std::string(255, 'p').c_str(), folder));
}
}  // namespace

namespace {
TEST(PayloadCatalogue, TheLongestPathBelowTheTargetFolderFitsTheFolderLimit) {
    std::size_t longest = 0;
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string subfolder = step.subfolder;
        std::string path = subfolder.empty() ? step.fileName : subfolder + "\\" + step.fileName;
        longest = std::max(longest, path.size());
    }
    EXPECT_EQ(longest, static_cast<std::size_t>(kLongestPayloadSubpath));
    EXPECT_EQ(kMaxTargetFolderLength + kLongestPayloadSubpath, kFolderTextSize - 1);
}
}  // namespace
