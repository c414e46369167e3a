#pragma once
// What a test can read back from a static control and its dialog.
#include <windows.h>

#include <string>
#include <vector>

struct ColourAnswer {
    COLORREF text;
    int backgroundMode;
    HBRUSH brush;
};

// The answer the dialog gives to its child's colour query (WM_CTLCOLORSTATIC).
ColourAnswer QueryColours(HWND dialog, HWND control);
// The description of the font the control currently draws with (WM_GETFONT).
LOGFONTA WindowFont(HWND control);
// The window rectangle of control in its parent's client coordinates.
RECT RectInParent(HWND control);
// True when the control has an area waiting to be painted.
bool HasPendingPaint(HWND control);

// The client area's pixels, row by row, read back from the window's device context.
class Capture {
  public:
    explicit Capture(HWND window);
    int width() const { return m_width; }
    int height() const { return m_height; }
    COLORREF At(int x, int y) const;
    int Count(COLORREF colour) const;
    // The smallest rectangle holding every pixel that differs from background; empty if none.
    RECT BoundsOfAllBut(COLORREF background) const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};
