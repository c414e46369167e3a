#pragma once
// Where a static item goes when it is fitted to its text: the rectangle
// arithmetic, apart from the window calls that gather its inputs.

struct FitRect {
    int left;
    int top;
    int right;
    int bottom;
};

// window and client are both in the parent's coordinates; text is the measured
// extent of the window text. The needed size is the text plus the window's
// borders (window size minus client size). Vertically centred items
// (SS_CENTERIMAGE, 0x200) move top and bottom by half the difference each,
// others keep their top. Centred items (SS_CENTER, 0x1) move both sides by half
// the difference each, right-aligned ones (SS_RIGHT, 0x2) keep their right
// edge, others their left edge. Halves truncate toward zero, so an odd
// difference leaves a centred item one pixel off the needed size.
FitRect FitRectToText(const FitRect& window, const FitRect& client, int textWidth, int textHeight,
                      unsigned long style);
