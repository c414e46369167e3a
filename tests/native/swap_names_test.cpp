#include "common/swap_names.h"

#include <gtest/gtest.h>

#include "common/scratch_name.h"

TEST(SwapNames, OneNamePerRunAndStepRecognisedInAnyCase) {
    char staged[kSwapNameSize];
    char backup[kSwapNameSize];
    FormatStagedName(0x1A2Bu, 7, staged);
    FormatBackupName(0xFFFFFFFFu, 33, backup);
    EXPECT_STREQ(staged, "~fq_00001A2B_07.new");
    EXPECT_STREQ(backup, "~fq_FFFFFFFF_33.old");
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {staged, true},
        {backup, true},
        {"~FQ_00001a2b_07.NEW", true},
        {"~fq_00001A2B_7.new", false},
        {"~fq_00001A2B_077.new", false},
        {"~fq_0000GA2B_07.new", false},
        {"~fq_00001A2B_x7.old", false},
        {"~fq_00001A2B-07.old", false},
        {"~fq_00001A2B_07.tmp", false},
        {"~fq_00001A2B.tmp", false},
        {"~fq_journal.dat", false},
        {"fqshow32.exe", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSwapFileName(c.name), c.ours) << c.name;
    // The sweep of scratch names must not take a backup that still holds an old file.
    EXPECT_FALSE(IsScratchFileName(backup));
}
