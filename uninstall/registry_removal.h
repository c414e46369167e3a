#pragma once
// The registration of the installation: keys wholly ours deleted, our values
// in shared keys removed, each extension given back as the record says, and
// the shell told once that associations changed.
#include <string>

#include "uninstall/removal_context.h"

// The folder the registry's uninstall entry names, "" when there is none.
std::string RegisteredInstallFolder();

// Whether the registry holds an entry of ours at all.
bool AnyRegistrationFound();

// Everything but the uninstall entry. A step that fails other than with "not found"
// stays for a later run.
void RemoveRegistration(const RemovalContext& context);

// Whether the uninstall entry could be deleted now; what stops it is reported.
bool UninstallEntryRemovable(UninstallReport* report);

// Deletes the uninstall entry: the last registry step, once nothing is left for a later run.
void RemoveUninstallEntry(UninstallReport* report);
