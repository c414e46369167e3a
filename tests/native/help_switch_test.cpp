#include "common/help_switch.h"

#include <gtest/gtest.h>

#include <string>

TEST(HelpSwitch, WholeWordInAnyCaseOnly) {
    struct Case {
        std::string line;
        bool help;
    } cases[] = {
        {"setup.exe /?", true},
        {"setup.exe /silent /HELP", true},
        {"setup.exe /Help /folder=C:\\x", true},
        {"\"C:\\a b\\setup.exe\" -?", true},
        {"setup.exe\t/?\t/silent", true},
        {"setup.exe \"/?\"", true},
        {"/?", true},
        // Part of another word or value: not the switch.
        {"setup.exe /helpme", false},
        {"setup.exe /?x", false},
        {"setup.exe x/?", false},
        {"setup.exe /folder=C:\\help", false},
        {"C:/help/setup.exe", false},
        {"setup.exe /he", false},
        {"setup.exe /silent", false},
        {"setup.exe ?", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsksForHelp(c.line.c_str()), c.help) << c.line;
    }
}
