#include "common/path_canonical.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {
std::string TempFolder() {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return CanonicalPath(temp);
}

std::string ShortForm(const std::string& path) {
    char buffer[MAX_PATH] = "";
    DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? buffer : "";
}

std::string Lowered(std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return text;
}

class CanonicalPathTest : public testing::Test {
protected:
    void SetUp() override {
        m_base = TempFolder() + "Kanonisch Langer Name\\";
        m_inner = m_base + "Unterordner mit Namen\\";
        ASSERT_TRUE(CreateDirectoryA(m_base.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(CreateDirectoryA(m_inner.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        HANDLE file = CreateFileA((m_inner + "Bild Datei.jpeg").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    void TearDown() override {
        DeleteFileA((m_inner + "Bild Datei.jpeg").c_str());
        RemoveDirectoryA(m_inner.c_str());
        RemoveDirectoryA(m_base.c_str());
    }
    std::string m_base;
    std::string m_inner;
};

TEST_F(CanonicalPathTest, EverySpellingOfAFolderGivesTheLongNamesOnDisk) {
    std::string shortInner = ShortForm(m_inner);
    ASSERT_FALSE(shortInner.empty());
    ASSERT_NE(shortInner, m_inner);  // the fixture really has short names to resolve
    std::string withSlashes = m_inner;
    for (char& c : withSlashes) c = c == '\\' ? '/' : c;
    std::string doubled = m_base + "\\Unterordner mit Namen  \\";
    std::string drive = m_inner.substr(0, 1);
    std::string share = "\\\\localhost\\" + drive + "$\\" + m_inner.substr(3);
    const std::string spellings[] = {m_inner,     shortInner, Lowered(m_inner),
                                     withSlashes, doubled,    share};
    for (const std::string& spelling : spellings)
        EXPECT_EQ(CanonicalPath(spelling), m_inner) << spelling;

    std::string file = m_inner + "Bild Datei.jpeg";
    EXPECT_EQ(CanonicalPath(ShortForm(file)), file);
    EXPECT_EQ(CanonicalPath(m_inner.substr(0, m_inner.size() - 1)),
              file.substr(0, m_inner.size() - 1));
}

TEST_F(CanonicalPathTest, LevelsThatDoNotExistKeepTheirSpelling) {
    std::string shortBase = ShortForm(m_base);
    ASSERT_FALSE(shortBase.empty());
    EXPECT_EQ(CanonicalPath(shortBase + "Neu\\\\tiefer \\"), m_base + "Neu\\tiefer\\");
    EXPECT_EQ(CanonicalPath(shortBase + "Neu\\" + "Unterordner mit Namen"),
              m_base + "Neu\\Unterordner mit Namen");
}

TEST_F(CanonicalPathTest, FixedBufferOnlyWhenTheFormFits) {
    char text[260];
    std::string shortInner = ShortForm(m_inner);
    ASSERT_LT(shortInner.size(), sizeof text);
    lstrcpynA(text, shortInner.c_str(), sizeof text);
    ASSERT_TRUE(MakeCanonical(text));
    EXPECT_EQ(std::string(text), m_inner);

    // A short spelling whose long form needs more than 259 characters stays as it was.
    std::string tooLong = shortInner + std::string(259 - shortInner.size(), 'x');
    lstrcpynA(text, tooLong.c_str(), sizeof text);
    EXPECT_FALSE(MakeCanonical(text));
    EXPECT_EQ(std::string(text), tooLong);
}
}  // namespace
