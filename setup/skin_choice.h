#pragma once
// The viewer's default toolbar skin, chosen by display scale and screen height.

struct SkinChoice {
    const char* skin;  // image file name in the viewer's "Toolbars" folder
    const char* size;  // its button size in pixels, as text
};

// Scale in percent from the horizontal pixels per inch (96 is 100 %), remainder dropped.
int DisplayScalePercent(int pixelsPerInch);

// The first matching row: very high or very dense screens get 48-pixel buttons,
// high or dense ones 32, small ones 16, the rest 24. The height is asked anew
// for each comparison, as the screen may be queried live.
SkinChoice ChooseSkin(int scalePercent, int (*screenHeight)());
