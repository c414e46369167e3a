// The stand-in viewer as the setup installs it: icon positions that links and
// file types point at, and what it shows when started with the arguments the
// shell passes, following the settings file that INI_Folder names.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/process_windows.h"
#include "tests/windows/resources/setup_module.h"

namespace {
const char kViewer[] = "C:\\viewer\\fqshow32.exe";

// The colour bits of an icon's 32 x 32 image, for comparing two icons.
std::vector<unsigned char> IconBits(HICON icon) {
    std::vector<unsigned char> bits;
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return bits;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = 32;
    format.bmiHeader.biHeight = 32;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    bits.resize(32 * 32 * 4);
    HDC dc = GetDC(nullptr);
    if (GetDIBits(dc, info.hbmColor, 0, 32, bits.data(), &format, DIB_RGB_COLORS) != 32)
        bits.clear();
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bits;
}

// A 24-bit bitmap file of the given size, every pixel grey.
std::string SmallBitmap(int width, int height) {
    int rowBytes = (width * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    bytes.append(static_cast<std::size_t>(rowBytes * height), '\x80');
    return bytes;
}

// The viewer's main window once it is shown, else null.
HWND VisibleViewerWindow(DWORD processId) {
    return FindVisibleWindow(processId, "Fotoquill");
}

struct Shown {
    bool window = false;
    std::string title;
    std::string text;
    DWORD exitCode = 99;
};

// Starts the viewer with the arguments in workFolder, reads its window and closes it.
Shown RunViewer(const std::string& arguments, const char* workFolder) {
    Shown shown;
    std::string commandLine =
        std::string("\"") + kViewer + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(kViewer, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, workFolder,
                        &startup, &process)) {
        return shown;
    }
    HWND window = nullptr;
    for (int i = 0; i < 300 && window == nullptr; ++i) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) break;
        window = VisibleViewerWindow(process.dwProcessId);
    }
    if (window != nullptr) {
        shown.window = true;
        char buffer[4096] = "";
        GetWindowTextA(window, buffer, sizeof buffer);
        shown.title = buffer;
        DWORD_PTR ignored = 0;
        buffer[0] = '\0';
        SendMessageTimeoutA(GetDlgItem(window, 100), WM_GETTEXT, sizeof buffer,
                            reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000, &ignored);
        shown.text = buffer;
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 98);
    GetExitCodeProcess(process.hProcess, &shown.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown;
}

class Viewer : public testing::Test {
  protected:
    // The viewer and a picture from the setup's payload; a settings file beside
    // the viewer that points through an environment variable at the one in effect
    // (an undefined reference is dropped, as the setup does when it writes the pointer).
    static void SetUpTestSuite() {
        SetupModule setup;
        for (const char* folder : {"C:\\viewer", "C:\\viewer\\Toolbars", "C:\\viewer\\Bilder",
                                   "C:\\viewer\\daten", "C:\\viewer\\daten\\Profil"}) {
            CreateDirectoryA(folder, nullptr);
        }
        WriteWholeFile(kViewer, setup.Bytes("EXE", 119));
        std::string strip = setup.Bytes("PNG", 176);  // Tavrin_16.png
        WriteWholeFile("C:\\viewer\\Toolbars\\Tavrin_16.png", strip);
        WriteWholeFile("C:\\viewer\\Bilder\\Leiste 16.png", strip);
        WriteWholeFile("C:\\viewer\\Bilder\\notiz.txt", "Hallo");
        WriteWholeFile("C:\\viewer\\Bilder\\klein.bmp", SmallBitmap(3, 2));
        SetEnvironmentVariableA("FQ_VIEWER_DATA", "C:\\viewer\\daten");
        WriteWholeFile("C:\\viewer\\fqshow32.ini",
                       "[Others]\r\nINI_Folder=%FQ_VIEWER_DATA%\\%FQ_UNDEFINED%Profil\r\n[Language]"
                       "\r\nLang=Englisch\r\n");
        WriteWholeFile("C:\\viewer\\daten\\Profil\\fqshow32.ini",
                       "[Language]\r\nDLL=DEUTSCH.DLL\r\nLang=Deutsch\r\n[Toolbar]\r\nSkin=Tavrin_"
                       "16.png\r\nSize=16\r\n");
    }

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "the viewer's window needs an X display (DISPLAY)";
    }
};

TEST_F(Viewer, ShellFindsTheContractedIconsAtTheirIndexes) {
    EXPECT_GE(ExtractIconExA(kViewer, -1, nullptr, nullptr, 0), 10u);
    struct Case {
        int index;
        const char* icon;
    } cases[] = {{0, "00_photo"}, {7, "07_thumbnails"}, {8, "08_audio"}, {9, "09_video"}};
    for (const Case& c : cases) {
        HICON extracted = nullptr;
        ASSERT_EQ(ExtractIconExA(kViewer, c.index, &extracted, nullptr, 1), 1u) << c.index;
        std::string file = HostPathFromEnvironment(
            "FQ_SOURCE_DIR", std::string("resources/payload/icons/") + c.icon + ".ico");
        HANDLE original = LoadImageA(nullptr, file.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE);
        ASSERT_NE(original, nullptr) << file;
        std::vector<unsigned char> expected = IconBits(static_cast<HICON>(original));
        EXPECT_FALSE(expected.empty());
        EXPECT_TRUE(IconBits(extracted) == expected)
            << "icon " << c.index << " should be " << c.icon;
        DestroyIcon(extracted);
        DestroyIcon(static_cast<HICON>(original));
    }
}

TEST_F(Viewer, ShowsTheSettingsInEffectAndWhatItWasAskedToOpen) {
    const std::string settings =
        "Einstellungsdatei: C:\\viewer\\daten\\Profil\\fqshow32.ini\r\nSprache: "
        "Deutsch\r\nSprach-DLL: "
        "DEUTSCH.DLL\r\nSymbolleiste: Tavrin_16.png\r\nSymbolgr\xF6\xDF"
        "e: 16\r\n";
    struct Case {
        const char* arguments;
        const char* workFolder;
        const char* title;
        const char* shown;  // the lines behind the settings
    } cases[] = {
        {"", nullptr, "Fotoquill", ""},
        {"\"C:\\viewer\\Bilder\\Leiste 16.png\"", nullptr,
         "Fotoquill - C:\\viewer\\Bilder\\Leiste 16.png",
         "Datei: C:\\viewer\\Bilder\\Leiste 16.png\r\nGr\xF6\xDF"
         "e: 4151 Bytes\r\nBild: 160 x 16 Pixel\r\n"},
        {"\"C:\\viewer\\Bilder\\klein.bmp\"", nullptr, "Fotoquill - C:\\viewer\\Bilder\\klein.bmp",
         "Datei: C:\\viewer\\Bilder\\klein.bmp\r\nGr\xF6\xDF"
         "e: 78 Bytes\r\nBild: 3 x 2 Pixel\r\n"},
        {"\"C:\\viewer\\Bilder\\notiz.txt\"", nullptr, "Fotoquill - C:\\viewer\\Bilder\\notiz.txt",
         "Datei: C:\\viewer\\Bilder\\notiz.txt\r\nGr\xF6\xDF"
         "e: 5 Bytes\r\nKein lesbares Bild\r\n"},
        {"\"C:\\viewer\\fehlt.jpg\"", nullptr, "Fotoquill - C:\\viewer\\fehlt.jpg",
         "Datei: C:\\viewer\\fehlt.jpg\r\nDatei nicht gefunden\r\n"},
        {"\"C:\\viewer\\Bilder /thumbs\"", nullptr, "Fotoquill - C:\\viewer\\Bilder",
         "Ordner: C:\\viewer\\Bilder\r\nBilder: 2\r\nklein.bmp\r\nLeiste 16.png\r\n"},
        {"\"C:\\viewer\\Bilder\"", nullptr, "Fotoquill - C:\\viewer\\Bilder",
         "Ordner: C:\\viewer\\Bilder\r\nBilder: 2\r\nklein.bmp\r\nLeiste 16.png\r\n"},
        {"/thumbs", "C:\\viewer\\Toolbars", "Fotoquill - C:\\viewer\\Toolbars",
         "Ordner: C:\\viewer\\Toolbars\r\nBilder: 1\r\nTavrin_16.png\r\n"},
    };
    for (const Case& c : cases) {
        Shown shown = RunViewer(c.arguments, c.workFolder);
        ASSERT_TRUE(shown.window) << c.arguments;
        EXPECT_EQ(shown.title, c.title) << c.arguments;
        EXPECT_EQ(shown.text, settings + c.shown) << c.arguments;
        EXPECT_EQ(shown.exitCode, 0u) << c.arguments;
    }
}
// Where the system lacks GDI+ (Windows 98 to 2000 without the redistributable) the
// viewer still starts, shows bitmaps through GDI and says what the rest needs. Run
// on its own with GDI+ hidden from every program (test resources_without_gdiplus).
using ViewerWithoutGdiplus = Viewer;

TEST_F(ViewerWithoutGdiplus, StartsAndShowsBitmaps) {
    ASSERT_EQ(LoadLibraryA("gdiplus.dll"), nullptr) << "GDI+ should be hidden (WINEDLLOVERRIDES)";
    const std::string settings =
        "Einstellungsdatei: C:\\viewer\\daten\\Profil\\fqshow32.ini\r\nSprache: "
        "Deutsch\r\nSprach-DLL: DEUTSCH.DLL\r\nSymbolleiste: Tavrin_16.png\r\nSymbolgr\xF6\xDF"
        "e: 16\r\nOhne GDI+ zeigt Fotoquill nur Bitmaps (BMP); andere Bildformate ben\xF6tigen "
        "GDI+.\r\n";
    struct Case {
        const char* file;
        const char* shown;
    } cases[] = {
        {"C:\\viewer\\Bilder\\klein.bmp",
         "Gr\xF6\xDF"
         "e: 78 Bytes\r\nBild: 3 x 2 Pixel\r\n"},
        {"C:\\viewer\\Bilder\\Leiste 16.png",
         "Gr\xF6\xDF"
         "e: 4151 Bytes\r\nKein lesbares Bild\r\n"},
    };
    for (const Case& c : cases) {
        Shown shown = RunViewer(std::string("\"") + c.file + "\"", nullptr);
        ASSERT_TRUE(shown.window) << c.file;
        EXPECT_EQ(shown.text, settings + "Datei: " + c.file + "\r\n" + c.shown) << c.file;
        EXPECT_EQ(shown.exitCode, 0u) << c.file;
    }
}
}  // namespace
