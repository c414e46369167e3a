#pragma once
// What the stand-in viewer is asked to show, read from its command line, and
// the file-name rule of its thumbnail list. No platform calls here.
#include <string>

struct ViewerRequest {
    enum class Kind { Nothing, File, Thumbnails };
    Kind kind = Kind::Nothing;
    std::string path;  // the file, or the thumbnails' folder (empty: the current folder)
};

// The text behind the program name of a whole command line, which may be quoted.
std::string ArgumentsOf(const std::string& commandLine);

// Reads the arguments: a file path, "/thumbs" alone, or a folder followed by
// " /thumbs" inside the same pair of quotes, as the shell's folder verb passes it.
ViewerRequest ParseViewerArguments(const std::string& arguments);

// True for the file names that the thumbnail view lists (by extension, any case).
bool IsImageFileName(const std::string& name);
