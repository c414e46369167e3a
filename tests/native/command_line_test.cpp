#include "setup/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
InstallOptions Parse(const std::string& commandLine) {
    InstallOptions options = {};
    std::strcpy(options.targetFolder, "DEFAULT");
    ApplyCommandLineOptions(commandLine.c_str(), options);
    return options;
}

int CountAssociations(const InstallOptions& options) {
    int count = 0;
    for (int flag : options.associations) count += flag != 0;
    return count;
}

TEST(SilentSwitch, IsACaseSensitiveSubstringAnywhere) {
    EXPECT_TRUE(HasSilentSwitch("setup.exe /silent"));
    EXPECT_TRUE(HasSilentSwitch("C:\\x/silent\\setup.exe"));
    EXPECT_TRUE(HasSilentSwitch("setup.exe /silently"));
    EXPECT_FALSE(HasSilentSwitch("setup.exe /SILENT"));
    EXPECT_FALSE(HasSilentSwitch("setup.exe silent"));
}

TEST(CutOptionValue, StopsAtSlashEndOrLimit) {
    struct Case {
        std::string option;
        int nameLength;
        int limit;
        std::string value;
        int stop;
    } cases[] = {
        {"/desktop=1 /group=1", 9, 260, "1 ", 11},
        {"/desktop=1", 9, 260, "1", 10},
        {"/folder=C:/x", 8, 260, "C:", 10},
        {"/folder=", 8, 260, "", 8},
        {"/folder=abcdef", 8, 10, "ab", 10},
        {"/folder=" + std::string(300, 'x'), 8, 260, std::string(252, 'x'), 260},
    };
    for (const Case& c : cases) {
        char value[kOptionValueSize];
        EXPECT_EQ(CutOptionValue(c.option.c_str(), value, c.nameLength, c.limit), c.stop) << c.option;
        EXPECT_EQ(std::string(value), c.value) << c.option;
    }
}

TEST(CutOptionValue, NeverOverrunsTheValueBufferWhateverTheNameLength) {
    std::string option(600, 'x');
    char value[kOptionValueSize + 8];
    std::memset(value, '#', sizeof value);
    CutOptionValue(option.c_str(), value, 0, 600);
    EXPECT_EQ(std::strlen(value), static_cast<std::size_t>(kOptionValueSize - 1));
    EXPECT_EQ(value[kOptionValueSize], '#');
}

TEST(UnquoteValue, RemovesBlanksAndQuotesIndependently) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\"C:\\Program Files\\Fotoquill\" ", "C:\\Program Files\\Fotoquill"},
        {"\"C:\\x", "C:\\x"},
        {"C:\\x\"  ", "C:\\x"},
        {"  C:\\x ", "  C:\\x"},
        {"\" C:\\x \"", " C:\\x"},
        {"\"", ""},
        {"\"\"", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        char value[kOptionValueSize];
        std::strcpy(value, c.in.c_str());
        UnquoteValue(value);
        EXPECT_EQ(std::string(value), c.out) << '[' << c.in << ']';
    }
}

TEST(ReadNumber, BehavesLikeAtoiButClamps) {
    EXPECT_EQ(ReadNumber(" 2 "), 2);
    EXPECT_EQ(ReadNumber("abc"), 0);
    EXPECT_EQ(ReadNumber("-3"), -3);
    EXPECT_EQ(ReadNumber("99999999999999999999"), 2147483647);
    EXPECT_EQ(ReadNumber("-99999999999999999999"), -2147483647 - 1);
}

TEST(CommandLineOptions, DefaultsStayWithoutOptions) {
    InstallOptions options = Parse("setup.exe /silent");
    EXPECT_STREQ(options.targetFolder, "DEFAULT");
    EXPECT_EQ(options.desktopShortcut + options.thumbnailsShortcut + options.startMenuGroup + options.allUsers, 0);
    EXPECT_EQ(CountAssociations(options), 0);
    EXPECT_EQ(options.anyAssociation, 0);
    EXPECT_STREQ(options.iniFolder, "");
}

TEST(CommandLineOptions, QuotedFolderWithSpacesFollowedByMoreOptions) {
    InstallOptions options =
        Parse("setup.exe /silent /folder=\"C:\\Program Files\\Foto quill\" /desktop=1 /thumbs= 2 /group=x "
              "/allusers=1 /ini=%APPDATA%\\Fotoquill");
    EXPECT_STREQ(options.targetFolder, "C:\\Program Files\\Foto quill");
    EXPECT_EQ(options.desktopShortcut, 1);
    EXPECT_EQ(options.thumbnailsShortcut, 2);
    EXPECT_EQ(options.startMenuGroup, 0);
    EXPECT_EQ(options.allUsers, 1);
    EXPECT_STREQ(options.iniFolder, "%APPDATA%\\Fotoquill");
}

TEST(CommandLineOptions, FolderEdgeCases) {
    EXPECT_STREQ(Parse("s /silent /folder=C:/Programme/x").targetFolder, "C:");
    EXPECT_STREQ(Parse("s /silent /folder=C:\\Mein Ordner  /group=1").targetFolder, "C:\\Mein Ordner");
    EXPECT_STREQ(Parse("s /silent /folder= /group=1").targetFolder, "");
    EXPECT_STREQ(Parse("s /folder=C:\\a /silent /folder=C:\\b").targetFolder, "C:\\a");
}

TEST(CommandLineOptions, AssociationPresets) {
    struct Case {
        const char* commandLine;
        int count;
        int any;
        int allUsers;
    } cases[] = {
        {"s /silent /assoc=1", kImageRowCount, 1, 0},
        {"s /silent /assoc=2 /assocallusers", kFileTypeCount, 1, 1},
        {"s /silent /assoc=0", 0, 0, 0},
        {"s /silent /assoc=3", 0, 0, 0},
        {"s /silent /assocallusers", 0, 0, 1},
        {"s /silent /assocallusersXYZ", 0, 0, 1},
    };
    for (const Case& c : cases) {
        InstallOptions options = Parse(c.commandLine);
        EXPECT_EQ(CountAssociations(options), c.count) << c.commandLine;
        EXPECT_EQ(options.anyAssociation, c.any) << c.commandLine;
        EXPECT_EQ(options.associateForAllUsers, c.allUsers) << c.commandLine;
    }
    InstallOptions images = Parse("s /silent /assoc=1");
    EXPECT_EQ(images.associations[kImageRowCount - 1], 1);
    EXPECT_EQ(images.associations[kImageRowCount], 0);
}

TEST(CommandLineOptions, OnlyTheFirst519CharactersCount) {
    std::string prefix = "setup.exe /silent " + std::string(480, 'p') + " ";
    std::string inside = prefix + "/group=1";  // ends well within 519 characters
    ASSERT_LT(inside.size(), 519u);
    EXPECT_EQ(Parse(inside).startMenuGroup, 1);

    std::string cut = prefix + std::string(519 - prefix.size() - 3, 'q') + " /group=1";
    EXPECT_EQ(Parse(cut).startMenuGroup, 0);
    std::string far = prefix + std::string(5000, 'z') + " /desktop=1";
    EXPECT_EQ(Parse(far).desktopShortcut, 0);
}
}  // namespace

namespace {
TEST(LogOption, FollowsTheOtherOptionsRules) {
    struct Case {
        std::string line;
        bool found;
        std::string value;
    } cases[] = {
        {"setup.exe /silent /log=C:\\logs\\fq.log /assoc=1", true, "C:\\logs\\fq.log"},
        {"setup.exe /log=\"C:\\Deploy Logs\\fq.log\" /silent", true, "C:\\Deploy Logs\\fq.log"},
        // Expansion is the caller's; the value ends at the next slash.
        {"setup.exe /log=%TEMP%\\fq.log", true, "%TEMP%\\fq.log"},
        {"setup.exe /log=C:/x.log", true, "C:"},
        {"setup.exe /silent", false, ""},
        // Only the first 519 characters count.
        {"setup.exe " + std::string(520, 'x') + " /log=C:\\fq.log", false, ""},
    };
    for (const Case& c : cases) {
        char value[kOptionValueSize] = "unchanged";
        EXPECT_EQ(FindLogOption(c.line.c_str(), value), c.found) << c.line;
        if (c.found) EXPECT_EQ(std::string(value), c.value) << c.line;
    }
    // A deployment tool's long log path fits beside the other options.
    std::string longPath = "C:\\ProgramData\\Deploy\\" + std::string(150, 'l') + ".log";
    std::string line =
        "\"C:\\Windows\\Temp\\fotoquill_setup.exe\" /silent "
        "/folder=\"C:\\Program Files\\Fotoquill\" /log=\"" +
        longPath + "\"";
    char value[kOptionValueSize];
    ASSERT_TRUE(FindLogOption(line.c_str(), value));
    EXPECT_EQ(std::string(value), longPath);
}
}  // namespace
