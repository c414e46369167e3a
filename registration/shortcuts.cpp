#include "registration/shortcuts.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>

#include "common/bounded_text.h"
#include "common/folder_chain.h"
#include "common/path_text.h"
#include "common/trace_log.h"
#include "registration/registration_text.h"
#include "registration/start_menu_group.h"
#include "registration/windows_version.h"

namespace {
// COM for the current thread for as long as one link is being written.
class ComScope {
  public:
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

// An interface pointer released by its owner.
template <class T>
class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() {
        if (m_pointer != nullptr) m_pointer->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return m_pointer; }
    void** Out() { return reinterpret_cast<void**>(&m_pointer); }

  private:
    T* m_pointer = nullptr;
};

struct LinkContents {
    const char* target;
    const char* arguments;  // nullptr: none
    const char* iconPath;   // nullptr: no icon location
    int iconIndex;
    const char* description;  // nullptr: none
};

// The shared steps of both link operations; the link path is formed by the caller.
int SaveLink(const char* linkPath, const LinkContents& contents) {
    ComScope com;
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.Out()))) {
        return 0;
    }
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out()))) return 0;

    if (contents.iconPath != nullptr) link->SetIconLocation(contents.iconPath, contents.iconIndex);
    wchar_t widePath[kPathTextSize];
    if (MultiByteToWideChar(CP_ACP, 0, linkPath, -1, widePath, kPathTextSize) == 0) return 0;
    link->SetPath(contents.target);
    if (contents.arguments != nullptr) link->SetArguments(contents.arguments);
    if (contents.description != nullptr) link->SetDescription(contents.description);
    HRESULT saved = file->Save(widePath, TRUE);
    Trace("Verkn\xFCpfung %s -> %s %s: 0x%08lX", linkPath, contents.target,
          contents.arguments != nullptr ? contents.arguments : "",
          static_cast<unsigned long>(saved));
    return SUCCEEDED(saved) ? 1 : 0;
}

// One link of the group; a target that does not fit is skipped like a failed save.
int WriteGroupLink(const char* group, const char* installFolder, const GroupLink& entry) {
    char target[kPathTextSize];
    if (!FormatBounded(target, sizeof target, "%s%s", installFolder, entry.fileName)) return 0;
    if (entry.viewerIcon < 0) {
        return CreateLinkInFolder(group, entry.linkName, target, entry.arguments, nullptr, 0);
    }
    char viewer[kPathTextSize];
    if (!FormatBounded(viewer, sizeof viewer, "%sfqshow32.exe", installFolder)) return 0;
    return CreateLinkInFolder(group, entry.linkName, target, entry.arguments, viewer,
                              entry.viewerIcon);
}
}  // namespace

void GetSpecialFolder(int folderId, char* out) {
    out[0] = '\0';
    LPITEMIDLIST items = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(GetActiveWindow(), folderId, &items))) {
        if (!SHGetPathFromIDListA(items, out)) out[0] = '\0';
        CoTaskMemFree(items);
    }
    // Without a path from the shell the links go into the Windows folder rather than
    // into whatever the current directory happens to be.
    if (out[0] == '\0') {
        UINT length = GetWindowsDirectoryA(out, kPathTextSize);
        if (length >= static_cast<UINT>(kPathTextSize)) out[0] = '\0';
    }
    EnsureTrailingBackslash(out);
}

int CreateDesktopLink(const char* target, const char* linkName, const char* iconPath,
                      const char* description, const char* arguments, int iconIndex, int allUsers) {
    char linkPath[kPathTextSize];
    GetSpecialFolder(allUsers ? CSIDL_COMMON_DESKTOPDIRECTORY : CSIDL_DESKTOP, linkPath);
    if (!AppendText(linkPath, linkName)) return 0;
    return SaveLink(linkPath, {target, arguments, iconPath, iconIndex, description});
}

int CreateLinkInFolder(const char* folder, const char* linkName, const char* target,
                       const char* arguments, const char* iconPath, int iconIndex) {
    char linkPath[kPathTextSize];
    if (!FormatBounded(linkPath, sizeof linkPath, "%s%s", folder, linkName)) return 0;
    return SaveLink(linkPath, {target, arguments, iconPath, iconIndex, nullptr});
}

int CreateStartMenuGroup(const char* installFolder, int allUsers) {
    char group[kPathTextSize];
    GetSpecialFolder(allUsers ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS, group);
    // A group path that does not fit writes nothing, rather than links in the wrong place.
    if (!AppendText(group, kGroupFolderName)) return 0;
    CreateFolderChain(group);

    int result = WriteGroupLink(group, installFolder, kGroupLinks[0]);
    for (const char* version : kRetiredVersions) {
        char retired[kPathTextSize];
        if (FormatBounded(retired, sizeof retired, "%sFotoquill %s.lnk", group, version)) {
            std::remove(retired);
        }
    }
    bool withUninstallLink = !IsWin8Exact();
    for (int i = 1; i < kGroupLinkCount; ++i) {
        if (kGroupLinks[i].uninstallLink && !withUninstallLink) continue;
        result = WriteGroupLink(group, installFolder, kGroupLinks[i]);
    }
    return result;
}
