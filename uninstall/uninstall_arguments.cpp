#include "uninstall/uninstall_arguments.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/text_format.h"

namespace {
bool SameNoCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return i == a.size() && b[i] == '\0';
}

// Splits at blanks outside double quotes; the quotes themselves are dropped.
std::vector<std::string> SplitWords(const char* text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((*c == ' ' || *c == '\t') && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += *c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

bool ReadHex(const std::string& text, std::uint32_t* value) {
    if (text.empty() || text.size() > 8) return false;
    for (char c : text) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    *value = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    return true;
}
}  // namespace

UninstallArguments ParseUninstallArguments(const char* commandLine) {
    UninstallArguments arguments;
    std::vector<std::string> words = SplitWords(commandLine);
    bool handoff = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (SameNoCase(word, "/silent"))
            arguments.silent = true;
        else if (SameNoCase(word, "/removesettings"))
            arguments.removeSettings = true;
        else if (word.size() > 9 && SameNoCase(word.substr(0, 9), "/handoff=")) {
            std::string value = word.substr(9);
            std::size_t comma = value.find(',');
            handoff = comma != std::string::npos &&
                      ReadHex(value.substr(0, comma), &arguments.pipeHandle) &&
                      ReadHex(value.substr(comma + 1), &arguments.originalProcess);
        } else if (word.size() > 8 && SameNoCase(word.substr(0, 8), "/folder=")) {
            arguments.installFolder = word.substr(8);
        }
    }
    arguments.isCopy = handoff && !arguments.installFolder.empty();
    if (!arguments.isCopy) {
        arguments.pipeHandle = 0;
        arguments.originalProcess = 0;
        arguments.installFolder.clear();
    }
    return arguments;
}

std::string CopyCommandLine(const std::string& program, const UninstallArguments& arguments) {
    std::string line = "\"" + program + "\"";
    if (arguments.silent) line += " /silent";
    if (arguments.removeSettings) line += " /removesettings";
    char handoff[40];
    FormatText(handoff, sizeof handoff, " /handoff=%lX,%lX",
               static_cast<unsigned long>(arguments.pipeHandle),
               static_cast<unsigned long>(arguments.originalProcess));
    line += handoff;
    line += " \"/folder=" + arguments.installFolder + "\"";
    return line;
}
