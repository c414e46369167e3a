#include "uninstall/link_removal.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "common/path_canonical.h"
#include "common/path_checks.h"
#include "common/path_text.h"
#include "registration/shortcuts.h"
#include "registration/start_menu_group.h"
#include "uninstall/file_removal.h"
#include "uninstall/junction_check.h"

namespace {
const char* const kDesktopLinkNames[] = {"Fotoquill.lnk", "Fotoquill Thumbnails.lnk"};

struct LinkFolders {
    std::vector<std::string> desktops;
    std::vector<std::string> groups;
};

LinkFolders FindLinkFolders() {
    LinkFolders folders;
    for (int id : {CSIDL_DESKTOPDIRECTORY, CSIDL_COMMON_DESKTOPDIRECTORY}) {
        char path[kFolderTextSize];
        GetSpecialFolder(id, path);
        folders.desktops.push_back(CanonicalPath(path));
    }
    for (int id : {CSIDL_PROGRAMS, CSIDL_COMMON_PROGRAMS}) {
        char path[kFolderTextSize];
        GetSpecialFolder(id, path);
        folders.groups.push_back(CanonicalPath(path) + kGroupFolderName + "\\");
    }
    return folders;
}

bool LiesIn(const std::string& link, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (IsSamePath(ParentFolder(link), folder)) return true;
    }
    return false;
}

// The link's target as stored, without asking the shell to go looking for a moved file.
std::string LinkTarget(const std::string& link) {
    IShellLinkA* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&shellLink))))
        return "";
    std::string target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        WCHAR wide[kFolderTextSize];
        if (MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, kFolderTextSize) > 0 &&
            SUCCEEDED(file->Load(wide, STGM_READ))) {
            char path[MAX_PATH] = "";
            if (SUCCEEDED(shellLink->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH))) target = path;
            // A raw path may hold %VAR% references; the folder they name is what counts.
            char expanded[kFolderTextSize];
            DWORD length = ExpandEnvironmentStringsA(target.c_str(), expanded, sizeof expanded);
            if (length > 0 && length <= sizeof expanded) target = expanded;
        }
        file->Release();
    }
    shellLink->Release();
    return target;
}

void AddOnce(std::vector<std::string>* list, const std::string& path) {
    for (const std::string& known : *list) {
        if (IsSamePath(known, path)) return;
    }
    list->push_back(path);
}
}  // namespace

void RemoveLinks(const RemovalContext& context) {
    LinkFolders folders = FindLinkFolders();
    std::vector<std::string> candidates;
    for (const std::string& link : context.record.links) {
        if (LiesIn(link, folders.desktops) || LiesIn(link, folders.groups))
            AddOnce(&candidates, link);
        else
            context.report->Kept(link, "keine Verkn\xFCpfung des Desktops oder der Programmgruppe");
    }
    for (const std::string& desktop : folders.desktops) {
        for (const char* name : kDesktopLinkNames) AddOnce(&candidates, desktop + name);
    }
    for (const std::string& group : folders.groups) {
        for (const GroupLink& entry : kGroupLinks) AddOnce(&candidates, group + entry.linkName);
        for (const char* version : kRetiredVersions)
            AddOnce(&candidates, group + "Fotoquill " + version + ".lnk");
    }

    for (const std::string& link : candidates) {
        if (IsGone(link)) continue;
        if (IsReachedThroughJunction(link)) {
            context.report->Kept(link,
                                 "\xFC"
                                 "ber eine Junction erreicht");
            continue;
        }
        if (IsBelowFolder(CanonicalPath(LinkTarget(link)), context.installFolder)) {
            DeleteFileReported(link, context.report);
        } else {
            // Not ours any more (or never): it stays, and a recorded one is reported.
            for (const std::string& recorded : context.record.links) {
                if (IsSamePath(recorded, link))
                    context.report->Kept(link, "zeigt nicht in den Programmordner");
            }
        }
    }
    for (const std::string& group : folders.groups) {
        if (IsGone(group)) continue;
        if (RemoveDirectoryA(group.c_str())) {
            context.report->Removed();
            continue;
        }
        for (const std::string& recorded : context.record.groups) {
            if (IsSamePath(recorded, group))
                context.report->Kept(group, "enth\xE4lt weitere Dateien");
        }
    }
}
