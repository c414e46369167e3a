/*
 * Captures a folder as a map from relative path to bytes by walking it recursively, compares two
 * such maps into "+" and "-" lists, filters the machine snapshot down to its non-file lines, and
 * stages an earlier release whose payload files carry extra bytes. The failure tests read the tree
 * and the registry lines before a setup run and again after it, then expect TreeDifference to be
 * empty and the line lists to be equal.
 */
#include "tests/e2e/transaction/install_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/e2e/uninstall/machine_snapshot.h"
#include "tests/support/install_checks.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

namespace {
// The relative argument is either empty or ends with a backslash, so joining it with the folder
// and a name always gives a full path. Each subfolder is entered as its own key before the walk
// descends into it, so a folder that is only emptied still shows as unchanged while a removed one
// shows as "-".
void AddTree(const std::string& folder, const std::string& relative, FileTree* tree) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + relative + "*").c_str(), &entry);
    // A folder that is missing or cannot be listed adds nothing, so it reads the same as an empty
    // folder.
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = entry.cFileName;
        // Without skipping these two entries the walk would recurse into the folder itself and its
        // parent without end.
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            (*tree)[relative + name + "\\"] = "";
            AddTree(folder, relative + name + "\\", tree);
        } else {
            (*tree)[relative + name] = ReadWholeFile(folder + relative + name);
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}
}  // namespace

FileTree ReadTree(const std::string& folder) {
    FileTree tree;
    AddTree(folder, "", &tree);
    return tree;
}

std::vector<std::string> RegistryLines() {
    std::vector<std::string> lines;
    for (const std::string& line : TakeSnapshot()) {
        // Lines beginning with "file " are dropped; files are compared byte for byte through
        // ReadTree instead.
        if (line.compare(0, 5, "file ") != 0) lines.push_back(line);
    }
    return lines;
}

// A file whose bytes changed appears twice. For example, before {a:"1"} and after {a:"2", b\:""}
// give "-a", "+a", "+b\".
std::vector<std::string> TreeDifference(const FileTree& before, const FileTree& after) {
    std::vector<std::string> changes;
    for (const auto& file : before) {
        auto found = after.find(file.first);
        if (found == after.end() || found->second != file.second)
            changes.push_back("-" + file.first);
    }
    for (const auto& file : after) {
        auto found = before.find(file.first);
        if (found == before.end() || found->second != file.second)
            changes.push_back("+" + file.first);
    }
    return changes;
}

std::string InstallEarlierRelease(const std::string& work) {
    std::string folder = work + "\\Fotoquill\\";
    EXPECT_EQ(RunSetup("/silent /desktop=1 /assoc=1 /folder=" + folder, work).exitCode, 0u);
    // The icon library keeps its bytes: a changed one is kept by the icon-library rule.
    for (const std::string& path : PayloadRelativePaths()) {
        if (path == "Plugins\\Icons.dll") continue;
        // The appended text makes every rewritten file differ from the setup's payload, so any
        // file the next install replaces loses the suffix.
        EXPECT_TRUE(WriteWholeFile(folder + path, ReadWholeFile(folder + path) + "release 4.41"));
    }
    return folder;
}
