#include "setup/payload_extraction.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <new>

#include "common/scratch_file.h"
#include "setup/icon_library_rule.h"
#include "setup/install_options.h"
#include "common/safe_dll_search.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// version.dll is no known system DLL, so it is loaded by full path instead of
// imported: an import would take a planted copy from the setup's own folder.
struct VersionApi {
    using SizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
    using InfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
    using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);
    SizeFn size = nullptr;
    InfoFn info = nullptr;
    QueryFn query = nullptr;

    static const VersionApi& Get() {
        static const VersionApi api = [] {
            VersionApi loaded;
            HMODULE module = LoadSystemLibrary("version.dll");
            if (module != nullptr) {
                loaded.size = ProcAddress<SizeFn>(module, "GetFileVersionInfoSizeA");
                loaded.info = ProcAddress<InfoFn>(module, "GetFileVersionInfoA");
                loaded.query = ProcAddress<QueryFn>(module, "VerQueryValueA");
            }
            return loaded;
        }();
        return api;
    }
    bool ready() const { return size != nullptr && info != nullptr && query != nullptr; }
};
}  // namespace

int ExtractResource(const char* path, std::uint16_t resourceId, const char* resourceType) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(resourceId), resourceType);
    if (found == nullptr) return 0;
    HGLOBAL loaded = LoadResource(nullptr, found);
    if (loaded == nullptr) return 0;
    const void* bytes = LockResource(loaded);
    DWORD size = SizeofResource(nullptr, found);
    if (bytes == nullptr || size == 0) return 0;

    SetFileAttributesA(path, FILE_ATTRIBUTE_ARCHIVE);
    // The bytes go to a scratch file beside the target first, which then
    // replaces it: a full disk or a locked file never leaves an earlier
    // installation's file cut short.
    char scratch[kFolderTextSize];
    if (!ScratchPathBeside(path, scratch)) return 0;
    // Written through the system directly: the C runtime's buffered close may
    // report success when the final flush hits a full disk.
    HANDLE file = CreateFileA(scratch, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD written = 0;
    bool complete = WriteFile(file, bytes, size, &written, nullptr) && written == size;
    complete = CloseHandle(file) && complete;
    if (complete && ReplaceWithScratch(scratch, path)) return 1;
    DeleteFileA(scratch);
    return 0;
}

int ReadFileVersion(const char* path, char* version, char* company) {
    const VersionApi& api = VersionApi::Get();
    if (!api.ready()) return -1;
    DWORD ignored = 0;
    DWORD size = api.size(path, &ignored);
    if (size == 0) return -1;
    std::unique_ptr<char[]> block(new (std::nothrow) char[size]);
    if (!block) return -1;
    if (!api.info(path, 0, size, block.get())) return -1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!api.query(block.get(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) || fixed == nullptr ||
        fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return -1;
    }
    FormatVersionText(HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                      HIWORD(fixed->dwFileVersionLS), version, kFolderTextSize);
    if (company != nullptr) {
        company[0] = '\0';
        char* name = nullptr;
        UINT nameLength = 0;
        if (api.query(block.get(), "\\StringFileInfo\\040904E4\\CompanyName", reinterpret_cast<void**>(&name),
                           &nameLength) &&
            name != nullptr) {
            // The string need not be terminated within the block; nameLength bounds it.
            std::size_t length = nameLength < static_cast<UINT>(kFolderTextSize) ? nameLength : kFolderTextSize - 1;
            std::size_t i = 0;
            for (; i < length && name[i] != '\0'; ++i) company[i] = name[i];
            company[i] = '\0';
        }
    }
    return 1;
}

long FileSizeOf(const char* path) {
    if (path[0] == '\0') return 0;
    File file(std::fopen(path, "rb"));
    if (!file) return 0;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return 0;
    long size = std::ftell(file.get());
    return size < 0 ? 0 : size;
}
