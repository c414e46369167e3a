#include "registration/registration_text.h"

#include <gtest/gtest.h>

#include <string>

#include "registration/association_keys.h"

namespace {
TEST(RegistrationTexts, CompleteTheFolderAndQuoteTheCommands) {
    RegistrationTexts texts;
    ASSERT_TRUE(BuildRegistrationTexts("C:\\Programme\\Fotoquill ", &texts));
    EXPECT_STREQ(texts.folder, "C:\\Programme\\Fotoquill\\");
    EXPECT_STREQ(texts.viewerPath, "C:\\Programme\\Fotoquill\\fqshow32.exe");
    EXPECT_STREQ(texts.openCommand, "\"C:\\Programme\\Fotoquill\\fqshow32.exe\" \"%1\"");
    EXPECT_STREQ(texts.folderVerbCommand,
                 "\"C:\\Programme\\Fotoquill\\fqshow32.exe\" \"%1 /thumbs\"");
    EXPECT_STREQ(texts.applicationCommand, "\"C:\\Programme\\Fotoquill\\fqshow32.exe\"");
    EXPECT_STREQ(texts.uninstallString, "\"C:\\Programme\\Fotoquill\\fq_uninstall.exe\"");
    EXPECT_STREQ(texts.displayIcon, "C:\\Programme\\Fotoquill\\fqshow32.exe,0");
}

TEST(RegistrationTexts, FolderVariantsAndLimits) {
    const std::string deep = "C:\\" + std::string(235, 'x') + "\\";  // 239 characters
    const struct {
        std::string target;
        bool fits;
        std::string folder;
    } cases[] = {
        {"  D:\\Bilder\\FQ\\  ", true, "D:\\Bilder\\FQ\\"},
        {"D:\\", true, "D:\\"},
        {"", false, ""},
        {"    ", false, ""},
        {deep + std::string(7, 'y'), true, deep + std::string(7, 'y') + "\\"},  // viewer path 259
        {deep + std::string(8, 'y'), false, ""},  // viewer path would need 260
        {std::string(259, 'z'), false, ""},       // no room for the final backslash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("folder of " + std::to_string(c.target.size()));
        RegistrationTexts texts;
        EXPECT_EQ(BuildRegistrationTexts(c.target.c_str(), &texts), c.fits);
        if (c.fits) {
            EXPECT_EQ(texts.folder, c.folder);
            EXPECT_EQ(std::string(texts.viewerPath), c.folder + "fqshow32.exe");
        }
    }
}

TEST(ClassTexts, NameAndDescriptionFromTheSuffix) {
    const struct {
        const char* suffix;
        const char* name;
        const char* description;
    } cases[] = {
        {"jpg", "Fotoquill.jpg", "Fotoquill JPG File"},
        {"jp2", "Fotoquill.jp2", "Fotoquill JP2 File"},
        {"g3", "Fotoquill.g3", "Fotoquill G3 File"},
        {"mpe", "Fotoquill.mpe", "Fotoquill MPE File"},
    };
    for (const auto& c : cases) {
        char text[kClassNameSize];
        ASSERT_TRUE(FormatClassName(c.suffix, text, sizeof text));
        EXPECT_STREQ(text, c.name);
        ASSERT_TRUE(FormatClassDescription(c.suffix, text, sizeof text));
        EXPECT_STREQ(text, c.description);
    }
}

TEST(ClassTexts, IconTextByKind) {
    const char* viewer = "C:\\FQ\\fqshow32.exe";
    const struct {
        IconKind kind;
        const char* text;
    } cases[] = {
        {IconKind::FileItself, "%1"},
        {IconKind::ViewerIcon, "C:\\FQ\\fqshow32.exe,0"},
        {IconKind::VideoIcon, "C:\\FQ\\fqshow32.exe,9"},
        {IconKind::AudioIcon, "C:\\FQ\\fqshow32.exe,8"},
    };
    for (const auto& c : cases) {
        char text[kCommandTextSize];
        ASSERT_TRUE(FormatIconText(c.kind, viewer, text, sizeof text));
        EXPECT_STREQ(text, c.text);
    }
}

TEST(AssociationKeys, PathsOfOneExtension) {
    char path[kKeyPathSize];
    ASSERT_TRUE(PerUserExtensionKey("jpeg", path, sizeof path));
    EXPECT_STREQ(path, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.jpeg");
    ASSERT_TRUE(UserChoiceKey("jpeg", path, sizeof path));
    EXPECT_STREQ(
        path,
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.jpeg\\UserChoice");
    ASSERT_TRUE(MachineExtensionKey("jpeg", path, sizeof path));
    EXPECT_STREQ(path, "SOFTWARE\\Classes\\.jpeg");
    ASSERT_TRUE(ClassKey("jpg", path, sizeof path));
    EXPECT_STREQ(path, "SOFTWARE\\Classes\\Fotoquill.jpg");
    ASSERT_TRUE(ClassOpenCommandKey("jpg", path, sizeof path));
    EXPECT_STREQ(path, "SOFTWARE\\Classes\\Fotoquill.jpg\\shell\\open\\command");
    ASSERT_TRUE(ClassIconKey("jpg", path, sizeof path));
    EXPECT_STREQ(path, "SOFTWARE\\Classes\\Fotoquill.jpg\\DefaultIcon");
    ASSERT_TRUE(CapabilityValueName("jpg", path, sizeof path));
    EXPECT_STREQ(path, ".jpg");
}

// An absurd extension or suffix is refused whole, never cut into a different key name.
TEST(AssociationKeys, OverlongNamesAreRefusedNotCut) {
    const std::string strange(600, 'q');
    bool (*const builders[])(const char*, char*, std::size_t) = {
        PerUserExtensionKey,    UserChoiceKey, MachineExtensionKey, ClassKey,
        ClassOpenCommandKey,    ClassIconKey,  CapabilityValueName, FormatClassName,
        FormatClassDescription,
    };
    for (auto build : builders) {
        char out[kKeyPathSize] = "old";
        EXPECT_FALSE(build(strange.c_str(), out, sizeof out));
        EXPECT_STREQ(out, "");
    }
}
}  // namespace
