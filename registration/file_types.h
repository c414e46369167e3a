#pragma once
// The 68 file types that the setup can associate with the viewer. Row i is list
// row i on the associations page and flag i of the install options.
#include "registration/file_type_counts.h"

// Which icon a row's classes show (the DefaultIcon text).
enum class IconKind {
    FileItself,  // "%1": cursors and icons show themselves
    ViewerIcon,  // the viewer's icon 0
    VideoIcon,   // the viewer's icon 9
    AudioIcon,   // the viewer's icon 8
};

enum class FileTypeGroup { Image, Other, Video, Audio };

// One registered extension (lower case, no dot) and the suffix of the class it points at.
struct FileExtension {
    const char* extension;
    const char* classSuffix;
};

constexpr int kMaxExtensionsPerRow = 3;

struct FileTypeRow {
    int index;
    const char* label;        // shown in the list's first column
    const char* description;  // second column; a trailing " *" marks a plug-in type
    FileExtension extensions[kMaxExtensionsPerRow];
    int extensionCount;
    IconKind iconKind;
    FileTypeGroup group;
};

class FileTypeCatalogue {
  public:
    static int RowCount() { return kFileTypeCount; }
    // The row at index 0..67; nullptr for any other index.
    static const FileTypeRow* Row(int index);
    static bool IsImageRow(int index) { return index >= 0 && index < kImageRowCount; }
};
