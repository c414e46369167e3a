#pragma once
// Shell links on the desktop and in the start menu, written through the
// shell-link object. A link that cannot be written is skipped; the result says so.

// The special folder (a CSIDL value) with a final backslash, in out (260
// characters); the Windows folder when the shell cannot name it.
void GetSpecialFolder(int folderId, char* out);

// A link named linkName on the desktop of the current user or of all users.
// iconPath, description and arguments may be nullptr. Returns 1 when saved, else 0.
int CreateDesktopLink(const char* target, const char* linkName, const char* iconPath,
                      const char* description, const char* arguments, int iconIndex, int allUsers);

// A link in folder (ending in a backslash). Returns 1 when saved, else 0.
int CreateLinkInFolder(const char* folder, const char* linkName, const char* target,
                       const char* arguments, const char* iconPath, int iconIndex);

// The group "Fotoquill" in the programs menu with its links to the installed files in
// installFolder (ending in a backslash); the 4.41 and 4.40 version links are removed.
// Returns the result of the last link.
int CreateStartMenuGroup(const char* installFolder, int allUsers);
