#include "controls/htm_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
struct CommandCase {
    const char* registered;
    const char* address;
    const char* expected;
};

std::string Build(const std::string& registered, const std::string& address,
                  std::size_t size = kHtmCommandSize, int* status = nullptr) {
    char output[kHtmCommandSize + 8];
    std::fill(std::begin(output), std::end(output), 'x');
    int result = BuildHtmCommandLine(registered.c_str(), address.c_str(), output, size);
    if (status != nullptr) *status = result;
    return output;
}

TEST(BuildHtmCommandLine, CutsAtThePlaceholderAndAppendsTheAddress) {
    const CommandCase cases[] = {
        // Quoted placeholder: cut at its opening quote, switches after it are dropped.
        {"\"C:\\Programme\\Browser\\browser.exe\" \"%1\" -nohome", "http://example.org/eula.htm",
         "\"C:\\Programme\\Browser\\browser.exe\"  http://example.org/eula.htm"},
        // Bare placeholder.
        {"C:\\browser.exe -url %1 -new", "http://a/b", "C:\\browser.exe -url  http://a/b"},
        // No placeholder: the whole command, a space and the address.
        {"C:\\browser.exe -new", "http://a/b", "C:\\browser.exe -new http://a/b"},
        // The quoted form wins even when a bare "%1" comes first.
        {"b.exe %1 \"%1\"", "u", "b.exe %1  u"},
        // Only the first placeholder counts.
        {"b.exe \"%1\" \"%1\"", "u", "b.exe  u"},
        // A placeholder at the very start leaves nothing of the command.
        {"%1", "u", " u"},
        // "%10" still starts with the placeholder.
        {"b.exe %10", "u", "b.exe  u"},
        {"", "u", " u"},
        {"b.exe", "", "b.exe "},
    };
    for (const CommandCase& c : cases) {
        int status = 0;
        EXPECT_EQ(Build(c.registered, c.address, kHtmCommandSize, &status), c.expected)
            << c.registered;
        EXPECT_EQ(status, 1) << c.registered;
    }
}

TEST(BuildHtmCommandLine, RefusesWhatWouldNotFitInsteadOfCuttingTheAddress) {
    const std::string command = "\"C:\\b.exe\" \"%1\"";  // keeps 11 characters
    // 11 + space + address + terminator must fit in 520.
    const std::string fits(520 - 11 - 2, 'a');
    const std::string tooLong(fits.size() + 1, 'a');
    int status = 0;
    EXPECT_EQ(Build(command, fits, kHtmCommandSize, &status), "\"C:\\b.exe\"  " + fits);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Build(command, tooLong, kHtmCommandSize, &status), "");
    EXPECT_EQ(status, 0);
    // A registered command that alone fills the buffer leaves no room for the address.
    EXPECT_EQ(Build(std::string(519, 'c'), "", kHtmCommandSize, &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Build(std::string(518, 'c'), "", kHtmCommandSize, &status),
              std::string(518, 'c') + " ");
    EXPECT_EQ(status, 1);
    // A smaller buffer is honoured too.
    EXPECT_EQ(Build("b %1", "u", 4, &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Build("b %1", "u", 5, &status), "b  u");
    EXPECT_EQ(status, 1);
}

TEST(BuildHtmCommandLine, RejectsMissingInputs) {
    char output[8] = "old";
    EXPECT_EQ(BuildHtmCommandLine(nullptr, "u", output, sizeof output), 0);
    EXPECT_STREQ(output, "");
    std::snprintf(output, sizeof output, "old");
    EXPECT_EQ(BuildHtmCommandLine("b", nullptr, output, sizeof output), 0);
    EXPECT_STREQ(output, "");
    EXPECT_EQ(BuildHtmCommandLine("b", "u", output, 0), 0);
}
}  // namespace
