#include "registration/file_types.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(FileTypeCatalogue, RowsAreIndexedWithoutGapsAndOnlyThere) {
    ASSERT_EQ(FileTypeCatalogue::RowCount(), 68);
    for (int i = 0; i < FileTypeCatalogue::RowCount(); ++i) {
        const FileTypeRow* row = FileTypeCatalogue::Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->index, i);
        EXPECT_GE(row->extensionCount, 1);
        EXPECT_LE(row->extensionCount, kMaxExtensionsPerRow);
    }
    EXPECT_EQ(FileTypeCatalogue::Row(-1), nullptr);
    EXPECT_EQ(FileTypeCatalogue::Row(68), nullptr);
}

TEST(FileTypeCatalogue, RegistersNinetyExtensionsUnderSeventyThreeClasses) {
    int extensions = 0;
    std::set<std::string> suffixes;
    std::set<std::string> seenExtensions;
    std::set<int> rowsWithSecondClasses;
    for (int i = 0; i < kFileTypeCount; ++i) {
        const FileTypeRow* row = FileTypeCatalogue::Row(i);
        // The primary extension names the row's first class.
        EXPECT_STREQ(row->extensions[0].extension, row->extensions[0].classSuffix) << i;
        for (int e = 0; e < row->extensionCount; ++e) {
            const FileExtension& x = row->extensions[e];
            ++extensions;
            suffixes.insert(x.classSuffix);
            EXPECT_TRUE(seenExtensions.insert(x.extension).second) << "twice: " << x.extension;
            for (const char* c = x.extension; *c != '\0'; ++c) {
                EXPECT_TRUE(std::islower(static_cast<unsigned char>(*c)) ||
                            std::isdigit(static_cast<unsigned char>(*c)))
                    << x.extension;
            }
            if (e > 0 && std::string(x.classSuffix) != row->extensions[0].classSuffix) {
                // A secondary extension either shares the primary's class or has its own.
                EXPECT_STREQ(x.classSuffix, x.extension) << i;
                rowsWithSecondClasses.insert(i);
            }
        }
    }
    EXPECT_EQ(extensions, 90);
    EXPECT_EQ(suffixes.size(), 73u);
    EXPECT_EQ(rowsWithSecondClasses, (std::set<int>{5, 29, 52, 56, 60}));
}

// The label names the extensions in upper case; rows 22, 38 and 43 leave out their last one.
TEST(FileTypeCatalogue, LabelsNameTheRegisteredExtensions) {
    const std::set<int> shortLabels = {22, 38, 43};
    for (int i = 0; i < kFileTypeCount; ++i) {
        const FileTypeRow* row = FileTypeCatalogue::Row(i);
        int shown = row->extensionCount - (shortLabels.count(i) ? 1 : 0);
        std::string expected;
        for (int e = 0; e < shown; ++e) {
            if (e > 0) expected += "/";
            expected += Upper(row->extensions[e].extension);
        }
        EXPECT_EQ(row->label, expected) << "row " << i;
    }
}

TEST(FileTypeCatalogue, GroupsAndIconsSplitWhereTheRowsSay) {
    const std::set<int> ownIcons = {0, 6, 20, 21};
    for (int i = 0; i < kFileTypeCount; ++i) {
        const FileTypeRow* row = FileTypeCatalogue::Row(i);
        SCOPED_TRACE(row->label);
        FileTypeGroup group = i < 52   ? FileTypeGroup::Image
                              : i < 54 ? FileTypeGroup::Other
                              : i < 59 ? FileTypeGroup::Video
                                       : FileTypeGroup::Audio;
        EXPECT_EQ(row->group, group);
        EXPECT_EQ(FileTypeCatalogue::IsImageRow(i), i < kImageRowCount);
        IconKind icon = ownIcons.count(i)               ? IconKind::FileItself
                        : group == FileTypeGroup::Video ? IconKind::VideoIcon
                        : group == FileTypeGroup::Audio ? IconKind::AudioIcon
                                                        : IconKind::ViewerIcon;
        EXPECT_EQ(row->iconKind, icon);
    }
    EXPECT_STREQ(FileTypeCatalogue::Row(51)->label, "XPM");
    EXPECT_STREQ(FileTypeCatalogue::Row(52)->label, "SWF/FLV");
    EXPECT_FALSE(FileTypeCatalogue::IsImageRow(53));
}

// Descriptions are shown verbatim; a trailing " *" is what the legend "* - PlugIns" explains.
TEST(FileTypeCatalogue, DescriptionsCarryThePlugInMarkAsShown) {
    const struct {
        int row;
        const char* description;
    } cases[] = {
        {0, "Animated Windows Cursors"},
        {3, "Casio Camera Format (JPG only) *"},
        {19, "JPEG-XR/HD-Photo Format *"},
        {26, "JPEG Format"},
        {48, "Weppy Format *"},
        {61, "MED/OctaMED Audio Format *"},
        {67, "Windows Media Audio File *"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FileTypeCatalogue::Row(c.row)->description, c.description);
    int marked = 0;
    for (int i = 0; i < kFileTypeCount; ++i) {
        std::string d = FileTypeCatalogue::Row(i)->description;
        EXPECT_FALSE(d.empty());
        EXPECT_EQ(d.find('*'), d.size() >= 2 && d.compare(d.size() - 2, 2, " *") == 0
                                   ? d.size() - 1
                                   : std::string::npos)
            << d;
        if (d.back() == '*') ++marked;
    }
    EXPECT_EQ(marked, 46);
}
}  // namespace
