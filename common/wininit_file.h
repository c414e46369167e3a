#pragma once
// Deletion at the next start on Windows 95, 98 and Me, which lack MoveFileEx:
// a "NUL=" line in the [rename] section of WININIT.INI in the Windows folder.

// Adds the deletion of path (an existing file). WININIT.INI is rewritten through a
// scratch file and a move, so a failed write leaves the other programs' entries as
// they were. False when nothing was scheduled.
bool ScheduleDeletionInWininit(const char* path);
