#include "registration/registration_text.h"

#include <cstdarg>
#include <cstring>

#include "common/bounded_text.h"
#include "common/path_text.h"
#include "common/text_format.h"

namespace {
constexpr const char* kProductName = "Fotoquill";
}  // namespace

bool FormatBounded(char* out, std::size_t size, const char* format, ...) {
    if (size == 0) return false;
    va_list arguments;
    va_start(arguments, format);
    int length = FormatTextV(out, size, format, arguments);
    va_end(arguments);
    if (length < 0 || static_cast<std::size_t>(length) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool BuildRegistrationTexts(const char* targetFolder, RegistrationTexts* texts) {
    *texts = RegistrationTexts{};
    char* folder = texts->folder;
    if (!CopyText(texts->folder, targetFolder)) return false;
    TrimSpaces(folder);
    EnsureTrailingBackslash(folder);
    std::size_t length = std::strlen(folder);
    if (length == 0 || folder[length - 1] != '\\') return false;
    const char* viewer = texts->viewerPath;
    return FormatBounded(texts->viewerPath, kPathTextSize, "%sfqshow32.exe", folder) &&
           FormatBounded(texts->openCommand, kCommandTextSize, "\"%s\" \"%%1\"", viewer) &&
           FormatBounded(texts->folderVerbCommand, kCommandTextSize, "\"%s\" \"%%1 /thumbs\"",
                         viewer) &&
           FormatBounded(texts->applicationCommand, kCommandTextSize, "\"%s\"", viewer) &&
           FormatBounded(texts->uninstallString, kCommandTextSize, "\"%sfq_uninstall.exe\"",
                         folder) &&
           FormatBounded(texts->displayIcon, kCommandTextSize, "%s,0", viewer);
}

bool FormatClassName(const char* classSuffix, char* out, std::size_t size) {
    return FormatBounded(out, size, "%s.%s", kProductName, classSuffix);
}

bool FormatClassDescription(const char* classSuffix, char* out, std::size_t size) {
    char upper[kClassNameSize];
    if (!CopyText(upper, classSuffix)) {
        if (size > 0) out[0] = '\0';
        return false;
    }
    for (char* c = upper; *c != '\0'; ++c) {
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    }
    return FormatBounded(out, size, "%s %s File", kProductName, upper);
}

bool FormatIconText(IconKind kind, const char* viewerPath, char* out, std::size_t size) {
    switch (kind) {
        case IconKind::FileItself:
            return FormatBounded(out, size, "%%1");
        case IconKind::ViewerIcon:
            return FormatBounded(out, size, "%s,0", viewerPath);
        case IconKind::VideoIcon:
            return FormatBounded(out, size, "%s,9", viewerPath);
        case IconKind::AudioIcon:
            return FormatBounded(out, size, "%s,8", viewerPath);
    }
    return FormatBounded(out, size, "%s,0", viewerPath);
}
