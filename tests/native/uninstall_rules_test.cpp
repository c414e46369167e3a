#include "uninstall/removal_rules.h"

#include <gtest/gtest.h>

#include "uninstall/uninstall_arguments.h"

namespace {
TEST(UninstallValues, OnlyWhatStillNamesUsIsGivenBack) {
    const RecordedValue jpegfile{ValuePlace::Machine, "jpg", true, true, "jpegfile", ""};
    const RecordedValue none{ValuePlace::Machine, "jpg", false, false, "", ""};
    const RecordedValue empty{ValuePlace::Machine, "jpg", true, true, "", ""};
    const RecordedValue ours{ValuePlace::Machine, "jpg", true, true, "Fotoquill.jpg", ""};
    const RecordedValue userDefault{ValuePlace::UserDefault, "jpg", true, true, "x", ""};
    const struct {
        const char* why;
        ValuePlace place;
        bool exists;
        const char* current;
        const RecordedValue* recorded;
        ValueAction action;
        bool previousClassExists = true;
    } cases[] = {
        {"ours, previous recorded", ValuePlace::Machine, true, "Fotoquill.jpg", &jpegfile,
         ValueAction::Restore},
        {"ours in other case", ValuePlace::UserProgId, true, "FOTOQUILL.JPG", &jpegfile,
         ValueAction::Restore},
        {"ours, none stood there", ValuePlace::Machine, true, "Fotoquill.jpg", &none,
         ValueAction::Delete},
        {"empty previous is never written", ValuePlace::Machine, true, "Fotoquill.jpg", &empty,
         ValueAction::Delete},
        {"previous naming us counts as none", ValuePlace::Machine, true, "Fotoquill.jpg", &ours,
         ValueAction::Delete},
        {"taken over since", ValuePlace::Machine, true, "IrfanView.jpg", &jpegfile,
         ValueAction::Leave},
        {"gone already", ValuePlace::Machine, false, "", &jpegfile, ValueAction::Leave},
        {"no record: ours deleted", ValuePlace::Machine, true, "Fotoquill.jpg", nullptr,
         ValueAction::Delete},
        {"no record: foreign kept", ValuePlace::UserProgId, true, "jpegfile", nullptr,
         ValueAction::Leave},
        {"XP default with record", ValuePlace::UserDefault, true, "", &userDefault,
         ValueAction::Restore},
        {"XP default changed since", ValuePlace::UserDefault, true, "y", &userDefault,
         ValueAction::Leave},
        {"XP default without record", ValuePlace::UserDefault, true, "", nullptr,
         ValueAction::Leave},
        {"user choice has no value", ValuePlace::UserChoice, true, "Fotoquill.jpg", nullptr,
         ValueAction::Leave},
        {"previous class gone: deleted", ValuePlace::Machine, true, "Fotoquill.jpg", &jpegfile,
         ValueAction::Delete, false},
        {"previous class gone, per user", ValuePlace::UserProgId, true, "Fotoquill.jpg", &jpegfile,
         ValueAction::Delete, false},
        {"XP default whose class is gone", ValuePlace::UserDefault, true, "", &userDefault,
         ValueAction::Delete, false},
        {"taken over, previous class gone", ValuePlace::Machine, true, "IrfanView.jpg", &jpegfile,
         ValueAction::Leave, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(
            DecideValueAction(c.place, c.exists, c.current, c.recorded, c.previousClassExists),
            c.action);
    }
}

TEST(UninstallUsers, UserChoicesOfOursAndTheUsersARecordNames) {
    for (const char* ours :
         {"Fotoquill.jpg", "Applications\\fqshow32.exe", "applications\\FQSHOW32.EXE"})
        EXPECT_TRUE(IsOurUserChoice(ours)) << ours;
    for (const char* foreign :
         {"jpegfile", "Applications\\fqshow32.exe2", "Applications\\other.exe", "fqshow32.exe", ""})
        EXPECT_FALSE(IsOurUserChoice(foreign)) << foreign;

    const std::string eva = "S-1-5-21-1-2-3-1001";
    const std::string max = "S-1-5-21-1-2-3-1002";
    InstallRecord record;
    // The last release's entry (no SID) came first and holds what stood before.
    record.values.push_back({ValuePlace::UserProgId, "jpg", true, true, "jpegfile", ""});
    record.values.push_back({ValuePlace::UserProgId, "jpg", true, false, "", eva});
    record.values.push_back({ValuePlace::UserProgId, "png", true, true, "pngfile", max});
    record.values.push_back({ValuePlace::Machine, "gif", true, true, "giffile", ""});
    record.noOpenWith.push_back({"AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", true, false, ""});
    InstallRecord tied = WithRunningUser(record, eva);
    ASSERT_EQ(tied.values.size(), 3u);
    EXPECT_EQ(tied.values[0].userSid, eva);
    EXPECT_EQ(tied.values[0].previous, "jpegfile");
    EXPECT_EQ(tied.values[1].userSid, max);
    EXPECT_EQ(tied.values[2].userSid, "") << "the machine's place belongs to no user";
    EXPECT_EQ(tied.noOpenWith[0].userSid, eva);
    EXPECT_EQ(RecordedUsers(tied), (std::vector<std::string>{eva, max}));

    // Windows 95 to Me know no SID: the running user's hive, as before.
    EXPECT_EQ(RecordedUsers(WithRunningUser(record, "")), (std::vector<std::string>{"", eva, max}));
    EXPECT_EQ(RecordedUsers(InstallRecord{}), (std::vector<std::string>{""}));
}

TEST(UninstallFolders, ShellFoldersRootsAndTheirParentsStay) {
    const std::vector<std::string> shell = {"C:\\Program Files\\", "C:\\users\\eva\\Desktop\\",
                                            "C:\\windows\\"};
    EXPECT_TRUE(IsProtectedFolder("C:\\", shell));
    EXPECT_TRUE(IsProtectedFolder("\\\\nas\\share\\", shell));
    EXPECT_TRUE(IsProtectedFolder("c:\\program files", shell));
    EXPECT_TRUE(IsProtectedFolder("C:\\users\\", shell));  // holds a shell folder
    EXPECT_TRUE(IsProtectedFolder("C:\\Users\\Eva\\Desktop\\", shell));
    EXPECT_FALSE(IsProtectedFolder("C:\\Program Files\\Fotoquill\\", shell));
    EXPECT_FALSE(IsProtectedFolder("C:\\users\\eva\\Desktop\\Fotoquill\\", shell));
    EXPECT_EQ(DeepestFirst({"C:\\a\\", "C:\\a\\b\\c\\", "D:\\x\\", "C:\\a\\b\\"}),
              (std::vector<std::string>{"C:\\a\\b\\c\\", "C:\\a\\b\\", "C:\\a\\", "D:\\x\\"}));
}

TEST(UninstallArguments, SwitchesAndTheCopysHandOver) {
    UninstallArguments plain = ParseUninstallArguments("\"C:\\P F\\fq_uninstall.exe\" /SILENT");
    EXPECT_TRUE(plain.silent);
    EXPECT_FALSE(plain.removeSettings);
    EXPECT_FALSE(plain.isCopy);
    // A switch inside the program's own path or glued to another word does not count.
    UninstallArguments path =
        ParseUninstallArguments("\"C:\\x /silent\\fq_uninstall.exe\" /silentx");
    EXPECT_FALSE(path.silent);
    // The trace file is one word; quotes keep its blanks, in either place.
    EXPECT_EQ(ParseUninstallArguments("x /LOG=\"C:\\a b\\u.log\" /silent").logFile,
              "C:\\a b\\u.log");
    EXPECT_EQ(ParseUninstallArguments("x \"/log=C:\\a b\\u.log\"").logFile, "C:\\a b\\u.log");
    EXPECT_EQ(ParseUninstallArguments("x /log= /logx=C:\\u.log").logFile, "");

    UninstallArguments copy;
    copy.silent = true;
    copy.removeSettings = true;
    copy.pipeHandle = 0x1a4;
    copy.originalProcess = 0xffffffff;
    copy.tokenPipe = 0x2c;
    copy.token = "0123456789abcdef0123456789ABCDEF";
    copy.installFolder = "C:\\Programme\\Foto quill\\";
    copy.logFile = "C:\\Deploy Logs\\fq.log";
    UninstallArguments read =
        ParseUninstallArguments(CopyCommandLine("C:\\T\\fqu1\\fq_uninstall.exe", copy).c_str());
    EXPECT_TRUE(read.isCopy);
    EXPECT_TRUE(read.silent);
    EXPECT_TRUE(read.removeSettings);
    EXPECT_EQ(read.pipeHandle, 0x1a4u);
    EXPECT_EQ(read.originalProcess, 0xffffffffu);
    EXPECT_EQ(read.tokenPipe, 0x2cu);
    EXPECT_EQ(read.token, copy.token);
    EXPECT_EQ(read.installFolder, copy.installFolder);
    EXPECT_EQ(read.logFile, copy.logFile);

    // Half a hand-over is none: the program then acts as the original.
    const std::string token = " /token=0123456789abcdef0123456789abcdef";
    for (const std::string& line : std::vector<std::string>{
             "x /handoff=1a4,2 \"/folder=C:\\F\\\"" + token,
             "x /handoff=1a4,zz,3 \"/folder=C:\\F\\\"" + token, "x /handoff=1a4,2,3" + token,
             "x /handoff=123456789,1,3 /folder=C:\\F\\" + token,
             "x /handoff=1a4,2,3 /folder=C:\\F\\",
             "x /handoff=1a4,2,3 /folder=C:\\F\\ /token=0123456789abcdef0123456789abcde",
             "x /handoff=1a4,2,3 /folder=C:\\F\\ /token=0123456789abcdef0123456789abcdeg"}) {
        SCOPED_TRACE(line);
        UninstallArguments broken = ParseUninstallArguments(line.c_str());
        EXPECT_FALSE(broken.isCopy);
        EXPECT_TRUE(broken.installFolder.empty());
        EXPECT_TRUE(broken.token.empty());
    }
}
}  // namespace
