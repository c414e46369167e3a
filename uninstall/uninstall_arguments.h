#pragma once
// The uninstaller's command line. The user's switches are "/silent" and
// "/removesettings"; the copy that does the work is also told, by the started
// original, where the installation is and which handles to report through.
#include <cstdint>
#include <string>

struct UninstallArguments {
    bool silent = false;
    bool removeSettings = false;
    // "/log=FILE", one word (quoted when FILE holds blanks): where the trace goes. The
    // original makes it a full path before it hands it to the copy.
    std::string logFile;
    // Set only for the working copy: "/handoff=<pipe>,<process>" (hexadecimal handle values)
    // and "/folder=" with the quoted installation folder as the last argument.
    bool isCopy = false;
    std::uint32_t pipeHandle = 0;
    std::uint32_t originalProcess = 0;
    std::string installFolder;
};

// Switches are matched whole and without regard to case; anything else is ignored.
UninstallArguments ParseUninstallArguments(const char* commandLine);

// The copy's command line: the quoted program, the user's switches and the hand-over.
std::string CopyCommandLine(const std::string& program, const UninstallArguments& arguments);
