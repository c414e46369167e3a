#include "controls/fit_text.h"

namespace {
constexpr unsigned long kCenter = 0x1;
constexpr unsigned long kRight = 0x2;
constexpr unsigned long kCenterImage = 0x200;
}  // namespace

FitRect FitRectToText(const FitRect& window, const FitRect& client, int textWidth, int textHeight,
                      unsigned long style) {
    FitRect result = window;
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    int neededWidth = textWidth + (width - (client.right - client.left));
    int neededHeight = textHeight + (height - (client.bottom - client.top));

    if ((style & kCenterImage) != 0) {
        int shift = (height - neededHeight) / 2;
        result.top += shift;
        result.bottom -= shift;
    } else {
        result.bottom = result.top + neededHeight;
    }

    if ((style & kCenter) != 0) {
        int shift = (width - neededWidth) / 2;
        result.left += shift;
        result.right -= shift;
    } else if ((style & kRight) != 0) {
        result.left = result.right - neededWidth;
    } else {
        result.right = result.left + neededWidth;
    }
    return result;
}
