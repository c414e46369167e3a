#include "uninstall/self_copy.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "common/bounded_text.h"
#include "common/left_copy_folders.h"
#include "common/path_text.h"
#include "common/wininit_file.h"
#include "uninstall/copy_folder.h"
#include "uninstall/file_removal.h"
#include "uninstall/hand_over_proof.h"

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

bool IsConsumerWindows() {
    return (GetVersion() & 0x80000000UL) != 0;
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
    ScheduleDeletionInWininit(path.c_str());
}
}  // namespace

std::string OwnFolder() {
    std::string path = OwnPath();
    std::size_t cut = path.rfind('\\');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

int RunThroughCopy(const UninstallArguments& arguments, const std::string& installFolder) {
    RemoveLeftCopyFolders();
    std::string self = OwnPath();
    std::string folder = CreateCopyFolder();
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
    Handle tokenPipe;
    std::string token;
    HANDLE currentProcess = GetCurrentProcess();
    if (!PrepareHandOverToken(&token, tokenPipe.Out()) ||
        !CreatePipe(readEnd.Out(), ownWriteEnd.Out(), nullptr, 0) ||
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
    handOver.tokenPipe =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tokenPipe.Get()));
    handOver.token = token;
    handOver.installFolder = installFolder;
    std::string commandLine = CopyCommandLine(copy, handOver);
    char line[2 * kFolderTextSize + 128];
    if (!CopyText(line, commandLine.c_str())) {
        DeleteFileA(copy.c_str());
        RemoveDirectoryA(folder.c_str());
        return -1;
    }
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
    tokenPipe.Reset();

    DWORD status = 0;
    DWORD read = 0;
    BOOL gotStatus = ReadFile(readEnd.Get(), &status, sizeof status, &read, nullptr);
    if (gotStatus && read == sizeof status) return static_cast<int>(status);
    // The copy died without a word (killed, crashed): whatever it did, it did not finish,
    // and its exit code is no status of ours.
    return static_cast<int>(UninstallStatus::ItemsKept);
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
