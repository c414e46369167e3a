#pragma once
// What every removal step needs to know about the installation it removes.
#include <string>
#include <vector>

#include "record/install_record.h"
#include "uninstall/uninstall_report.h"

struct RemovalContext {
    std::string installFolder;  // with a final backslash
    bool haveRecord = false;    // false: only what is provably ours goes
    InstallRecord record;
    bool removeSettings = false;
    bool registryIsOurs = true;             // false when the registration names another folder
    std::vector<std::string> shellFolders;  // never removed, nor any folder above one
    UninstallReport* report = nullptr;
};
