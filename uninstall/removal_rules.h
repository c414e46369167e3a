#pragma once
// The uninstaller's decisions that need no system: what to do with a value the
// setup may have changed, which folders may go, and in which order.
#include <string>
#include <vector>

#include "registration/install_record.h"

enum class ValueAction { Leave, Restore, Delete };

// One extension's value as it stands now. Leave it when it no longer holds what the setup
// wrote (another program took over); otherwise give back a recorded previous text, or delete
// the value when none stood there. Never restores an empty text or one of our classes. The
// XP default value ("" from the setup) is only touched with a record.
ValueAction DecideValueAction(ValuePlace place, bool currentExists, const std::string& current,
                              const RecordedValue* recorded);

// A folder never to remove: a drive root, a shell folder, or a folder above one.
bool IsProtectedFolder(const std::string& folder, const std::vector<std::string>& shellFolders);

// The folders ordered deepest first, so that each is empty when its turn comes.
std::vector<std::string> DeepestFirst(std::vector<std::string> folders);
