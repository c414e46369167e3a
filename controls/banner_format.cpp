#include "controls/banner_format.h"

namespace {
constexpr unsigned long kStyleCenter = 0x1;
constexpr unsigned long kStyleRight = 0x2;
constexpr unsigned long kStyleCenterImage = 0x200;
constexpr unsigned kDrawCenter = 0x1;
constexpr unsigned kDrawRight = 0x2;
constexpr unsigned kDrawVCenterSingleLine = 0x24;
constexpr unsigned kDrawWordBreak = 0x10;
}  // namespace

unsigned BannerTextFormat(unsigned long style) {
    unsigned format = 0;
    if ((style & kStyleCenter) != 0) {
        format = kDrawCenter;
    } else if ((style & kStyleRight) != 0) {
        format = kDrawRight;
    }
    format |= (style & kStyleCenterImage) != 0 ? kDrawVCenterSingleLine : kDrawWordBreak;
    return format;
}
