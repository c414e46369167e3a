// How the stand-in viewer reads its command line and picks the files of its
// thumbnail view.
#include "resources/payload/viewer/viewer_command.h"

#include <gtest/gtest.h>

namespace {
using Kind = ViewerRequest::Kind;

TEST(ViewerCommand, ArgumentsFollowTheQuotedOrPlainProgramName) {
    struct Case {
        const char* commandLine;
        const char* arguments;
    } cases[] = {
        {"\"C:\\Program Files\\Fotoquill\\fqshow32.exe\" \"C:\\a b.png\"", "\"C:\\a b.png\""},
        {"C:\\Fotoquill\\fqshow32.exe  /thumbs ", "/thumbs"},
        {"\"C:\\Fotoquill\\fqshow32.exe\"", ""},
        {"fqshow32.exe", ""},
        {"\"C:\\unterminated", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ArgumentsOf(c.commandLine), c.arguments) << c.commandLine;
}

TEST(ViewerCommand, FileFolderOrNothing) {
    struct Case {
        const char* arguments;
        Kind kind;
        const char* path;
    } cases[] = {
        {"", Kind::Nothing, ""},
        {"\"\"", Kind::Nothing, ""},
        {"\"C:\\Bilder\\Urlaub 2009\\Strand.jpg\"", Kind::File,
         "C:\\Bilder\\Urlaub 2009\\Strand.jpg"},
        {"C:\\Bilder\\ohne Anf\xFChrungszeichen.png", Kind::File,
         "C:\\Bilder\\ohne Anf\xFChrungszeichen.png"},
        {"/thumbs", Kind::Thumbnails, ""},
        {"\"/thumbs\"", Kind::Thumbnails, ""},
        // The shell's folder and drive verb: "%1 /thumbs" inside one pair of quotes.
        {"\"C:\\Bilder /thumbs\"", Kind::Thumbnails, "C:\\Bilder"},
        {"\"C:\\ /thumbs\"", Kind::Thumbnails, "C:\\"},
        {"\"C:\\Meine Bilder  /thumbs\"", Kind::Thumbnails, "C:\\Meine Bilder"},
        {"\"C:\\Bilder\" /thumbs", Kind::Thumbnails, "C:\\Bilder"},
        {"C:\\Bilder /thumbs", Kind::Thumbnails, "C:\\Bilder"},
        // Only a separate "/thumbs" word asks for the thumbnail view.
        {"\"C:\\Bilder/thumbs\"", Kind::File, "C:\\Bilder/thumbs"},
        {"\"C:\\x\\my/thumbs.png\"", Kind::File, "C:\\x\\my/thumbs.png"},
        {"\"C:\\Bilder /THUMBS\"", Kind::File, "C:\\Bilder /THUMBS"},
    };
    for (const Case& c : cases) {
        ViewerRequest request = ParseViewerArguments(c.arguments);
        EXPECT_EQ(request.kind, c.kind) << c.arguments;
        EXPECT_EQ(request.path, c.path) << c.arguments;
    }
}

TEST(ViewerCommand, ThumbnailViewListsImagesByExtensionInAnyCase) {
    for (const char* name :
         {"a.jpg", "B.JPEG", "c.Png", "d.gif", "e.bmp", "f.tif", "g.tiff", "h.ico"}) {
        EXPECT_TRUE(IsImageFileName(name)) << name;
    }
    for (const char* name : {"notiz.txt", "png", "archiv.png.zip", "ohne_punkt", ".", "jpg."}) {
        EXPECT_FALSE(IsImageFileName(name)) << name;
    }
}
}  // namespace
