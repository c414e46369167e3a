// Stand-in for the Fotoquill viewer: keeps the window class, arguments, icons
// and settings keys that the setup relies on, and shows in a read-only text
// field (control 100) what it found, so that tests can read it back.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/env_expansion.h"
#include "common/environment_variable.h"
#include "resources/payload/viewer/pictures.h"
#include "resources/payload/viewer/viewer_command.h"

namespace {
const char kWindowClass[] = "Fotoquill";
const int kTextId = 100;
const int kTextWidth = 420;
const int kMargin = 8;

struct Viewer {
    explicit Viewer(const Pictures& loader) : pictures(loader) {}
    const Pictures& pictures;
    std::string title;
    std::string text;  // lines separated by CR LF
    std::unique_ptr<Picture> toolbar;
    std::unique_ptr<Picture> picture;
    int toolbarHeight = 0;
    HWND textField = nullptr;
};

std::string WithBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    std::string folder(path, length);
    return folder.substr(0, folder.rfind('\\') + 1);
}

std::string ReadSetting(const std::string& file, const char* section, const char* key) {
    char value[MAX_PATH] = "";
    GetPrivateProfileStringA(section, key, "", value, MAX_PATH, file.c_str());
    return value;
}

// The settings file beside the program, or the one in the folder its
// [Others] INI_Folder names, with %VAR% references expanded by the same rule
// as the setup's (an undefined reference is dropped).
std::string SettingsFileInEffect(const std::string& programFolder) {
    std::string own = programFolder + "fqshow32.ini";
    std::string folder = ReadSetting(own, "Others", "INI_Folder");
    if (folder.empty()) return own;
    char expanded[MAX_PATH] = "";
    if (!ExpandEnvironmentReferences(folder.c_str(), LookUpEnvironment, expanded,
                                     sizeof expanded) ||
        expanded[0] == '\0') {
        return own;
    }
    return WithBackslash(expanded) + "fqshow32.ini";
}

void DescribeSettings(Viewer& viewer, const std::string& programFolder) {
    std::string file = SettingsFileInEffect(programFolder);
    bool present = GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    std::string skin = ReadSetting(file, "Toolbar", "Skin");
    viewer.text += "Einstellungsdatei: " + file + (present ? "" : " (nicht vorhanden)") + "\r\n";
    viewer.text += "Sprache: " + ReadSetting(file, "Language", "Lang") + "\r\n";
    viewer.text += "Sprach-DLL: " + ReadSetting(file, "Language", "DLL") + "\r\n";
    viewer.text += "Symbolleiste: " + skin + "\r\n";
    viewer.text +=
        "Symbolgr\xF6\xDF"
        "e: " +
        ReadSetting(file, "Toolbar", "Size") + "\r\n";
    if (!viewer.pictures.HasGdiplus()) {
        viewer.text +=
            "Ohne GDI+ zeigt Fotoquill nur Bitmaps (BMP); andere Bildformate ben\xF6tigen "
            "GDI+.\r\n";
    }
    if (!skin.empty()) viewer.toolbar = viewer.pictures.Load(programFolder + "Toolbars\\" + skin);
    if (viewer.toolbar) viewer.toolbarHeight = viewer.toolbar->Height() + kMargin;
}

void DescribeFile(Viewer& viewer, const std::string& path) {
    viewer.title = "Fotoquill - " + path;
    viewer.text += "Datei: " + path + "\r\n";
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        viewer.text += "Datei nicht gefunden\r\n";
        return;
    }
    ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    viewer.text +=
        "Gr\xF6\xDF"
        "e: " +
        std::to_string(size) + " Bytes\r\n";
    viewer.picture = viewer.pictures.Load(path);
    if (viewer.picture) {
        viewer.text += "Bild: " + std::to_string(viewer.picture->Width()) + " x " +
                       std::to_string(viewer.picture->Height()) + " Pixel\r\n";
    } else {
        viewer.text += "Kein lesbares Bild\r\n";
    }
}

void DescribeFolder(Viewer& viewer, std::string folder) {
    if (folder.empty()) {
        char current[MAX_PATH] = "";
        DWORD length = GetCurrentDirectoryA(MAX_PATH, current);
        if (length > 0 && length < MAX_PATH) folder = current;
    }
    viewer.title = "Fotoquill - " + folder;
    std::vector<std::string> images;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((WithBackslash(folder) + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                IsImageFileName(found.cFileName)) {
                images.push_back(found.cFileName);
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    std::sort(images.begin(), images.end(), [](const std::string& a, const std::string& b) {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    });
    viewer.text += "Ordner: " + folder + "\r\n";
    viewer.text += "Bilder: " + std::to_string(images.size()) + "\r\n";
    for (const std::string& name : images) viewer.text += name + "\r\n";
}

void Paint(HWND window, const Viewer& viewer) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (viewer.toolbar) {
        viewer.toolbar->Draw(dc, kMargin, kMargin / 2, viewer.toolbar->Width(),
                             viewer.toolbar->Height());
    }
    RECT client;
    GetClientRect(window, &client);
    int left = kTextWidth + 2 * kMargin;
    int top = viewer.toolbarHeight + kMargin;
    int roomWidth = client.right - left - kMargin;
    int roomHeight = client.bottom - top - kMargin;
    if (viewer.picture && roomWidth > 0 && roomHeight > 0) {
        // Shrink to fit, keeping the proportions; small pictures keep their size.
        double width = viewer.picture->Width();
        double height = viewer.picture->Height();
        double scale = std::min(1.0, std::min(roomWidth / width, roomHeight / height));
        viewer.picture->Draw(dc, left, top, static_cast<int>(width * scale),
                             static_cast<int>(height * scale));
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Viewer* viewer = reinterpret_cast<Viewer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_CREATE: {
            viewer = static_cast<Viewer*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(viewer));
            viewer->textField = CreateWindowExA(
                WS_EX_CLIENTEDGE, "EDIT", viewer->text.c_str(),
                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                    ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                0, 0, 0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr,
                nullptr);
            SendMessageA(viewer->textField, WM_SETFONT,
                         reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
            return 0;
        }
        case WM_SIZE:
            if (viewer != nullptr) {
                int top = viewer->toolbarHeight + kMargin;
                MoveWindow(viewer->textField, kMargin, top, kTextWidth,
                           HIWORD(lParam) - top - kMargin, TRUE);
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        case WM_PAINT:
            if (viewer != nullptr) {
                Paint(window, *viewer);
                return 0;
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int RunViewer(HINSTANCE instance, int show) {
    // Declared first so that GDI+ shuts down only after the pictures are released.
    Pictures pictures;
    Viewer viewer(pictures);
    viewer.title = "Fotoquill";
    DescribeSettings(viewer, ProgramFolder());
    ViewerRequest request = ParseViewerArguments(ArgumentsOf(GetCommandLineA()));
    // A folder opened like a file gets its thumbnail view.
    if (request.kind == ViewerRequest::Kind::File && IsFolder(request.path)) {
        request.kind = ViewerRequest::Kind::Thumbnails;
    }
    if (request.kind == ViewerRequest::Kind::File) DescribeFile(viewer, request.path);
    if (request.kind == ViewerRequest::Kind::Thumbnails) DescribeFolder(viewer, request.path);

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassA(&windowClass)) return 1;
    HWND window =
        CreateWindowA(kWindowClass, viewer.title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 960, 640, nullptr, nullptr, instance, &viewer);
    if (window == nullptr) return 1;
    ShowWindow(window, show);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    return RunViewer(instance, show);
}
