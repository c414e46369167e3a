#pragma once
// The installation's files and folders. Nothing is touched that lies in a
// protected folder or is reached through a junction.
#include <string>
#include <vector>

#include "uninstall/removal_context.h"

constexpr const char* kUninstallerName = "fq_uninstall.exe";

// Only "not found" means gone: a file that may not be looked at is still there.
bool IsGone(const std::string& path);

// Whether the folder holds a payload file other than the uninstaller.
bool AnyPayloadFileIn(const std::string& installFolder);

// Payload files whose size and hash still match the record (without a record: this
// release's payload by name, size and digest), settings files when asked, and the
// scratch files of interrupted installs. The uninstaller's own file and the record
// stay for the end.
void RemoveInstalledFiles(const RemovalContext& context);

// Deletes one file; one that stays is reported for a later run. True when it is gone.
bool DeleteFileReported(const std::string& path, UninstallReport* report);

// Every folder that may go once empty: those the record says the setup created, the
// payload's own folders and the installation folder.
std::vector<std::string> RemovableFolders(const RemovalContext& context);

// Removes the empty removable folders outside the installation folder's own chain
// (the installation folder and the created folders above it wait for the end: the
// uninstaller is still in it), deepest first.
void RemoveEmptyFolders(const RemovalContext& context);

// The installation folder and the removable folders above it, deepest first.
std::vector<std::string> InstallChain(const RemovalContext& context);

// Whether the setup made the folder (without a record nothing says otherwise): only such a
// folder that holds other things is a fault; one that stood before is simply shared.
bool MadeBySetup(const std::string& folder, const RemovalContext& context);

// Whether a folder stays for a good reason that is no fault: a shell folder, or the
// home of settings kept because nobody asked to remove them.
bool IsProtectedFolderNoted(const std::string& folder, const RemovalContext& context);
