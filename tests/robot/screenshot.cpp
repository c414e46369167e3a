#include "tests/robot/screenshot.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

struct MemoryDc {
    HDC dc;
    explicit MemoryDc(HDC compatible) : dc(CreateCompatibleDC(compatible)) {}
    ~MemoryDc() { DeleteDC(dc); }
};

struct Bitmap {
    HBITMAP bitmap;
    Bitmap(HDC dc, int width, int height) : bitmap(CreateCompatibleBitmap(dc, width, height)) {}
    ~Bitmap() { DeleteObject(bitmap); }
};
}  // namespace

bool SaveWindowImage(HWND window, const std::string& path) {
    RECT rect = {};
    if (!GetWindowRect(window, &rect)) return false;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;

    ScreenDc screen;
    MemoryDc memory(screen.dc);
    Bitmap bitmap(screen.dc, width, height);
    if (screen.dc == nullptr || memory.dc == nullptr || bitmap.bitmap == nullptr) return false;
    HGDIOBJ old = SelectObject(memory.dc, bitmap.bitmap);
    BOOL copied = BitBlt(memory.dc, 0, 0, width, height, screen.dc, rect.left, rect.top, SRCCOPY);
    SelectObject(memory.dc, old);
    if (!copied) return false;

    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up rows, as BMP files keep them
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
    std::vector<unsigned char> pixels(stride * static_cast<std::size_t>(height));
    if (!GetDIBits(memory.dc, bitmap.bitmap, 0, static_cast<UINT>(height), pixels.data(),
                   reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS)) {
        return false;
    }

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    std::unique_ptr<FILE, FileCloser> out(fopen(path.c_str(), "wb"));
    if (!out) return false;
    return fwrite(&file, sizeof file, 1, out.get()) == 1 &&
           fwrite(&info, sizeof info, 1, out.get()) == 1 &&
           fwrite(pixels.data(), 1, pixels.size(), out.get()) == pixels.size() &&
           fflush(out.get()) == 0;
}
