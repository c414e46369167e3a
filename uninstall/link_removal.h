#pragma once
// The desktop and start-menu links of the installation, for the current user
// and for all users, and the program group.
#include "uninstall/removal_context.h"

// Removes each recorded or known link that lies in a desktop or in a "Fotoquill"
// program group and still points into the installation folder; then the groups
// that are empty. Needs COM initialised on the calling thread.
void RemoveLinks(const RemovalContext& context);
