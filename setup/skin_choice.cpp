#include "setup/skin_choice.h"

int DisplayScalePercent(int pixelsPerInch) {
    // In 64 bits, so that no reported resolution can overflow the product.
    long long scale = static_cast<long long>(pixelsPerInch) * 100 / 96;
    if (scale > 1000000) return 1000000;
    if (scale < 0) return 0;
    return static_cast<int>(scale);
}

SkinChoice ChooseSkin(int scalePercent, int (*screenHeight)()) {
    if (screenHeight() >= 1600 || scalePercent >= 170) return {"gnome-colors-human_48.png", "48"};
    if (screenHeight() > 1200 || scalePercent >= 150) return {"gnome-colors-wise_32.png", "32"};
    if (screenHeight() < 768) return {"Tavrin_16.png", "16"};
    return {"Marlbeck_24.png", "24"};
}
