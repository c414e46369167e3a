// What the package manager does with our manifest, simulated (it does not run here):
// it runs the setup with exactly the manifest's switches and its tokens replaced, from
// the system folder, finds the entry the manifest names, maps each status to its
// response, and removes the package with the entry's QuietUninstallString.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "common/install_lock.h"
#include "tests/e2e/administrators/key_denial.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
// The installer manifest as far as the package manager reads it for an install. Our
// generated file keeps one field per line, so "Key: value" lines are all there is to read.
struct InstallerManifest {
    std::map<std::string, std::string> switches;     // InstallerSwitches
    std::map<unsigned long, std::string> responses;  // ExpectedReturnCodes
    std::map<std::string, std::string> entry;        // the one AppsAndFeaturesEntries item
};

std::string Unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

InstallerManifest ReadInstallerManifest() {
    InstallerManifest manifest;
    std::istringstream lines(ReadWholeFile(
        HostPathFromEnvironment("FQ_BUILD_DIR", "deploy\\Fotoquill.Fotoquill.installer.yaml")));
    std::string section;
    unsigned long code = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t colon = line.find(": ");
        std::size_t indent = line.find_first_not_of(" -");
        if (indent == 0) {
            section = line.substr(0, line.find(':'));
            continue;
        }
        if (colon == std::string::npos) continue;
        std::string key = line.substr(indent, colon - indent);
        std::string value = line.substr(colon + 2);
        if (section == "InstallerSwitches") manifest.switches[key] = value;
        if (section == "ExpectedReturnCodes" && key == "InstallerReturnCode")
            code = std::stoul(value);
        if (section == "ExpectedReturnCodes" && key == "ReturnResponse")
            manifest.responses[code] = value;
        if (section == "AppsAndFeaturesEntries") manifest.entry[key] = Unquoted(value);
    }
    return manifest;
}

std::string Replaced(std::string text, const std::string& token, const std::string& value) {
    std::size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

std::string SystemFolder() {
    char folder[MAX_PATH];
    GetSystemDirectoryA(folder, sizeof folder);
    return folder;
}

std::string EntryValue(const std::string& productCode, const char* name) {
    std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + productCode;
    char value[1024] = "";
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return "";
    return value;
}

class Deployment : public testing::Test {
  protected:
    void SetUp() override {
        m_manifest = ReadInstallerManifest();
        ASSERT_FALSE(m_manifest.switches.empty()) << "no manifest in the build tree";
        m_folder = FreshFolder("deploy") + "\\Program Files\\Fotoquill";
        m_log = FreshFolder("deploy_logs") + "\\fotoquill-install.log";
    }

    // The command line the package manager builds for a silent install to m_folder.
    std::string Arguments() {
        return m_manifest.switches["Silent"] + " " +
               Replaced(m_manifest.switches["InstallLocation"], "<INSTALLPATH>", m_folder) + " " +
               Replaced(m_manifest.switches["Log"], "<LOGPATH>", m_log);
    }

    unsigned long Install() {
        ProcessResult run = RunSetup(Arguments(), SystemFolder());
        EXPECT_TRUE(run.started);
        return run.exitCode;
    }

    // A status the setup gave must be one the manifest maps, to the response meant for it.
    void ExpectMapped(unsigned long status, const char* response) {
        ASSERT_EQ(m_manifest.responses.count(status), 1u) << "status " << status;
        EXPECT_EQ(m_manifest.responses[status], response) << "status " << status;
    }

    InstallerManifest m_manifest;
    std::string m_folder;
    std::string m_log;
};

TEST_F(Deployment, InstallFindTheEntryAndRemoveQuietly) {
    ASSERT_EQ(Install(), 0u);
    EXPECT_TRUE(MissingPayloadFiles(m_folder + "\\").empty());
    // The log the manifest's switch asked for names every installed file.
    std::string log = ReadWholeFile(m_log);
    for (const std::string& file : PayloadRelativePaths())
        EXPECT_NE(log.find(m_folder + "\\" + file + ": "), std::string::npos) << file;

    // The entry the package manager looks for after the install.
    const std::string productCode = m_manifest.entry["ProductCode"];
    ASSERT_FALSE(productCode.empty());
    for (const char* name : {"DisplayName", "Publisher", "DisplayVersion"})
        EXPECT_EQ(EntryValue(productCode, name), m_manifest.entry[name]) << name;

    std::string quiet = EntryValue(productCode, "QuietUninstallString");
    ASSERT_FALSE(quiet.empty());
    // The package manager runs the string as it stands: the quoted program, then its switches.
    std::size_t end = quiet.find('"', 1);
    ASSERT_TRUE(quiet[0] == '"' && end != std::string::npos) << quiet;
    std::string program = quiet.substr(1, end - 1);
    std::string arguments = quiet.substr(end + 1);
    EXPECT_EQ(
        RunProgram(program, arguments.substr(arguments.find_first_not_of(' ')), SystemFolder())
            .exitCode,
        0u);
    WaitForUninstallers();
    EXPECT_EQ(EntryValue(productCode, "DisplayName"), "");
    // Only the settings file stays: the quiet uninstall does not ask to remove it.
    EXPECT_EQ(MissingPayloadFiles(m_folder + "\\").size(), PayloadRelativePaths().size());
    EXPECT_TRUE(FileExists(m_folder + "\\fqshow32.ini"));
}

TEST_F(Deployment, EveryInducedStatusIsMappedToItsResponse) {
    {
        ViewerStandIn viewer;
        ASSERT_TRUE(viewer.open());
        unsigned long status = Install();
        EXPECT_EQ(status, 1u);
        ExpectMapped(status, "packageInUseByApplication");
    }
    {
        InstallLock lock;
        ASSERT_TRUE(lock.Acquire());
        unsigned long status = Install();
        EXPECT_EQ(status, 4u);
        ExpectMapped(status, "installInProgress");
    }
    {
        KeyDenial denial("SOFTWARE\\Classes");
        ASSERT_TRUE(denial.applied());
        unsigned long status = Install();
        EXPECT_EQ(status, 6u);
        ExpectMapped(status, "blockedByPolicy");
    }
    {
        // A location on a drive that does not exist.
        m_folder = "Q:\\Fotoquill";
        unsigned long status = Install();
        EXPECT_EQ(status, 2u);
        ExpectMapped(status, "invalidParameter");
    }
    {
        // A payload file held open without sharing, as a program using it would.
        m_folder = FreshFolder("deploy_busy") + "\\Fotoquill";
        ASSERT_EQ(Install(), 0u);
        HANDLE held = CreateFileA((m_folder + "\\fq_about.txt").c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        unsigned long status = Install();
        CloseHandle(held);
        EXPECT_EQ(status, 3u);
        ExpectMapped(status, "fileInUse");
    }
}
}  // namespace
