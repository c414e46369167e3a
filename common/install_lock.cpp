#include "common/install_lock.h"

#include <windows.h>

#include "common/text_format.h"

namespace {
enum class Attempt { Held, Taken, Unavailable };

// The mutex exists exactly while an install holds it: each holder owns the only
// kind of handle there is, and the system closes it when a holder dies.
Attempt CreateNamedMutex(const char* name, HANDLE& mutex) {
    SetLastError(ERROR_SUCCESS);  // not every release clears it on success
    mutex = CreateMutexA(nullptr, FALSE, name);
    DWORD error = GetLastError();
    if (mutex != nullptr) {
        if (error != ERROR_ALREADY_EXISTS) return Attempt::Held;
        CloseHandle(mutex);
        mutex = nullptr;
        return Attempt::Taken;
    }
    if (error != ERROR_ACCESS_DENIED) return Attempt::Unavailable;
    // Denied: either another user's install holds it, or this user may not create
    // global objects at all. Opening tells the two apart.
    HANDLE existing = OpenMutexA(SYNCHRONIZE, FALSE, name);
    if (existing != nullptr) {
        CloseHandle(existing);
        return Attempt::Taken;
    }
    return GetLastError() == ERROR_ACCESS_DENIED ? Attempt::Taken : Attempt::Unavailable;
}
}  // namespace

InstallLock::~InstallLock() {
    Release();
}

int InstallLock::Acquire() {
    if (m_mutex != nullptr) return 1;
    char globalName[64];
    FormatText(globalName, sizeof globalName, "Global\\%s", kInstallMutexName);
    HANDLE mutex = nullptr;
    // Releases without a global namespace refuse the backslash in the name; every
    // setup on one machine gets the same answer and so lands on the same name.
    Attempt attempt = CreateNamedMutex(globalName, mutex);
    if (attempt == Attempt::Unavailable) attempt = CreateNamedMutex(kInstallMutexName, mutex);
    if (attempt == Attempt::Taken) return 0;
    m_mutex = mutex;
    return 1;
}

void InstallLock::Release() {
    if (m_mutex == nullptr) return;
    CloseHandle(static_cast<HANDLE>(m_mutex));
    m_mutex = nullptr;
}
