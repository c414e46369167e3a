#pragma once
// Texts that the registration writes, formed from the installation folder and a
// catalogue row. Each builder is bounded: it returns false (and an empty text)
// instead of writing a shortened name, path or command.
#include <cstddef>

#include "common/text_format.h"
#include "common/text_format.h"
#include "common/text_format.h"
#include "registration/file_types.h"

constexpr int kPathTextSize = 260;     // folder, viewer path and link targets, terminator included
constexpr int kCommandTextSize = 300;  // a quoted path of up to 259 characters and its arguments
constexpr int kKeyPathSize = 512;      // registry key paths
constexpr int kClassNameSize = 64;     // "Fotoquill.<suffix>" and its description

// printf-style formatting that fails instead of truncating.
bool FormatBounded(char* out, std::size_t size, const char* format, ...) FQ_FORMAT_CHECK(3, 4);

// Everything the registration derives from the installation folder once per run.
struct RegistrationTexts {
    char folder[kPathTextSize];                 // trimmed, with a final backslash
    char viewerPath[kPathTextSize];             // folder + "fqshow32.exe"
    char openCommand[kCommandTextSize];         // "<viewer>" "%1"
    char folderVerbCommand[kCommandTextSize];   // "<viewer>" "%1 /thumbs"
    char applicationCommand[kCommandTextSize];  // "<viewer>"
    char uninstallString[kCommandTextSize];     // "<folder>fq_uninstall.exe"
    char displayIcon[kCommandTextSize];         // <viewer>,0
};

// False when the folder is empty after trimming or any derived text does not fit.
bool BuildRegistrationTexts(const char* targetFolder, RegistrationTexts* texts);

// "Fotoquill.<suffix>"
bool FormatClassName(const char* classSuffix, char* out, std::size_t size);
// "Fotoquill <SUFFIX> File", ASCII letters upper-cased, digits kept.
bool FormatClassDescription(const char* classSuffix, char* out, std::size_t size);
// The DefaultIcon text of a row's classes: "%1" or the viewer path with ",0", ",9", ",8".
bool FormatIconText(IconKind kind, const char* viewerPath, char* out, std::size_t size);
