#pragma once
// Runs the built setup program inside the test's Wine prefix.
#include <string>

// A host (Unix) path as Wine shows it: below drive Z:, with backslashes.
std::string HostPath(const std::string& unixPath);
// HostPath of the folder an environment variable names, with relative appended ("" when unset).
std::string HostPathFromEnvironment(const char* variable, const std::string& relative = "");

// The setup's Windows path (from FQ_BUILD_DIR, which Wine shows below drive Z:).
std::string SetupPath();
// A program in the build tree, by its path relative to the build directory.
std::string BuildTreePath(const std::string& relative);

struct ProcessResult {
    bool started = false;
    unsigned long exitCode = 0;
};

// Starts program with the exact command line `"program" arguments` in workDir,
// waits up to timeoutMs, and returns its exit status.
ProcessResult RunProgram(const std::string& program, const std::string& arguments, const std::string& workDir,
                         unsigned long timeoutMs = 120000);

// RunProgram for the setup itself.
ProcessResult RunSetup(const std::string& arguments, const std::string& workDir);
