#pragma once
// CBannerStatic: a static text item that paints its own text in a chosen
// colour, face, height and weight on an opaque background of its own.
#include <windows.h>

#include "framework/static_control.h"

class CBannerStatic : public CStatic {
  public:
    // Takes text and background colours from the system colours as they are now.
    CBannerStatic();
    // Deletes the drawing font, then the brush.
    ~CBannerStatic() override;

    // Each operation redraws the attached window at once when redraw is set.
    void SetTextColor(COLORREF color, BOOL redraw);
    // Stores the weight and rebuilds the drawing font from the window's own font.
    void SetBold(BOOL bold, BOOL redraw);
    // Rebuilds the drawing font from face (cut to 31 characters; none: the window font's
    // whole description) and height, antialiased, with the stored weight.
    void SetFontFace(const char* face, int height, BOOL redraw);

    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetBackColor() const { return m_backColor; }
    BOOL IsBold() const { return m_bold; }
    HFONT GetDrawingFont() const { return m_font; }

  protected:
    void PreSubclassWindow() override;
    // Replaces the drawing font by description with the stored weight; nothing without one.
    void ApplyFont(const LOGFONTA* description, BOOL redraw);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

  private:
    // The description of the window's own font (stock fonts when it has none).
    BOOL GetWindowFontDescription(LOGFONTA* description) const;
    void RedrawNow();

    CFont m_font;
    COLORREF m_textColor;
    COLORREF m_backColor;
    CBrush m_backBrush;
    BOOL m_bold = FALSE;
};
