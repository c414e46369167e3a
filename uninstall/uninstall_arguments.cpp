#include "uninstall/uninstall_arguments.h"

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

bool IsHexText(const std::string& text) {
    for (char c : text) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

bool ReadHex(const std::string& text, std::uint32_t* value) {
    if (text.empty() || text.size() > 8 || !IsHexText(text)) return false;
    *value = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    return true;
}

// "<pipe>,<process>,<token pipe>".
bool ReadHandles(const std::string& text, UninstallArguments* arguments) {
    std::size_t first = text.find(',');
    std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    return second != std::string::npos && ReadHex(text.substr(0, first), &arguments->pipeHandle) &&
           ReadHex(text.substr(first + 1, second - first - 1), &arguments->originalProcess) &&
           ReadHex(text.substr(second + 1), &arguments->tokenPipe);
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
        else if (word.size() > 5 && SameNoCase(word.substr(0, 5), "/log="))
            arguments.logFile = word.substr(5);
        else if (word.size() > 9 && SameNoCase(word.substr(0, 9), "/handoff="))
            handoff = ReadHandles(word.substr(9), &arguments);
        else if (word.size() > 7 && SameNoCase(word.substr(0, 7), "/token="))
            arguments.token = word.substr(7);
        else if (word.size() > 8 && SameNoCase(word.substr(0, 8), "/folder=")) {
            arguments.installFolder = word.substr(8);
        }
    }
    arguments.isCopy = handoff && !arguments.installFolder.empty() &&
                       arguments.token.size() == kHandOverTokenLength && IsHexText(arguments.token);
    if (!arguments.isCopy) {
        arguments.pipeHandle = 0;
        arguments.originalProcess = 0;
        arguments.tokenPipe = 0;
        arguments.token.clear();
        arguments.installFolder.clear();
    }
    return arguments;
}

std::string CopyCommandLine(const std::string& program, const UninstallArguments& arguments) {
    std::string line = "\"" + program + "\"";
    if (arguments.silent) line += " /silent";
    if (arguments.removeSettings) line += " /removesettings";
    if (!arguments.logFile.empty()) line += " \"/log=" + arguments.logFile + "\"";
    char handoff[48];
    FormatText(handoff, sizeof handoff, " /handoff=%lX,%lX,%lX",
               static_cast<unsigned long>(arguments.pipeHandle),
               static_cast<unsigned long>(arguments.originalProcess),
               static_cast<unsigned long>(arguments.tokenPipe));
    line += handoff;
    line += " /token=" + arguments.token;
    line += " \"/folder=" + arguments.installFolder + "\"";
    return line;
}
