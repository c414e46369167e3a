#include "common/copy_folder_name.h"

#include "common/text_format.h"

void FormatCopyFolderName(std::uint64_t value, char* name) {
    FormatText(name, kCopyFolderNameSize, "fqu%08lx%08lx", static_cast<unsigned long>(value >> 32),
               static_cast<unsigned long>(value & 0xffffffffUL));
}

bool IsCopyFolderName(const char* name) {
    const char* prefix = "fqu";
    for (int i = 0; i < 3; ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != prefix[i]) return false;
    }
    for (int i = 3; i < kCopyFolderNameSize - 1; ++i) {
        char c = name[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return name[kCopyFolderNameSize - 1] == '\0';
}
