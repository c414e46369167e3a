#pragma once
// The uninstaller's refusal to start without administrative rights: it would
// delete the files and then fail at every machine-wide key.

// When the machine-wide keys cannot be written: logs it, says so unless silent,
// and returns true; nothing has been removed then.
bool RefuseWithoutAdminRights(bool silent);
