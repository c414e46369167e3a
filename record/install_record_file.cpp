#include "record/install_record_file.h"

#include <windows.h>

#include "common/content_hash.h"

namespace {
// A file handle that closes itself.
class FileHandle {
public:
    explicit FileHandle(const char* path)
        : m_handle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~FileHandle() {
        if (IsOpen()) CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};
}  // namespace

bool ReadWholeFile(const char* path, std::size_t maxSize, std::string* bytes) {
    bytes->clear();
    FileHandle file(path);
    if (!file.IsOpen()) return false;
    char buffer[16384];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return false;
        if (read == 0) return true;
        if (bytes->size() + read > maxSize) return false;
        bytes->append(buffer, read);
    }
}

bool MeasureFile(const char* path, std::uint64_t* size, std::uint64_t* hash) {
    FileHandle file(path);
    if (!file.IsOpen()) return false;
    ContentHash content;
    std::uint64_t total = 0;
    char buffer[16384];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return false;
        if (read == 0) break;
        content.Add(buffer, read);
        total += read;
    }
    *size = total;
    *hash = content.Value();
    return true;
}
