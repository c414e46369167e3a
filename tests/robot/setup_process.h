#pragma once
// The setup started the way a person starts it: one process the robot then drives.
#include <windows.h>

#include <string>

class SetupProcess {
public:
    SetupProcess() = default;
    // Ends a setup that is still running, so a failed test never leaves a window behind.
    ~SetupProcess();
    SetupProcess(const SetupProcess&) = delete;
    SetupProcess& operator=(const SetupProcess&) = delete;

    // Starts `"program" arguments` in workDir; false when it did not start.
    bool Start(const std::string& program, const std::string& arguments,
               const std::string& workDir);
    DWORD id() const { return m_info.dwProcessId; }
    HANDLE handle() const { return m_info.hProcess; }
    bool Running() const;
    // True when the program ended within timeoutMs.
    bool WaitForExit(unsigned long timeoutMs) const;
    void Terminate();

private:
    PROCESS_INFORMATION m_info = {};
};
