#pragma once
// An earlier installation that the user has made their own, the bytes a complete
// install over it leaves, and setups started without waiting for them.
#include <windows.h>

#include <string>
#include <vector>

struct EarlierInstallation {
    std::string work;       // start directory of every run: the log lands here
    std::string folder;     // installation folder, final backslash
    std::string arguments;  // the unattended command line of every run
    std::vector<std::string> settingsFiles;   // every settings file the install writes
    std::vector<std::string> settingsBefore;  // their bytes as the user left them
    std::vector<std::string> settingsAfter;   // their bytes after a complete install over them
};

// Installs into C:\e2e\<name> with extraArguments, gives it the user's settings (skin
// "Tavrin_16.png" at size 16, an own section, the viewer in English), and records what
// a complete run over that leaves. The installation is left in the user's state.
EarlierInstallation PrepareEarlierInstallation(const std::string& name, const std::string& extraArguments = "");
// Back to the user's state after a run: settings as the user left them, no log.
void RestoreUserState(const EarlierInstallation& earlier);

// The reference bytes of every payload file, from a clean install made once.
const std::vector<std::string>& ReferencePayload();
// Payload files that are missing or differ from the reference (torn, emptied or mixed).
std::vector<std::string> DamagedPayloadFiles(const std::string& folder);
// Settings files whose bytes are neither the user's nor the complete install's.
std::vector<std::string> TornSettingsFiles(const EarlierInstallation& earlier);

// A running setup, ended hard (TerminateProcess) by its owner or waited for.
class StartedSetup {
public:
    StartedSetup(const std::string& arguments, const std::string& workDir);
    ~StartedSetup();
    StartedSetup(const StartedSetup&) = delete;
    StartedSetup& operator=(const StartedSetup&) = delete;
    bool Started() const { return m_process != nullptr; }
    bool Running() const;
    void Kill();
    // Exit status once it ended (waits up to two minutes), 99 when it had to be killed.
    unsigned long Wait();

private:
    HANDLE m_process = nullptr;
};

// Microseconds on a steady clock, for aiming kills.
double NowMicroseconds();
void SpinUntil(double microseconds);
