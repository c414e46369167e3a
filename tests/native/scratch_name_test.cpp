#include "common/scratch_name.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScratchName, CarriesTheWholeProcessId) {
    char name[kScratchNameSize];
    FormatScratchName(0x1A2Bu, name);
    EXPECT_STREQ(name, "~fq_00001A2B.tmp");
    FormatScratchName(0xFFFFFFFFu, name);
    EXPECT_STREQ(name, "~fq_FFFFFFFF.tmp");
    EXPECT_TRUE(IsScratchFileName(name));
}

TEST(ScratchName, RecognisesExactlyThePattern) {
    struct Case {
        const char* name;
        bool scratch;
    };
    const Case cases[] = {
        {"~fq_00001A2B.tmp", true},      {"~FQ_00001a2b.TMP", true},  {"~fq_new.tmp", true},
        {"~FQ_NEW.TMP", true},           {"~fq_0001A2B.tmp", false},  {"~fq_000001A2B.tmp", false},
        {"~fq_0000GA2B.tmp", false},     {"~fq_00001A2B.ini", false}, {"fq_00001A2B.tmp", false},
        {"~fq_00001A2B.tmp.bak", false}, {"~fq_new.tmpx", false},     {"", false},
        {"fqshow32.ini", false},         {"~fq_.tmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsScratchFileName(c.name), c.scratch) << c.name;
}
