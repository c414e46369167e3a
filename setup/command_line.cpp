/*
 * Reads setup options out of a raw command line. Each option is found with strstr in a copy cut to
 * kCommandLineCopySize, and CutOptionValue copies its value up to the next slash. UnquoteValue
 * strips blanks and quotes from text values, and ReadNumber converts numeric ones. Only the first
 * occurrence of each option name counts, and an absent option leaves the value already in
 * InstallOptions.
 */
#include "setup/command_line.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "common/bounded_text.h"

bool HasSilentSwitch(const char* commandLine) {
    // This searches the whole line, not the shortened copy the other options use.
    return std::strstr(commandLine, "/silent") != nullptr;
}

int CutOptionValue(const char* optionText, char* value, int nameLength, int limit) {
    int end = static_cast<int>(strnlen(optionText, static_cast<std::size_t>(limit)));
    if (end > limit) end = limit;
    int index = nameLength;
    int written = 0;
    // The written count is bounded too, so that no name length can overrun the buffer.
    while (index < end && optionText[index] != '/' && written < kOptionValueSize - 1) {
        // For "/folder=C:\x /desktop=1" with nameLength 8 the value becomes "C:\x " and index 13,
        // the next slash, is returned; UnquoteValue later drops the trailing blank.
        value[written++] = optionText[index++];
    }
    value[written] = '\0';
    return index;
}

namespace {
void RemoveTrailingSpaces(char* value) {
    std::size_t length = std::strlen(value);
    while (length > 0 && value[length - 1] == ' ') value[--length] = '\0';
}
}  // namespace

void UnquoteValue(char* value) {
    RemoveTrailingSpaces(value);
    std::size_t length = std::strlen(value);
    if (length > 0 && value[length - 1] == '"') value[--length] = '\0';
    // length no longer counts the removed closing quote, so moving length bytes also carries the
    // terminator: "\"C:\\P\"" becomes "C:\P".
    if (value[0] == '"') std::memmove(value, value + 1, length);
    RemoveTrailingSpaces(value);
}

int ReadNumber(const char* value) {
    // The digits stop at the first non-digit ("12abc" gives 12), and empty text gives 0.
    long number = std::strtol(value, nullptr, 10);
    // Matters where long is wider than int; strtol itself already clamps at the limits of long.
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

namespace {
// Finds an option and cuts its value; false when the option is absent.
bool FindOptionValue(const char* copy, const char* name, char* value) {
    const char* option = std::strstr(copy, name);
    if (option == nullptr) return false;
    // strstr finds the first occurrence only; the name length skips past "name=" so the value
    // starts right after the equals sign.
    CutOptionValue(option, value, static_cast<int>(std::strlen(name)), kOptionValueLimit);
    return true;
}
}  // namespace

bool FindLogOption(const char* commandLine, char* value) {
    char copy[kCommandLineCopySize];
    CopyText(copy, commandLine);
    if (!FindOptionValue(copy, "/log=", value)) return false;
    UnquoteValue(value);
    return true;
}

void ApplyCommandLineOptions(const char* commandLine, InstallOptions& options) {
    char copy[kCommandLineCopySize];
    CopyText(copy, commandLine);
    char value[kOptionValueSize];

    // The value buffer is rewritten by every option found, so each value is consumed before the
    // next search.
    if (FindOptionValue(copy, "/folder=", value)) {
        UnquoteValue(value);
        CopyText(options.targetFolder, value);
    }
    if (FindOptionValue(copy, "/desktop=", value)) options.desktopShortcut = ReadNumber(value);
    if (FindOptionValue(copy, "/thumbs=", value)) options.thumbnailsShortcut = ReadNumber(value);
    if (FindOptionValue(copy, "/group=", value)) options.startMenuGroup = ReadNumber(value);
    if (FindOptionValue(copy, "/allusers=", value)) options.allUsers = ReadNumber(value);
    // "/assoc=" includes the equals sign, so it does not match inside "/assocallusers".
    if (FindOptionValue(copy, "/assoc=", value)) {
        int preset = ReadNumber(value);
        // Preset 1 marks the image rows and 2 marks every file type; any other number marks
        // nothing. Rows already set are never cleared.
        int rows = preset == 1 ? kImageRowCount : preset == 2 ? kFileTypeCount : 0;
        for (int row = 0; row < rows; ++row) options.associations[row] = 1;
        if (rows > 0) options.anyAssociation = 1;
    }
    if (std::strstr(copy, "/assocallusers") != nullptr) options.associateForAllUsers = 1;
    if (FindOptionValue(copy, "/ini=", value)) {
        UnquoteValue(value);
        CopyText(options.iniFolder, value);
    }
}
