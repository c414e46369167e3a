#include "common/wininit_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/copy_folder_name.h"

TEST(WininitText, AddsTheDeletionBelowTheWholeLineHeader) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const std::string line = "NUL=C:\\WINDOWS\\TEMP\\FQU0~1\\FQ_UNI~1.EXE\r\n";
    const Case cases[] = {
        {"no file yet", "", "[rename]\r\n" + line},
        {"other section", "[other]\r\na=b\r\n", "[other]\r\na=b\r\n[rename]\r\n" + line},
        {"last line without feed", "[other]\r\na=b", "[other]\r\na=b\r\n[rename]\r\n" + line},
        {"existing section keeps its entries", "[rename]\r\nNUL=C:\\A.TMP\r\n",
         "[rename]\r\n" + line + "NUL=C:\\A.TMP\r\n"},
        {"header in any case, with blanks", "  [Rename] \r\nNUL=C:\\A.TMP\r\n",
         "  [Rename] \r\n" + line + "NUL=C:\\A.TMP\r\n"},
        {"header without final feed", "[rename]", "[rename]\r\n" + line},
        {"header ending in a bare line feed", "[x]\n[rename]\nC:\\B=C:\\A\n",
         "[x]\n[rename]\n" + line + "C:\\B=C:\\A\n"},
        {"header only inside a comment", "; see [rename]\r\n",
         "; see [rename]\r\n[rename]\r\n" + line},
        {"a longer section name", "[renamed]\r\n", "[renamed]\r\n[rename]\r\n" + line},
        {"header as a value", "[x]\r\nkey=[rename]\r\n",
         "[x]\r\nkey=[rename]\r\n[rename]\r\n" + line},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddWininitDeletion(c.before, "C:\\WINDOWS\\TEMP\\FQU0~1\\FQ_UNI~1.EXE"), c.after)
            << c.name;
}

TEST(CopyFolderName, RoundTripsAndRecognisesExactlyThePattern) {
    char name[kCopyFolderNameSize];
    FormatCopyFolderName(0x0123456789abcdefULL, name);
    EXPECT_STREQ(name, "fqu0123456789abcdef");
    EXPECT_TRUE(IsCopyFolderName(name));
    struct Case {
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"FQU0123456789ABCDEF", true},
        {"fqu0123456789abcde", false},
        {"fqu0123456789abcdef0", false},
        {"fqu0123456789abcdeg", false},
        {"fqx0123456789abcdef", false},
        {"fqu", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCopyFolderName(c.name), c.matches) << c.name;
}
