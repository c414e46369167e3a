#pragma once
// On Windows 95, 98 and Me a restart deletes the uninstaller's working copy but
// not its folder. Each later run of the setup or the uninstaller sweeps them.

// Removes the empty folders of the copy-folder name pattern in the temporary folder.
// Folders changed in the last minutes are left alone: a starting uninstaller may not
// have copied itself into its new folder yet.
void RemoveLeftCopyFolders();
