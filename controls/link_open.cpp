// How a link opens its address: the shell first, then the browser registered
// for ".htm" documents.
#include "controls/link_static.h"

#include <shellapi.h>

#include "common/bounded_text.h"
#include "controls/htm_command.h"

INT_PTR CLinkStatic::OpenTarget(const char* address, int showCommand) {
    INT_PTR shellResult = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(::GetDesktopWindow(), "open", address, nullptr, nullptr, showCommand));
    if (shellResult > 32) return shellResult;

    char registered[kHtmCommandSize];
    if (ReadClassDefault(HKEY_CLASSES_ROOT, ".htm", registered, sizeof registered) != 0) {
        return shellResult;
    }
    AppendText(registered, "\\shell\\open\\command");
    if (ReadClassDefault(HKEY_CLASSES_ROOT, registered, registered, sizeof registered) != 0) {
        return shellResult;
    }
    char commandLine[kHtmCommandSize];
    if (!BuildHtmCommandLine(registered, address, commandLine, sizeof commandLine)) {
        return shellResult;
    }
    return static_cast<INT_PTR>(::WinExec(commandLine, static_cast<UINT>(showCommand)));
}

LONG CLinkStatic::ReadClassDefault(HKEY root, const char* keyName, char* output,
                                   size_t outputSize) {
    HKEY key = nullptr;
    LONG status = ::RegOpenKeyExA(root, keyName, 0, KEY_QUERY_VALUE, &key);
    if (status != ERROR_SUCCESS) return status;
    char value[MAX_PATH] = "";
    LONG size = sizeof value;
    status = ::RegQueryValueA(key, nullptr, value, &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS) return status;
    // A value stored without its terminator still ends inside the buffer.
    value[sizeof value - 1] = '\0';
    CopyText(output, outputSize, value);
    return ERROR_SUCCESS;
}
