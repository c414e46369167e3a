#pragma once
// The 33 files that the setup carries as resources, in extraction order.

constexpr int kPayloadStepCount = 33;
constexpr int kIconLibraryStep = 18;  // replaced only under the icon-library rule
constexpr int kHtmlResourceType = 23;  // the standard RT_HTML type
// Longest path below the target folder: "Toolbars\gnome-colors-human_48.png".
constexpr int kLongestPayloadSubpath = 34;
// A completed target folder (final backslash included) longer than this cannot hold the payload.
constexpr int kMaxTargetFolderLength = 259 - kLongestPayloadSubpath;

struct PayloadStep {
    int step;               // 1..33
    const char* subfolder;  // "" for the target folder itself
    const char* fileName;
    const char* typeName;  // custom type name, or nullptr for the numeric HTML type
    int resourceId;
};

extern const PayloadStep kPayloadCatalogue[kPayloadStepCount];
