#pragma once
// The uninstaller's command line. The user's switches are "/silent" and
// "/removesettings"; the copy that does the work is also told, by the started
// original, where the installation is, which handles to report through and the
// token that proves the hand-over came from it.
#include <cstdint>
#include <string>

constexpr std::size_t kHandOverTokenLength = 32;

struct UninstallArguments {
    bool silent = false;
    bool removeSettings = false;
    // "/log=FILE", one word (quoted when FILE holds blanks): where the trace goes. The
    // original makes it a full path before it hands it to the copy.
    std::string logFile;
    // Set only when the line carries a whole hand-over: "/handoff=<pipe>,<process>,<token
    // pipe>" (hexadecimal handle values), "/token=" with kHandOverTokenLength hexadecimal
    // digits and "/folder=" with the quoted installation folder as the last argument. Anyone
    // can write such a line: only a token matching what the inherited pipe holds proves the copy.
    bool isCopy = false;
    std::uint32_t pipeHandle = 0;
    std::uint32_t originalProcess = 0;
    std::uint32_t tokenPipe = 0;
    std::string token;
    std::string installFolder;
};

// Switches are matched whole and without regard to case; anything else is ignored.
UninstallArguments ParseUninstallArguments(const char* commandLine);

// The copy's command line: the quoted program, the user's switches and the hand-over.
std::string CopyCommandLine(const std::string& program, const UninstallArguments& arguments);
