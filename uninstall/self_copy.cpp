#include "uninstall/self_copy.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "common/bounded_text.h"
#include "common/content_hash.h"
#include "common/path_text.h"
#include "common/text_format.h"
#include "registration/install_record_file.h"
#include "uninstall/file_removal.h"

namespace {
// Handles closed by their owner's scope.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return m_handle; }
    HANDLE* Out() {
        Reset();
        return &m_handle;
    }
    void Reset() {
        if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle = nullptr;
};

std::string OwnPath() {
    char path[kFolderTextSize];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return "";
    return path;
}

// A name nobody can guess or have prepared: it mixes the time, the counters and the ids.
std::string RandomName(int attempt) {
    LARGE_INTEGER counter = {};
    QueryPerformanceCounter(&counter);
    DWORD values[] = {GetTickCount(),
                      GetCurrentProcessId(),
                      GetCurrentThreadId(),
                      static_cast<DWORD>(counter.LowPart),
                      static_cast<DWORD>(counter.HighPart),
                      static_cast<DWORD>(attempt)};
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ContentHash hash;
    hash.Add(values, sizeof values);
    hash.Add(&now, sizeof now);
    hash.Add(&counter, sizeof counter);
    char name[32];
    FormatText(name, sizeof name, "fqu%08lx%08lx", static_cast<unsigned long>(hash.Value() >> 32),
               static_cast<unsigned long>(hash.Value() & 0xffffffffUL));
    return name;
}

// A new, empty folder in the temporary folder; "" when none could be made. An existing
// folder is never reused: someone else may have put files into it.
std::string FreshTempFolder() {
    char temp[kFolderTextSize];
    DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length >= sizeof temp) return "";
    EnsureTrailingBackslash(temp);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string folder = std::string(temp) + RandomName(attempt) + "\\";
        if (folder.size() >= static_cast<std::size_t>(kFolderTextSize) - 20) return "";
        if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
    }
    return "";
}

bool IsConsumerWindows() {
    return (GetVersion() & 0x80000000UL) != 0;
}

// The [rename] section of WININIT.INI wants short names; "NUL" as the target deletes.
void ScheduleThroughWininit(const std::string& path) {
    char shortPath[kFolderTextSize];
    DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    if (length == 0 || length >= sizeof shortPath) return;
    char wininit[kFolderTextSize];
    UINT folder = GetWindowsDirectoryA(wininit, sizeof wininit);
    if (folder == 0 || folder >= sizeof wininit) return;
    EnsureTrailingBackslash(wininit);
    if (!AppendText(wininit, "WININIT.INI")) return;
    // The section may hold several "NUL=" lines, which the profile calls cannot write:
    // the line goes right below an existing section header, or into a new section.
    std::string text;
    if (GetFileAttributesA(wininit) != INVALID_FILE_ATTRIBUTES &&
        !ReadWholeFile(wininit, 65536, &text))
        return;
    std::string entry = std::string("NUL=") + shortPath + "\r\n";
    std::string lower = text;
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    std::size_t header = lower.find("[rename]");
    std::size_t lineEnd = header == std::string::npos ? std::string::npos : text.find('\n', header);
    if (lineEnd != std::string::npos) {
        text.insert(lineEnd + 1, entry);
    } else {
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        text += "[rename]\r\n" + entry;
    }
    Handle file(CreateFileA(wininit, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void ScheduleDeletion(const std::string& path) {
    using MoveFileExFunction = BOOL(WINAPI*)(LPCSTR, LPCSTR, DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    auto moveFileEx = kernel != nullptr
                          ? reinterpret_cast<MoveFileExFunction>(
                                reinterpret_cast<void*>(GetProcAddress(kernel, "MoveFileExA")))
                          : nullptr;
    if (!IsConsumerWindows() && moveFileEx != nullptr) {
        moveFileEx(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        return;
    }
    ScheduleThroughWininit(path);
}
}  // namespace

std::string OwnFolder() {
    std::string path = OwnPath();
    std::size_t cut = path.rfind('\\');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

int RunThroughCopy(const UninstallArguments& arguments, const std::string& installFolder) {
    std::string self = OwnPath();
    std::string folder = FreshTempFolder();
    if (self.empty() || folder.empty()) return -1;
    std::string copy = folder + kUninstallerName;
    if (!CopyFileA(self.c_str(), copy.c_str(), TRUE)) {
        RemoveDirectoryA(folder.c_str());
        return -1;
    }

    // The copy writes its status into the pipe and waits on our process handle.
    // Only the two handles the copy needs are inheritable; our read end is not.
    Handle readEnd;
    Handle ownWriteEnd;
    Handle writeEnd;
    Handle ownProcess;
    HANDLE currentProcess = GetCurrentProcess();
    if (!CreatePipe(readEnd.Out(), ownWriteEnd.Out(), nullptr, 0) ||
        !DuplicateHandle(currentProcess, ownWriteEnd.Get(), currentProcess, writeEnd.Out(), 0, TRUE,
                         DUPLICATE_SAME_ACCESS) ||
        !DuplicateHandle(currentProcess, currentProcess, currentProcess, ownProcess.Out(),
                         SYNCHRONIZE, TRUE, 0)) {
        DeleteFileA(copy.c_str());
        RemoveDirectoryA(folder.c_str());
        return -1;
    }
    ownWriteEnd.Reset();

    UninstallArguments handOver = arguments;
    handOver.pipeHandle =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(writeEnd.Get()));
    handOver.originalProcess =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ownProcess.Get()));
    handOver.installFolder = installFolder;
    std::string commandLine = CopyCommandLine(copy, handOver);
    char line[2 * kFolderTextSize + 64];
    if (!CopyText(line, commandLine.c_str())) return -1;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Started in its own folder, so that it holds no handle on the installation folder.
    if (!CreateProcessA(copy.c_str(), line, nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        DeleteFileA(copy.c_str());
        RemoveDirectoryA(folder.c_str());
        return -1;
    }
    Handle child(process.hProcess);
    Handle childThread(process.hThread);
    writeEnd.Reset();  // the pipe ends when the copy closes its end

    DWORD status = 0;
    DWORD read = 0;
    BOOL gotStatus = ReadFile(readEnd.Get(), &status, sizeof status, &read, nullptr);
    if (gotStatus && read == sizeof status) return static_cast<int>(status);
    // The copy ended without a word: its exit code is the best account there is.
    WaitForSingleObject(child.Get(), INFINITE);
    DWORD exitCode = static_cast<DWORD>(UninstallStatus::ItemsKept);
    GetExitCodeProcess(child.Get(), &exitCode);
    return static_cast<int>(exitCode);
}

void HandBackStatus(const UninstallArguments& arguments, UninstallStatus status) {
    HANDLE pipe = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(arguments.pipeHandle));
    DWORD value = static_cast<DWORD>(status);
    DWORD written = 0;
    WriteFile(pipe, &value, sizeof value, &written, nullptr);
    CloseHandle(pipe);
}

void WaitForOriginal(const UninstallArguments& arguments) {
    HANDLE original =
        reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(arguments.originalProcess));
    // Bounded: an original that hangs must not keep the copy alive for ever.
    WaitForSingleObject(original, 30000);
    CloseHandle(original);
}

void ScheduleOwnDeletion() {
    std::string self = OwnPath();
    if (self.empty()) return;
    ScheduleDeletion(self);
    std::string folder = OwnFolder();
    // Windows 95, 98 and Me cannot remove a folder at restart; only the NT line schedules it.
    if (!IsConsumerWindows() && !folder.empty())
        ScheduleDeletion(folder.substr(0, folder.size() - 1));
}
