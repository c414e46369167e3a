// The title font on the release the runner reports: a robot in another
// process cannot read a window's font, so the choice is proven here.
#include <gtest/gtest.h>

#include <string>

#include "tests/windows/registration/tested_release.h"
#include "wizard/title_font.h"

namespace {
TEST(TitleFont, FaceAndWeightFollowTheRelease) {
    std::string release = TestedRelease();
    ASSERT_FALSE(release.empty()) << "FQ_WINVER names the prefix's release";
    bool older = release == "win98" || release == "nt40";
    CFont font;
    ASSERT_TRUE(CreateWizardTitleFont(font));
    LOGFONTA made = {};
    ASSERT_TRUE(font.GetLogFont(&made));
    EXPECT_STREQ(made.lfFaceName, older ? "MS Sans Serif" : "Arial") << release;
    EXPECT_EQ(made.lfWeight, older ? 600 : 700) << release;
    EXPECT_EQ(made.lfHeight, 20);
    EXPECT_EQ(made.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_EQ(made.lfWidth, 0);
    EXPECT_EQ(made.lfItalic, 0);
    EXPECT_EQ(made.lfCharSet, 0);
}
}  // namespace
