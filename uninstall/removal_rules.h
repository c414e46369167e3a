#pragma once
// The uninstaller's decisions that need no system: what to do with a value the
// setup may have changed, which folders may go, and in which order.
#include <string>
#include <vector>

#include "record/install_record.h"

enum class ValueAction { Leave, Restore, Delete };

// One extension's value as it stands now. Leave it when it no longer holds what the setup
// wrote (another program took over); otherwise give back a recorded previous text, or delete
// the value when none stood there. Never restores an empty text, one of our classes or a
// class that no longer exists (previousClassExists false): the extension would point at
// nothing. The XP default value ("" from the setup) is only touched with a record.
ValueAction DecideValueAction(ValuePlace place, bool currentExists, const std::string& current,
                              const RecordedValue* recorded, bool previousClassExists);

// A user choice that names one of our classes or the application entry of our viewer.
bool IsOurUserChoice(const std::string& progId);

// The record with its per-user entries tied to a user: those without one (records of the
// last release) belong to runningUserSid, the user running the uninstaller. Where both forms
// name the same place, the earlier entry wins, as it holds what stood before the first install.
InstallRecord WithRunningUser(const InstallRecord& record, const std::string& runningUserSid);

// The users whose places the record's per-user entries name, each once, in order; "" for
// the running user where no SID is known. Without per-user entries: the running user alone.
std::vector<std::string> RecordedUsers(const InstallRecord& record);

// A folder never to remove: a drive root, a shell folder, or a folder above one.
bool IsProtectedFolder(const std::string& folder, const std::vector<std::string>& shellFolders);

// The folders ordered deepest first, so that each is empty when its turn comes.
std::vector<std::string> DeepestFirst(std::vector<std::string> folders);
