/*
 * Turns picture files into Picture objects that draw themselves scaled into a rectangle of a
 * device context. The Pictures constructor loads gdiplus.dll at run time, fills an Api table with
 * its flat functions and starts GDI+. Its token is stored only when startup succeeds, and
 * HasGdiplus reports that token. Load uses it to choose between a GDI+ image and a GDI bitmap read
 * by LoadImageA. Each GdiplusPicture disposes its image through a reference to the owning
 * Pictures' Api, so the Pictures object must outlive every picture it hands out.
 */
#include "resources/payload/viewer/pictures.h"

#include <objidl.h>
#include <gdiplus.h>

// The flat GDI+ functions the viewer calls, looked up in the loaded library.
struct Pictures::Api {
    decltype(&Gdiplus::GdiplusStartup) startup = nullptr;
    decltype(&Gdiplus::GdiplusShutdown) shutdown = nullptr;
    decltype(&Gdiplus::DllExports::GdipLoadImageFromFile) loadImage = nullptr;
    decltype(&Gdiplus::DllExports::GdipGetImageWidth) imageWidth = nullptr;
    decltype(&Gdiplus::DllExports::GdipGetImageHeight) imageHeight = nullptr;
    decltype(&Gdiplus::DllExports::GdipDisposeImage) disposeImage = nullptr;
    decltype(&Gdiplus::DllExports::GdipCreateFromHDC) createGraphics = nullptr;
    decltype(&Gdiplus::DllExports::GdipDeleteGraphics) deleteGraphics = nullptr;
    decltype(&Gdiplus::DllExports::GdipDrawImageRectI) drawImage = nullptr;

    // The && chain stops at the first export that is missing, leaving the later pointers null; the
    // constructor then gives up before startup.
    bool Find(HMODULE library) {
        return Look(library, "GdiplusStartup", startup) &&
               Look(library, "GdiplusShutdown", shutdown) &&
               Look(library, "GdipLoadImageFromFile", loadImage) &&
               Look(library, "GdipGetImageWidth", imageWidth) &&
               Look(library, "GdipGetImageHeight", imageHeight) &&
               Look(library, "GdipDisposeImage", disposeImage) &&
               Look(library, "GdipCreateFromHDC", createGraphics) &&
               Look(library, "GdipDeleteGraphics", deleteGraphics) &&
               Look(library, "GdipDrawImageRectI", drawImage);
    }

  private:
    template <typename Function>
    static bool Look(HMODULE library, const char* name, Function& function) {
        // GetProcAddress returns a generic FARPROC, and the cast through void* converts it to the
        // exact function-pointer type of each member.
        function =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
        return function != nullptr;
    }
};

namespace {

class GdiplusPicture : public Picture {
  public:
    GdiplusPicture(const Pictures::Api& api, Gdiplus::GpImage* image, UINT width, UINT height)
        : m_api(api),
          m_image(image),
          m_width(static_cast<int>(width)),
          m_height(static_cast<int>(height)) {}
    ~GdiplusPicture() override { m_api.disposeImage(m_image); }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // A Graphics object is made for each call on the given dc, and the whole image is scaled into
    // the rectangle; if the Graphics cannot be created, nothing is drawn.
    void Draw(HDC dc, int left, int top, int width, int height) const override {
        Gdiplus::GpGraphics* graphics = nullptr;
        if (m_api.createGraphics(dc, &graphics) != Gdiplus::Ok) return;
        m_api.drawImage(graphics, m_image, left, top, width, height);
        m_api.deleteGraphics(graphics);
    }

  private:
    // Points into the Api owned by Pictures, so the destructor's disposeImage call needs that
    // Pictures object still alive.
    const Pictures::Api& m_api;
    Gdiplus::GpImage* m_image;
    int m_width;
    int m_height;
};

class BitmapPicture : public Picture {
  public:
    BitmapPicture(HBITMAP bitmap, const BITMAP& info) : m_bitmap(bitmap), m_info(info) {}
    ~BitmapPicture() override { DeleteObject(m_bitmap); }
    int Width() const override { return m_info.bmWidth; }
    int Height() const override { return m_info.bmHeight; }
    // The bitmap must be selected into a memory DC compatible with dc before StretchBlt can copy
    // it from there.
    void Draw(HDC dc, int left, int top, int width, int height) const override {
        HDC source = CreateCompatibleDC(dc);
        if (source == nullptr) return;
        HGDIOBJ old = SelectObject(source, m_bitmap);
        // HALFTONE would look better but Windows 9x lacks it.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, left, top, width, height, source, 0, 0, m_info.bmWidth, m_info.bmHeight,
                   SRCCOPY);
        // The original object goes back into the memory DC before DeleteDC, so the bitmap is not
        // left selected in a deleted DC and can later be deleted.
        SelectObject(source, old);
        DeleteDC(source);
    }

  private:
    HBITMAP m_bitmap;
    BITMAP m_info;
};

}  // namespace

// The Api table is allocated even when the library is absent; its pointers are used only after
// HasGdiplus is true.
Pictures::Pictures() : m_api(new Api) {
    m_library = LoadLibraryA("gdiplus.dll");
    if (m_library == nullptr || !m_api->Find(m_library)) return;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (m_api->startup(&token, &input, nullptr) == Gdiplus::Ok) m_token = token;
}

Pictures::~Pictures() {
    // Shutdown runs before FreeLibrary because the shutdown function itself lives in the library.
    if (m_token != 0) m_api->shutdown(m_token);
    if (m_library != nullptr) FreeLibrary(m_library);
}

std::unique_ptr<Picture> Pictures::Load(const std::string& path) const {
    if (HasGdiplus()) {
        wchar_t wide[MAX_PATH];
        // The path goes through the ANSI code page; a path that does not fit in MAX_PATH wide
        // characters makes the conversion return 0 and the load fail.
        if (MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH) == 0) return nullptr;
        Gdiplus::GpImage* image = nullptr;
        // While GDI+ runs, a file it cannot read returns null here; the GDI bitmap path is not
        // tried as well.
        if (m_api->loadImage(wide, &image) != Gdiplus::Ok || image == nullptr) return nullptr;
        UINT width = 0;
        UINT height = 0;
        if (m_api->imageWidth(image, &width) != Gdiplus::Ok ||
            m_api->imageHeight(image, &height) != Gdiplus::Ok || width == 0) {
            m_api->disposeImage(image);
            return nullptr;
        }
        // From here the GdiplusPicture owns the image and disposes it in its destructor.
        return std::unique_ptr<Picture>(new GdiplusPicture(*m_api, image, width, height));
    }
    // Reached only without GDI+: LR_LOADFROMFILE reads a bitmap file from disk, and
    // LR_CREATEDIBSECTION loads it as a DIB section.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                     LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP info = {};
    if (bitmap == nullptr) return nullptr;
    // GetObjectA fills in the bitmap's dimensions; a failure or a zero width deletes the bitmap so
    // no handle is left behind.
    if (GetObjectA(bitmap, sizeof info, &info) == 0 || info.bmWidth == 0) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return std::unique_ptr<Picture>(new BitmapPicture(bitmap, info));
}
