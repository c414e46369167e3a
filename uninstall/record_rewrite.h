#pragma once
// The record for the next run: when something of ours stays for a later run, the
// record is written anew with only what is left, through a scratch file and a move,
// so that an interruption leaves either the old record or the new one whole.
#include "uninstall/removal_context.h"

// False (and reported) when the record could not be replaced; the old one then stays.
bool RewriteRecord(const RemovalContext& context);
