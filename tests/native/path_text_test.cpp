#include "common/path_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/install_options.h"

namespace {
struct TextCase {
    std::string input;
    std::string expected;
};

std::string Apply(void (*operation)(char*), const std::string& input) {
    char buffer[kFolderTextSize] = {};
    std::memcpy(buffer, input.c_str(), input.size() + 1);
    operation(buffer);
    return buffer;
}

TEST(TrimSpaces, RemovesBlanksAtBothEndsOnly) {
    const TextCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"  C:\\Programme\\Fotoquill  ", "C:\\Programme\\Fotoquill"},
        {"C:\\a b\\", "C:\\a b\\"},
        {"\tC:\\x\t", "\tC:\\x\t"},  // only code 32 counts as a blank
        {" x", "x"},
        {std::string(258, ' ') + "y", "y"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(Apply(TrimSpaces, c.input), c.expected) << '"' << c.input << '"';
}

TEST(EnsureTrailingBackslash, AppendsOnlyWhereMissingAndRoomLeft) {
    const std::string long258(258, 'a');
    const std::string long259(259, 'a');
    const TextCase cases[] = {
        {"", ""},
        {"C:", "C:\\"},
        {"C:\\x\\", "C:\\x\\"},
        {"C:/x", "C:/x\\"},
        {long258, long258 + "\\"},
        {long259, long259},
    };
    for (const TextCase& c : cases) EXPECT_EQ(Apply(EnsureTrailingBackslash, c.input), c.expected) << c.input;
}
}  // namespace
