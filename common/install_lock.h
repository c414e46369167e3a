#pragma once
// One install at a time. Every program that changes a Fotoquill installation
// (both roads of the setup, the uninstaller) holds this lock while it does.

// The mutex is "Global\FotoquillInstallation" where the system has a global
// namespace (2000 and later, NT 4 Terminal Server), so that installs in other
// sessions see it too, and "FotoquillInstallation" where it has not (95/98/Me,
// NT 4), or for a user who may not create global objects.
constexpr const char* kInstallMutexName = "FotoquillInstallation";

class InstallLock {
public:
    InstallLock() = default;
    // Releases the lock when held.
    ~InstallLock();
    InstallLock(const InstallLock&) = delete;
    InstallLock& operator=(const InstallLock&) = delete;

    // 1 when this object holds the lock now (or the system offers no mutex at
    // all, which must not stop an install), 0 when another install holds it.
    // Never waits.
    int Acquire();
    void Release();

private:
    void* m_mutex = nullptr;
};
