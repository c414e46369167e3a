#pragma once
// How the banner lays out its text, decided from the static item's style bits.

// DT_CENTER (1) for SS_CENTER (0x1), else DT_RIGHT (2) for SS_RIGHT (0x2), else
// left (0); plus DT_VCENTER | DT_SINGLELINE (0x24) for SS_CENTERIMAGE (0x200),
// else DT_WORDBREAK (0x10).
unsigned BannerTextFormat(unsigned long style);
