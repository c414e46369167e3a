#include "uninstall/removal_rules.h"

#include <gtest/gtest.h>

#include "uninstall/uninstall_arguments.h"

namespace {
TEST(UninstallValues, OnlyWhatStillNamesUsIsGivenBack) {
    const RecordedValue jpegfile{ValuePlace::Machine, "jpg", true, true, "jpegfile"};
    const RecordedValue none{ValuePlace::Machine, "jpg", false, false, ""};
    const RecordedValue empty{ValuePlace::Machine, "jpg", true, true, ""};
    const RecordedValue ours{ValuePlace::Machine, "jpg", true, true, "Fotoquill.jpg"};
    const RecordedValue userDefault{ValuePlace::UserDefault, "jpg", true, true, "x"};
    const struct {
        const char* why;
        ValuePlace place;
        bool exists;
        const char* current;
        const RecordedValue* recorded;
        ValueAction action;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DecideValueAction(c.place, c.exists, c.current, c.recorded), c.action);
    }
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
    copy.installFolder = "C:\\Programme\\Foto quill\\";
    copy.logFile = "C:\\Deploy Logs\\fq.log";
    UninstallArguments read =
        ParseUninstallArguments(CopyCommandLine("C:\\T\\fqu1\\fq_uninstall.exe", copy).c_str());
    EXPECT_TRUE(read.isCopy);
    EXPECT_TRUE(read.silent);
    EXPECT_TRUE(read.removeSettings);
    EXPECT_EQ(read.pipeHandle, 0x1a4u);
    EXPECT_EQ(read.originalProcess, 0xffffffffu);
    EXPECT_EQ(read.installFolder, copy.installFolder);
    EXPECT_EQ(read.logFile, copy.logFile);

    // Half a hand-over is none: the program then acts as the original.
    for (const char* line :
         {"x /handoff=1a4 \"/folder=C:\\F\\\"", "x /handoff=1a4,zz \"/folder=C:\\F\\\"",
          "x /handoff=1a4,2", "x /handoff=123456789,1 /folder=C:\\F\\"}) {
        SCOPED_TRACE(line);
        UninstallArguments broken = ParseUninstallArguments(line);
        EXPECT_FALSE(broken.isCopy);
        EXPECT_TRUE(broken.installFolder.empty());
    }
}
}  // namespace
