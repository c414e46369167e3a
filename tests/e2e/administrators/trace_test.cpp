// /log=FILE: a time-stamped trace of the whole run beside the failure log, whose content
// does not change. Checked for the lines that matter on a good install, a failed one
// (status 3), a refused one (status 1), with a long path, with a path that cannot be
// written, and for the uninstaller's original and copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/administrators/admin_test.h"
#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
int CountLines(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every line starts with "YYYY-MM-DD HH:MM:SS.mmm " and ends in CR LF.
void ExpectTimeStampedLines(const std::string& trace) {
    ASSERT_FALSE(trace.empty()) << "no trace";
    std::size_t start = 0;
    while (start < trace.size()) {
        std::size_t end = trace.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        std::string line = trace.substr(start, end - start);
        ASSERT_GE(line.size(), 24u) << line;
        EXPECT_TRUE(line[4] == '-' && line[7] == '-' && line[10] == ' ' && line[13] == ':' &&
                    line[19] == '.' && line[23] == ' ')
            << line;
        start = end + 2;
    }
}

void ExpectContains(const std::string& trace, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
        EXPECT_NE(trace.find(part), std::string::npos) << "missing: " << part;
}

class Trace : public testing::Test {
  protected:
    void SetUp() override {
        m_work = FreshWorkFolder("trace_work");
        m_trace = m_work + "\\setup trace.log";
    }
    std::string m_work;
    std::string m_trace;
};

TEST_F(Trace, GoodInstallNamesEveryDecisionFileValueLinkAndTheStatus) {
    std::string folder = FreshFolder("trace_good") + "\\Fotoquill";
    // The value follows the options' rules: quoted, and %VAR% expanded.
    SetEnvironmentVariableA("FQ_TRACE_DIR", m_work.c_str());
    ProcessResult run =
        RunSetup("/silent \"/folder=" + folder +
                     "\" /desktop=1 /assoc=1 /log=\"%FQ_TRACE_DIR%\\setup trace.log\"",
                 m_work);
    ASSERT_EQ(run.exitCode, 0u);
    std::string trace = ReadWholeFile(m_trace);
    ASSERT_NO_FATAL_FAILURE(ExpectTimeStampedLines(trace));
    ExpectContains(
        trace,
        {"Befehlszeile: \"", "/assoc=1", "Windows 6.1, Plattform 2",
         "Unbeaufsichtigte Installation", "Desktop 1",
         "Entscheidung: Zielordner " + folder + "\\\r\n",
         "Entscheidung: 52 Dateitypen zuordnen: ANI, ", "Entscheidung: Einstellungen im Zielordner",
         "Datei " + folder + "\\fqshow32.exe: ",
         "Registrierung HKLM\\SOFTWARE\\Classes\\.jpg : \"\" = \"Fotoquill.jpg\" (vorher ",
         "Registrierung HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
         "Fotoquill : \"DisplayVersion\" = \"4.42\" (vorher (keiner)): 0",
         "Verkn\xFCpfung ", "\\Desktop\\Fotoquill.lnk -> " + folder, "[Language] DLL=DEUTSCH.DLL",
         "[Toolbar] Skin=", "Deinstallationsdaten: geschrieben", "Ende: Status 0\r\n"});
    EXPECT_EQ(CountLines(trace, " Bytes, geschrieben\r\n"), 33);
    EXPECT_EQ(ReadLog(m_work), "") << "a good install leaves the failure log empty";
}

TEST_F(Trace, FailedAndRefusedInstallsTraceWhyBesideTheUnchangedFailureLog) {
    // Status 3: a folder where a payload file belongs.
    std::string folder = FreshFolder("trace_failed") + "\\Fotoquill";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\fq_about.txt").c_str(), nullptr);
    std::string arguments = "/silent \"/folder=" + folder + "\"";
    std::string plainWork = FreshWorkFolder("trace_plain");
    ASSERT_EQ(RunSetup(arguments, plainWork).exitCode, 3u);
    ASSERT_EQ(RunSetup(arguments + " /log=\"" + m_trace + "\"", m_work).exitCode, 3u);
    std::string trace = ReadWholeFile(m_trace);
    ExpectContains(trace, {"Datei " + folder + "\\fq_about.txt: fehlt", "32 von 33 Dateien",
                           "Ende: Status 3\r\n"});
    // The failure log holds what it holds without /log= (its time stamps aside).
    std::string log = ReadLog(m_work);
    std::string plain = ReadLog(plainWork);
    EXPECT_EQ(CountLogEntries(log), CountLogEntries(plain));
    EXPECT_EQ(log.substr(log.find(": ")), plain.substr(plain.find(": ")));

    // Status 1: a viewer window is open; the trace says so and nothing was written.
    std::string refused = m_work + "\\refused.log";
    DeleteFileA((m_work + "\\Fotoquill_Install.log").c_str());
    ViewerStandIn viewer;
    ASSERT_TRUE(viewer.open());
    ASSERT_EQ(RunSetup("/silent /log=" + refused, m_work).exitCode, 1u);
    ExpectContains(ReadWholeFile(refused),
                   {"Ein Fenster von Fotoquill ist offen", "Ende: Status 1\r\n"});
    EXPECT_EQ(ReadWholeFile(refused).find("Datei "), std::string::npos);
    EXPECT_EQ(CountLogEntries(ReadLog(m_work)), 1);
}

TEST_F(Trace, LongPathFitsAndAnUnwritableOneCostsOneFailureEntry) {
    // A deployment tool's log path of about 170 characters, beside the other options.
    std::string deep = FreshFolder("trace_long_" + std::string(60, 'd'));
    deep += "\\" + std::string(60, 'e');
    CreateDirectoryA(deep.c_str(), nullptr);
    std::string longPath = deep + "\\" + std::string(170 - deep.size() - 5, 'f') + ".log";
    ASSERT_EQ(longPath.size(), 170u);
    std::string folder = FreshFolder("trace_long") + "\\Program Files\\Fotoquill";
    ASSERT_EQ(
        RunSetup("/silent /folder=\"" + folder + "\" /log=\"" + longPath + "\"", m_work).exitCode,
        0u);
    EXPECT_NE(ReadWholeFile(longPath).find("Ende: Status 0"), std::string::npos);

    // A file that cannot be written does not stop the install.
    ASSERT_EQ(
        RunSetup("/silent /folder=\"" + folder + "\" /log=Q:\\nowhere\\trace.log", m_work).exitCode,
        0u);
    std::string log = ReadLog(m_work);
    EXPECT_EQ(CountLogEntries(log), 1);
    EXPECT_NE(log.find("Warnung: Die Protokolldatei (/log=) kann nicht geschrieben werden: "
                       "Q:\\nowhere\\trace.log"),
              std::string::npos)
        << log;
}

TEST_F(Trace, UninstallerOriginalAndCopyWriteOneTraceNamedRelativeToItsFolder) {
    std::string folder = FreshFolder("trace_uninstall") + "\\Fotoquill\\";
    ASSERT_EQ(RunSetup("/silent \"/folder=" + folder + "\" /assoc=1", "C:\\e2e").exitCode, 0u);
    // Relative to the current folder of the original, not of the copy in the temporary folder.
    ProcessResult run =
        RunProgram(folder + "fq_uninstall.exe", "/silent \"/log=uninstall trace.log\"", m_work);
    WaitForUninstallers();
    ASSERT_EQ(run.exitCode, 0u);
    std::string trace = ReadWholeFile(m_work + "\\uninstall trace.log");
    ASSERT_NO_FATAL_FAILURE(ExpectTimeStampedLines(trace));
    ExpectContains(trace, {"(Original)", "(Arbeitskopie)", "Datei gel\xF6scht: " + folder,
                           "Registrierung HKLM\\SOFTWARE\\Classes\\Fotoquill", "Ende: Status 0\r\n",
                           "Arbeitskopie Ende: Status 0\r\n"});
    EXPECT_FALSE(FileExists(folder + "fqshow32.exe"));
}
}  // namespace
