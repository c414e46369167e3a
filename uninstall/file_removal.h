#pragma once
// The installation's files and folders. Nothing is touched that lies in a
// protected folder or is reached through a junction.
#include <string>
#include <vector>

#include "uninstall/removal_context.h"

constexpr const char* kUninstallerName = "fq_uninstall.exe";

// Whether the folder holds a payload file other than the uninstaller.
bool AnyPayloadFileIn(const std::string& installFolder);

// Payload files whose size and hash still match the record (without a record: by
// name), settings files when asked, and the scratch files of interrupted installs.
// The uninstaller's own file and the record stay for the end.
void RemoveInstalledFiles(const RemovalContext& context);

// Deletes one file; a file that stays is reported. Returns true when it is gone.
bool DeleteFileReported(const std::string& path, UninstallReport* report);

// Removes the empty folders the setup created (without a record: the payload's
// folders and the installation folder), deepest first. With finalPass false the
// installation folder and the folders above it wait: the uninstaller is still in it.
void RemoveEmptyFolders(const RemovalContext& context, bool finalPass);
