#include "common/trace_log.h"

#include <windows.h>

#include <cstdarg>

#include "common/text_format.h"

namespace {
HANDLE traceFile = INVALID_HANDLE_VALUE;
}  // namespace

bool OpenTrace(const char* path) {
    CloseTrace();
    // Shared for writing: the uninstaller's original and its copy both append to it.
    traceFile = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return traceFile != INVALID_HANDLE_VALUE;
}

bool TraceEnabled() {
    return traceFile != INVALID_HANDLE_VALUE;
}

void Trace(const char* format, ...) {
    if (traceFile == INVALID_HANDLE_VALUE) return;
    char line[1024 + 32];
    SYSTEMTIME now;
    GetLocalTime(&now);
    int stamp =
        FormatText(line, sizeof line, "%04u-%02u-%02u %02u:%02u:%02u.%03u ", now.wYear, now.wMonth,
                   now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    if (stamp < 0) return;
    va_list arguments;
    va_start(arguments, format);
    int text = FormatTextV(line + stamp, 1024, format, arguments);
    va_end(arguments);
    if (text < 0) return;
    std::size_t length = static_cast<std::size_t>(stamp) + (text < 1023 ? text : 1023);
    line[length++] = '\r';
    line[length++] = '\n';
    // Each line goes to the end as the file stands now, after whatever the other process wrote.
    SetFilePointer(traceFile, 0, nullptr, FILE_END);
    DWORD written = 0;
    WriteFile(traceFile, line, static_cast<DWORD>(length), &written, nullptr);
}

void CloseTrace() {
    if (traceFile != INVALID_HANDLE_VALUE) CloseHandle(traceFile);
    traceFile = INVALID_HANDLE_VALUE;
}
