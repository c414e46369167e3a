#include "tests/support/link_reader.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

LinkInfo ReadLink(const std::string& linkPath) {
    LinkInfo info;
    CoInitialize(nullptr);
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t widePath[MAX_PATH];
            MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH);
            if (SUCCEEDED(file->Load(widePath, STGM_READ))) {
                info.loaded = true;
                char text[MAX_PATH * 2] = {};
                if (SUCCEEDED(link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH)))
                    info.target = text;
                text[0] = '\0';
                if (SUCCEEDED(link->GetArguments(text, sizeof text))) info.arguments = text;
                text[0] = '\0';
                int index = -1;
                if (SUCCEEDED(link->GetIconLocation(text, sizeof text, &index))) {
                    info.iconPath = text;
                    info.iconIndex = index;
                }
                text[0] = '\0';
                if (SUCCEEDED(link->GetDescription(text, sizeof text))) info.description = text;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return info;
}
