#pragma once
// The links of the viewer's start-menu group, in the order they are written.

struct GroupLink {
    const char* linkName;   // file name in the group folder
    const char* fileName;   // target below the installation folder
    const char* arguments;  // nullptr: none
    int viewerIcon;         // icon index in the viewer, or -1 for no icon location
    bool uninstallLink;     // left out where the uninstall link does not belong in the menu
};

constexpr int kGroupLinkCount = 9;
extern const GroupLink kGroupLinks[kGroupLinkCount];

constexpr const char* kGroupFolderName = "Fotoquill";
// Version links of two earlier releases that each install removes from the group.
constexpr const char* kRetiredVersions[] = {"4.41", "4.40"};
