// Unattended installs that cannot complete: what the log says, what the exit
// status says, and what is left on disk.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/process_windows.h"
#include "tests/support/setup_runner.h"

namespace {
// Forty-eight dashes and a CRLF close each log entry; EntryMessage and the viewer test both split
// or match on this exact text.
const std::string kSeparator = std::string(48, '-') + "\r\n";
// Message texts as Windows-1252 bytes.
const std::string kInvalidFolder = "Ung\xFCltiges Zielverzeichnis!";
const std::string kCannotCreate =
    "Kann Zielverzeichnis nicht erstellen!\r\n\r\nBitte \xFC"
    "berpr\xFC"
    "fen Sie Ihre Schreibrechte und System-Policies!\r\n\r\nVersuchen Sie das Zielverzeichnis zuerst h\xE4"
    "ndisch zu erstellen.";
const std::string kInstallFailed =
    "Fehler beim Installieren!\r\n\r\n\xDC"
    "berpr\xFC"
    "fen Sie bitte ob Fotoquill l\xE4uft, das Zielverzeichnis voll ist oder keine Schreibrechte vorhanden sind!";

// The part of an entry behind "<date> - <time>: ".
std::string EntryMessage(const std::string& log, int index = 0) {
    // Skips one separator for each index step, so index 1 starts right after the first entry's
    // separator. With an index greater than the number of entries, the result of the search is not
    // checked.
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = log.find(kSeparator, start) + kSeparator.size();
    std::size_t end = log.find(kSeparator, start);
    std::string entry = log.substr(start, end - start);
    // The time is written as hh:mm:ss, with no space after its colons, so the first ": " is the
    // one after the time. For "<date> - 12:34:56: X\r\n" plus the separator, the result is
    // "X\r\n".
    std::size_t colon = entry.find(": ");
    return colon == std::string::npos ? entry : entry.substr(colon + 2);
}

TEST(InstallFailures, RunningViewerBlocksWithExactlyOneEntryAndNothingWritten) {
    std::string work = FreshFolder("viewer");
    ViewerStandIn viewer;
    ASSERT_TRUE(viewer.open());
    ProcessResult run = RunSetup("/silent /folder=C:\\e2e\\viewer\\Ziel /desktop=1", work);
    // Exit status 1 stands for the running viewer, ahead of any folder check.
    EXPECT_EQ(run.exitCode, 1u);
    std::string log = ReadLog(work);
    EXPECT_EQ(CountLogEntries(log), 1);
    // Date and time, the first half of the message; the second half; the separator.
    std::size_t firstLineEnd = log.find("\r\n");
    ASSERT_NE(firstLineEnd, std::string::npos);
    // The message's first half is 25 bytes long because the umlaut takes a single byte in
    // Windows-1252.
    EXPECT_EQ(log.substr(firstLineEnd - 25, 25), "Warnung: Fotoquill l\xE4uft!");
    EXPECT_EQ(log.substr(firstLineEnd + 2),
              "Beenden Sie bitte Fotoquill bevor Sie mit der Installation fortsetzen!\r\n" + kSeparator);
    EXPECT_FALSE(FolderExists("C:\\e2e\\viewer\\Ziel"));
}

TEST(InstallFailures, EmptyFolderIsInvalidAndEntriesAreAppended) {
    std::string work = FreshFolder("empty");
    ASSERT_TRUE(WriteWholeFile(work + "\\Fotoquill_Install.log", "alter Eintrag\r\n"));
    // The empty value is followed by a space and then further options, and it still counts as
    // empty. The second run checks the same thing with nothing following.
    EXPECT_EQ(RunSetup("/silent /folder= /desktop=1", work).exitCode, 2u);
    EXPECT_EQ(RunSetup("/silent /folder=", work).exitCode, 2u);
    std::string log = ReadLog(work);
    ASSERT_EQ(log.rfind("alter Eintrag\r\n", 0), 0u);
    // The 15 bytes are "alter Eintrag\r\n", which the setup must leave in front of its new
    // entries.
    log = log.substr(15);
    EXPECT_EQ(CountLogEntries(log), 2);
    // The folder after ": " is empty here, so only the CRLF follows it.
    EXPECT_EQ(EntryMessage(log, 0), kInvalidFolder + ": \r\n");
    EXPECT_EQ(EntryMessage(log, 1), kInvalidFolder + ": \r\n");
    // The first line starts with the date and the time, hh:mm:ss.
    std::size_t dash = log.find(" - ");
    ASSERT_NE(dash, std::string::npos);
    std::string time = log.substr(dash + 3, 8);
    EXPECT_TRUE(time[2] == ':' && time[5] == ':') << time;
}

TEST(InstallFailures, FoldersThatCannotBeCreatedOrAreTooLong) {
    // The 220-character name is too long for the payload paths even though the folder itself could
    // be made.
    std::string longFolder = "C:\\e2e\\long\\" + std::string(220, 'x');
    struct Case {
        std::string option;
        std::string loggedFolder;
    } cases[] = {
        {"/folder=Q:\\Fotoquill", "Q:\\Fotoquill\\"},
        {"/folder=" + longFolder, longFolder + "\\"},
    };
    for (const Case& c : cases) {
        std::string work = FreshFolder("uncreatable");
        ProcessResult run = RunSetup("/silent " + c.option, work);
        EXPECT_EQ(run.exitCode, 2u) << c.option;
        std::string log = ReadLog(work);
        EXPECT_EQ(CountLogEntries(log), 1) << c.option;
        // The folder is logged with a trailing backslash added to whatever the option gave.
        EXPECT_EQ(EntryMessage(log), kCannotCreate + ": " + c.loggedFolder + "\r\n") << c.option;
    }
    EXPECT_FALSE(FolderExists("C:\\e2e\\long")) << "a folder too long for the payload is refused before it is made";
}

TEST(InstallFailures, OnePayloadFileThatCannotBeWrittenFailsTheInstallAndLeavesNothing) {
    std::string work = FreshFolder("payload");
    std::string folder = "C:\\e2e\\payload\\Fotoquill\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    // A folder in the place of a file: that file cannot be swapped in.
    CreateDirectoryA((folder + "fq_about.txt").c_str(), nullptr);

    ProcessResult run = RunSetup("/silent /folder=C:\\e2e\\payload\\Fotoquill", work);
    // Exit status 3 marks a failure during the payload, as distinct from the folder checks' status
    // 2.
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_EQ(MissingPayloadFiles(folder).size(), 33u);
    EXPECT_TRUE(FolderExists(folder + "fq_about.txt")) << "the blocking folder stands";
    EXPECT_FALSE(FolderExists(folder + "Plugins")) << "folders the install made are gone";
    EXPECT_TRUE(ScratchFilesBelow(folder).empty());
    std::string log = ReadLog(work);
    EXPECT_EQ(CountLogEntries(log), 1);
    // In this entry the folder comes before the message, unlike the folder errors, where it
    // follows.
    EXPECT_EQ(EntryMessage(log), folder + ": " + kInstallFailed + "\r\n");
    // Nothing after the payload ran: no settings file, no record.
    EXPECT_FALSE(FileExists(folder + "fqshow32.ini"));
    EXPECT_FALSE(FileExists(folder + "fq_uninstall.dat"));
}

TEST(InstallFailures, LogIsWindows1252WithCrLfOnly) {
    std::string work = FreshFolder("encoding");
    RunSetup("/silent /folder=", work);
    std::string log = ReadLog(work);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.find('\xFC'), std::string::npos);
    // The sequence C3 BC is the UTF-8 form of the same letter that 0xFC encodes as a single byte.
    EXPECT_EQ(log.find("\xC3\xBC"), std::string::npos) << "UTF-8 in the log";
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == '\n') {
            // The i > 0 test keeps a line feed at the start of the log from reading before the
            // buffer.
            EXPECT_TRUE(i > 0 && log[i - 1] == '\r') << "bare line feed at " << i;
        }
    }
}
}  // namespace
