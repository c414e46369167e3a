#include "common/file_swap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/swap_journal.h"

namespace {
// Files are path -> bytes; folders a set. A file in use can be renamed but not deleted
// (a loaded DLL on the NT line); a locked one can neither. After `movesLeft` changes
// the program "dies": every later change fails and nothing more happens.
class FakeFiles : public SwapFileSystem {
  public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::set<std::string> inUse;
    std::set<std::string> locked;
    std::set<std::string> unmovable;   // held with delete sharing only
    std::set<std::string> unwritable;  // a full disk when staging this one
    std::set<std::string> atRestart;
    bool journalWritable = true;
    int changesLeft = -1;  // -1: never dies

    bool Exists(const std::string& path) override {
        return files.count(path) != 0 || folders.count(path) != 0;
    }
    bool IsFolder(const std::string& path) override { return folders.count(path) != 0; }
    bool Move(const std::string& from, const std::string& to) override {
        if (!Alive() || locked.count(from) || unmovable.count(from) || Exists(to)) return false;
        if (folders.count(from)) {
            folders.erase(from);
            folders.insert(to);
            return true;
        }
        auto found = files.find(from);
        if (found == files.end()) return false;
        files[to] = found->second;
        files.erase(from);
        if (inUse.erase(from)) inUse.insert(to);
        return true;
    }
    bool Delete(const std::string& path) override {
        if (!Alive() || locked.count(path) || inUse.count(path)) return false;
        return files.erase(path) != 0;
    }
    bool DeleteAtRestart(const std::string& path) override {
        atRestart.insert(path);
        return true;
    }
    void RemoveFolderIfEmpty(const std::string& path) override {
        if (!Alive()) return;
        for (const auto& file : files)
            if (file.first.compare(0, path.size(), path) == 0) return;
        for (const std::string& folder : folders)
            if (folder != path && folder.compare(0, path.size(), path) == 0) return;
        folders.erase(path);
    }
    bool WriteWhole(const std::string& path, const std::string& text) override {
        if (!journalWritable || !Alive()) return false;
        files[path] = text;
        return true;
    }
    // What the installer does between the journal and the swap.
    bool CreateFolder(const std::string& path) {
        if (!Alive()) return false;
        folders.insert(path);
        return true;
    }
    bool Stage(const std::string& path, const std::string& bytes) {
        if (!Alive() || Exists(path) || unwritable.count(path)) return false;
        files[path] = bytes;
        return true;
    }

  private:
    bool Alive() {
        if (changesLeft == 0) return false;
        if (changesLeft > 0) --changesLeft;
        return true;
    }
};

const std::string kFolder = "C:\\P\\Fq\\";

// Three files: two replace earlier ones, one is new in a folder this install created.
struct Install {
    FakeFiles fs;
    SwapPlan plan;
    std::map<std::string, std::string> staged;
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
};

Install Prepared() {
    Install install;
    install.fs.folders = {"C:\\", "C:\\P\\", kFolder};
    install.plan.folder = kFolder;
    install.plan.createdFolders = {kFolder + "Plugins\\"};
    struct File {
        const char* name;
        const char* old;
    };
    const File files[] = {{"a.exe", "old a"}, {"b.txt", "old b"}, {"Plugins\\c.dll", nullptr}};
    int step = 1;
    for (const File& file : files) {
        SwapEntry entry;
        std::string target = kFolder + file.name;
        std::string home = target.substr(0, target.rfind('\\') + 1);
        entry.target = target;
        entry.staged = home + "~fq_0000002A_0" + std::to_string(step) + ".new";
        entry.backup = home + "~fq_0000002A_0" + std::to_string(step) + ".old";
        entry.replaces = file.old != nullptr;
        ++step;
        if (file.old != nullptr) {
            install.fs.files[target] = file.old;
            install.before[target] = file.old;
        }
        install.staged[entry.staged] = std::string("new ") + file.name;
        install.after[target] = std::string("new ") + file.name;
        install.plan.entries.push_back(entry);
    }
    return install;
}

// Journal, created folder, staged files, swap, commit: false where the install failed.
bool RunInstall(Install& install) {
    if (!OpenSwapJournal(install.plan, install.fs)) return false;
    bool staged = install.fs.CreateFolder(kFolder + "Plugins\\");
    for (const auto& file : install.staged)
        staged = staged && install.fs.Stage(file.first, file.second);
    if (!staged) {
        AbandonSwap(install.plan, install.fs);
        return false;
    }
    if (!SwapIn(install.plan, install.fs)) return false;
    Commit(install.plan, install.fs);
    return true;
}

// The files below the folder, the journal and leftovers included.
std::map<std::string, std::string> FilesBelowFolder(const FakeFiles& fs) {
    std::map<std::string, std::string> below;
    for (const auto& file : fs.files)
        if (file.first.compare(0, kFolder.size(), kFolder) == 0) below.insert(file);
    return below;
}

// What a later run does: the journal, if any, decides between undo and commit.
void Recover(FakeFiles& fs) {
    fs.changesLeft = -1;
    auto journal = fs.files.find(kFolder + "~fq_journal.dat");
    if (journal == fs.files.end()) return;
    SwapPlan plan;
    SwapState state = SwapState::Open;
    ASSERT_TRUE(ParseSwapJournal(journal->second, kFolder, &plan, &state));
    FinishInterruptedSwap(plan, state, fs);
}

TEST(FileSwap, SwapAndCommitLeaveOnlyTheNewFiles) {
    Install install = Prepared();
    ASSERT_TRUE(RunInstall(install));
    EXPECT_EQ(FilesBelowFolder(install.fs), install.after);
    EXPECT_TRUE(install.fs.atRestart.empty());
}

TEST(FileSwap, AFailedSwapPutsEveryFileBackAndRemovesTheCreatedFolder) {
    struct Case {
        const char* name;
        void (*fault)(Install&);
    };
    const Case cases[] = {
        {"target held without sharing", [](Install& i) { i.fs.locked.insert(kFolder + "b.txt"); }},
        {"last target is a folder",
         [](Install& i) {
             i.fs.folders.insert(kFolder + "Plugins\\c.dll");
             i.plan.entries.back().replaces = true;
         }},
        {"staged file cannot be moved in",
         [](Install& i) { i.fs.unmovable.insert(i.plan.entries[2].staged); }},
        {"staging fails on a full disk",
         [](Install& i) { i.fs.unwritable.insert(i.plan.entries[1].staged); }},
        {"journal cannot be written", [](Install& i) { i.fs.journalWritable = false; }},
    };
    for (const Case& c : cases) {
        Install install = Prepared();
        c.fault(install);
        bool blockedByFolder = install.fs.folders.count(kFolder + "Plugins\\c.dll") != 0;
        EXPECT_FALSE(RunInstall(install)) << c.name;
        install.fs.locked.clear();
        EXPECT_EQ(FilesBelowFolder(install.fs), install.before) << c.name;
        // The folder this install created goes, unless something of another's stands in it.
        EXPECT_EQ(install.fs.folders.count(kFolder + "Plugins\\") != 0, blockedByFolder) << c.name;
        EXPECT_TRUE(install.fs.folders.count(kFolder)) << c.name;
    }
}

TEST(FileSwap, ABackupInUseIsSwappedAndWaitsForTheRestart) {
    Install install = Prepared();
    install.fs.inUse.insert(kFolder + "b.txt");
    ASSERT_TRUE(OpenSwapJournal(install.plan, install.fs));
    install.fs.CreateFolder(kFolder + "Plugins\\");
    for (const auto& file : install.staged) install.fs.Stage(file.first, file.second);
    ASSERT_TRUE(SwapIn(install.plan, install.fs));
    EXPECT_EQ(Commit(install.plan, install.fs), CommitResult::AtRestart);
    std::set<std::string> expected = {install.plan.entries[1].backup};
    EXPECT_EQ(install.fs.atRestart, expected);
    std::map<std::string, std::string> left = install.after;
    left[install.plan.entries[1].backup] = "old b";
    EXPECT_EQ(FilesBelowFolder(install.fs), left);
}

TEST(FileSwap, UndoingASwapInUseRenamesTheNewFileAside) {
    // A new file that a program has loaded meanwhile can only be renamed.
    Install install = Prepared();
    ASSERT_TRUE(OpenSwapJournal(install.plan, install.fs));
    install.fs.CreateFolder(kFolder + "Plugins\\");
    for (const auto& file : install.staged) install.fs.Stage(file.first, file.second);
    ASSERT_TRUE(SwapIn(install.plan, install.fs));
    install.fs.inUse.insert(kFolder + "a.exe");
    ASSERT_TRUE(RollBack(install.plan, install.fs));
    std::map<std::string, std::string> left = install.before;
    left[install.plan.entries[0].staged] = "new a.exe";
    EXPECT_EQ(FilesBelowFolder(install.fs), left);
    EXPECT_EQ(install.fs.atRestart.count(install.plan.entries[0].staged), 1u);
}

// A kill after every possible number of changes, also in the middle of an undo: the next
// run leaves exactly the old or exactly the new files, nothing else.
TEST(FileSwap, AKillAtAnyMomentIsPutRightByTheNextRun) {
    int oldSeen = 0;
    int newSeen = 0;
    for (bool failing : {false, true}) {
        for (int changes = 0; changes < 20; ++changes) {
            Install install = Prepared();
            if (failing) install.fs.unmovable.insert(install.plan.entries[2].staged);
            install.fs.changesLeft = changes;
            RunInstall(install);
            install.fs.unmovable.clear();
            Recover(install.fs);
            std::map<std::string, std::string> left = FilesBelowFolder(install.fs);
            bool isOld = left == install.before;
            bool isNew = left == install.after;
            oldSeen += isOld;
            newSeen += isNew;
            EXPECT_TRUE(isOld || isNew) << "after " << changes << " changes, failing " << failing;
            EXPECT_EQ(install.fs.folders.count(kFolder + "Plugins\\") != 0, isNew)
                << "after " << changes << " changes";
        }
    }
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

TEST(SwapJournal, ReadsBackWhatItWrote) {
    Install install = Prepared();
    install.plan.createdFolders.insert(install.plan.createdFolders.begin(), "C:\\P\\");
    for (SwapState state : {SwapState::Open, SwapState::RollingBack, SwapState::Committed}) {
        SwapPlan read;
        SwapState readState = state == SwapState::Open ? SwapState::Committed : SwapState::Open;
        ASSERT_TRUE(
            ParseSwapJournal(FormatSwapJournal(install.plan, state), kFolder, &read, &readState));
        EXPECT_EQ(readState, state);
        EXPECT_EQ(read.createdFolders, install.plan.createdFolders);
        ASSERT_EQ(read.entries.size(), install.plan.entries.size());
        for (std::size_t i = 0; i < read.entries.size(); ++i) {
            EXPECT_EQ(read.entries[i].target, install.plan.entries[i].target);
            EXPECT_EQ(read.entries[i].staged, install.plan.entries[i].staged);
            EXPECT_EQ(read.entries[i].backup, install.plan.entries[i].backup);
            EXPECT_EQ(read.entries[i].replaces, install.plan.entries[i].replaces);
        }
    }
}

TEST(SwapJournal, RefusesTextsThatNameAnythingElse) {
    const std::string head = "Fotoquill swap journal 1\r\nstate=open\r\n";
    const std::string good = "file=a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|1\r\n";
    const std::string cases[] = {
        "",
        "state=open\r\n" + good,
        "Fotoquill swap journal 1\r\n" + good,
        head + "state=committed\r\n" + good,
        head + "file=..\\a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|1\r\n",
        head + "file=C:\\Windows\\a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|1\r\n",
        head + "file=\\a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|1\r\n",
        head + "file=a\\b\\c.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|1\r\n",
        head + "file=a.exe|fqshow32.exe|~fq_0000002A_01.old|1\r\n",
        head + "file=a.exe|~fq_0000002A_01.new|..\\~fq_0000002A_01.old|1\r\n",
        head + "file=a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old|2\r\n",
        head + "file=a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old\r\n",
        head + "created=C:\\Windows\\\r\n",
        head + "created=C:\\\r\n",
        head + "file=a.exe|~fq_0000002A_01.new|~fq_0000002A_01.old" + std::string(1, '\0') +
            "|1\r\n",
        head + "created=C:\\P\\Fq\\Plugins\\Deep\\\r\n",
        head + "created=C:\\P\\Fq\\..\\..\\\r\n",
        head + "something=else\r\n",
    };
    for (const std::string& text : cases) {
        SwapPlan plan;
        plan.folder = "unchanged";
        SwapState state = SwapState::Open;
        EXPECT_FALSE(ParseSwapJournal(text, kFolder, &plan, &state)) << text;
        EXPECT_EQ(plan.folder, "unchanged");
    }
    SwapPlan plan;
    SwapState state = SwapState::Committed;
    EXPECT_TRUE(ParseSwapJournal(head + good, kFolder, &plan, &state));
    EXPECT_EQ(state, SwapState::Open);
}
}  // namespace
