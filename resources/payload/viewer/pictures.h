#pragma once
// Pictures for the stand-in viewer. GDI+ is loaded at run time: Windows 98, Me,
// NT 4.0 and 2000 have it only where a redistributable was installed, and a static
// import would keep the viewer from starting there at all. Without it the viewer
// shows what GDI itself reads, bitmaps.
#include <windows.h>

#include <memory>
#include <string>

class Picture {
  public:
    virtual ~Picture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Draw(HDC dc, int left, int top, int width, int height) const = 0;
};

class Pictures {
  public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // False when GDI+ is missing or does not start: only bitmaps can be shown.
    bool HasGdiplus() const { return m_token != 0; }
    // The picture in the file, or null when neither GDI+ nor GDI can read it.
    std::unique_ptr<Picture> Load(const std::string& path) const;

    struct Api;

  private:
    HMODULE m_library = nullptr;
    ULONG_PTR m_token = 0;
    std::unique_ptr<Api> m_api;
};
