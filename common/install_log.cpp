#include "common/install_log.h"

#include <windows.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {
constexpr char kEntrySeparator[] = "------------------------------------------------\n";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

void AppendLogEntry(const char* logPath, const char* message) {
    char date[256] = "";
    if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date) == 0) {
        date[0] = '\0';
    }
    char time[9] = "";
    _strtime(time);
    // Text mode: every "\n" becomes CR LF on disk.
    std::unique_ptr<std::FILE, FileCloser> log(std::fopen(logPath, "a"));
    if (!log) return;
    const char* const parts[] = {date, " - ", time, ": ", message, "\n", kEntrySeparator};
    for (const char* part : parts) std::fputs(part, log.get());
}

void InstallLog::Append(const char* message) { AppendLogEntry(kInstallLogName, message); }
