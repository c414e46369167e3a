#include "common/path_spelling.h"

#include <gtest/gtest.h>

#include <string>

#include "common/path_checks.h"
#include "common/path_junction_rule.h"

namespace {
struct SpellingCase {
    std::string input;
    std::string expected;
};

TEST(NormalizedPathText, OneSpellingPerPlace) {
    const SpellingCase cases[] = {
        {"C:\\Programme\\Fotoquill\\", "C:\\Programme\\Fotoquill\\"},
        {"c:/Programme/Fotoquill/", "C:\\Programme\\Fotoquill\\"},
        {"C:\\Programme\\\\Fotoquill", "C:\\Programme\\Fotoquill"},
        {"C:\\\\\\a\\\\\\", "C:\\a\\"},
        {"C:\\Pro gramme  \\Fotoquill. \\", "C:\\Pro gramme\\Fotoquill\\"},
        {"C:\\ a\\", "C:\\ a\\"},  // leading blanks of a level are part of its name
        {"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
        {"C:\\..\\..\\a", "C:\\a"},  // never above the root
        {"C:\\a\\...\\b", "C:\\a\\b"},
        {"C:\\", "C:\\"},
        {"\\\\?\\C:\\a\\b", "C:\\a\\b"},
        {"\\\\?\\UNC\\nas\\bilder\\a", "\\\\nas\\bilder\\a"},
        {"\\\\localhost\\c$\\Programme\\", "C:\\Programme\\"},
        {"\\\\127.0.0.1\\D$\\x", "D:\\x"},
        {"\\\\RECHNER\\c$\\x", "C:\\x"},
        {"\\\\rechner\\c$", "C:\\"},
        {"\\\\nas\\c$\\x", "\\\\nas\\c$\\x"},  // another machine's drive is not ours
        {"\\\\nas\\bilder", "\\\\nas\\bilder"},
        {"\\\\nas\\\\bilder\\\\a\\", "\\\\nas\\bilder\\a\\"},
        {"\\\\localhost\\share\\a", "\\\\localhost\\share\\a"},
        // Not absolute: left alone.
        {"Fotoquill\\a", "Fotoquill\\a"},
        {"\\Fotoquill", "\\Fotoquill"},
        {"C:a", "C:a"},
        {"\\\\nas", "\\\\nas"},
        {"", ""},
    };
    for (const SpellingCase& c : cases)
        EXPECT_EQ(NormalizedPathText(c.input, "Rechner"), c.expected) << c.input;
}

TEST(NormalizedPathText, SpellingsOfOneFolderCompareEqual) {
    struct Pair {
        const char* first;
        const char* second;
        bool same;
    };
    const Pair pairs[] = {
        {"C:\\Programme\\Fotoquill\\", "c:\\PROGRAMME\\fotoquill", true},
        {"C:\\Programme\\Fotoquill\\", "C:\\Programme\\\\Fotoquill  \\", true},
        {"C:\\Programme\\Fotoquill", "\\\\localhost\\C$\\Programme\\Fotoquill\\", true},
        {"C:\\Bilder\\\xC4rger\\", "c:\\bilder\\\xE4rger", true},        // Windows-1252 umlauts
        {"C:\\\x8Akoda\\\x8C\\\x9F", "C:\\\x9Akoda\\\x9C\\\xFF", true},  // the pairs outside it
        {"C:\\Programme\\Fotoquill", "C:\\Programme\\Fotoquill2", false},
        {"C:\\Programme\\Fotoquill", "D:\\Programme\\Fotoquill", false},
        {"C:\\a\\\xDF", "C:\\a\\ss", false},  // no folding beyond one letter for one letter
        {"\\\\nas\\c$\\a", "C:\\a", false},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(IsSamePath(NormalizedPathText(p.first, "Rechner"),
                             NormalizedPathText(p.second, "Rechner")),
                  p.same)
            << p.first << " / " << p.second;
    }
}

TEST(HasReservedDeviceName, AnyLevelWithOrWithoutExtension) {
    struct NameCase {
        const char* path;
        bool reserved;
    };
    const NameCase cases[] = {
        {"C:\\Fotoquill\\CON", true},         {"C:\\Fotoquill\\con.txt", true},
        {"C:\\Fotoquill\\Nul.tar.gz", true},  {"C:\\Fotoquill\\aux .ini", true},
        {"C:\\PRN\\fqshow32.ini", true},      {"C:\\Fotoquill\\COM1", true},
        {"C:\\Fotoquill\\lpt9.dll", true},    {"\\\\nas\\bilder\\AUX\\", true},
        {"C:\\Fotoquill\\COM0", false},       {"C:\\Fotoquill\\COM10", false},
        {"C:\\Fotoquill\\LPT", false},        {"C:\\Fotoquill\\CONSOLE.txt", false},
        {"C:\\Fotoquill\\icon.dll", false},   {"C:\\Fotoquill\\my.con", false},
        {"C:\\Fotoquill\\Help\\NULL", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(HasReservedDeviceName(c.path), c.reserved) << c.path;
}

TEST(CountsAsJunction, NameSurrogatesAndUnreadableTags) {
    struct TagCase {
        bool tagRead;
        std::uint32_t tag;
        bool junction;
    };
    const TagCase cases[] = {
        {true, 0xA0000003, true},   // mount point (junction)
        {true, 0xA000000C, true},   // symbolic link
        {true, 0xA000001D, true},   // WSL symbolic link
        {true, 0x9000001A, false},  // cloud-file placeholder
        {true, 0x80000013, false},  // deduplicated file
        {true, 0x8000001B, false},  // app execution alias
        {true, 0, true},            // no tag at all: nothing to go on
        {false, 0xA0000003, true}, {false, 0x9000001A, true},
    };
    for (const TagCase& c : cases)
        EXPECT_EQ(CountsAsJunction(c.tagRead, c.tag), c.junction) << std::hex << c.tag;
}
}  // namespace
