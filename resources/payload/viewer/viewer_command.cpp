/*
 * Reads the viewer's command line in two stages: ArgumentsOf drops the program name, and
 * ParseViewerArguments turns the rest into a ViewerRequest. IsImageFileName separately decides
 * which names the thumbnail list shows. Only the space character counts as a blank, and "/thumbs"
 * is matched case-sensitively.
 */
#include "resources/payload/viewer/viewer_command.h"

#include <cctype>
#include <cstddef>

namespace {
const char kThumbsOption[] = "/thumbs";
// sizeof counts the terminator, so this is 7, the length of "/thumbs".
const std::size_t kThumbsLength = sizeof kThumbsOption - 1;

std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // For "  a b  " first is 2 and the last non-space is at 4, giving "a b"; an all-space text
    // gives empty.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::string ArgumentsOf(const std::string& commandLine) {
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        end = commandLine.find('"', 1);
        // For "\"C:\\P\\v.exe\" a.jpg" end lands just past the closing quote and the trimmed rest
        // is "a.jpg"; an unclosed quote makes the whole line the program name.
        end = end == std::string::npos ? commandLine.size() : end + 1;
    } else {
        end = commandLine.find(' ');
        if (end == std::string::npos) end = commandLine.size();
    }
    return TrimSpaces(commandLine.substr(end));
}

ViewerRequest ParseViewerArguments(const std::string& arguments) {
    std::string text = TrimSpaces(arguments);
    std::string behindQuotes;
    if (!text.empty() && text[0] == '"') {
        std::size_t close = text.find('"', 1);
        if (close != std::string::npos) behindQuotes = TrimSpaces(text.substr(close + 1));
        // With no closing quote, everything after the opening quote becomes the text.
        text =
            TrimSpaces(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    }

    ViewerRequest request;
    // Covers "\"C:\\Bilder\" /thumbs" (path C:\Bilder) and a bare "/thumbs" (empty path, the
    // current folder).
    if (behindQuotes == kThumbsOption || text == kThumbsOption) {
        request.kind = ViewerRequest::Kind::Thumbnails;
        request.path = text == kThumbsOption ? std::string() : text;
    } else if (text.size() > kThumbsLength &&
               text.compare(text.size() - kThumbsLength, kThumbsLength, kThumbsOption) == 0 &&
               text[text.size() - kThumbsLength - 1] == ' ') {
        // The folder verb's "C:\Bilder /thumbs": one quoted text holding both.
        request.kind = ViewerRequest::Kind::Thumbnails;
        // For "C:\Bilder /thumbs", 17 characters, the first 10 are kept and trimmed to
        // "C:\Bilder".
        request.path = TrimSpaces(text.substr(0, text.size() - kThumbsLength));
    } else if (!text.empty()) {
        request.kind = ViewerRequest::Kind::File;
        request.path = text;
    }
    return request;
}

bool IsImageFileName(const std::string& name) {
    static const char* const kExtensions[] = {".bmp", ".gif", ".ico",  ".jpe", ".jpeg", ".jpg",
                                              ".png", ".tif", ".tiff", ".wmf", ".emf"};
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    // Only the text from the last dot is compared, so "a.tar.JPG" gives ".jpg" and matches, while
    // "photo." gives "." and does not.
    std::string extension = Lowered(name.substr(dot));
    for (const char* known : kExtensions) {
        if (extension == known) return true;
    }
    return false;
}
