#pragma once
// The classes of five packaged apps of Windows 8 and later that get "NoOpenWith"
// below HKCU "SOFTWARE\Classes", so that they stop offering themselves for our types.

constexpr int kPackagedAppClassCount = 5;
constexpr const char* kPackagedAppClasses[kPackagedAppClassCount] = {
    "AppXvhc4p7vz4b485xfp46hhk3fq3grkdgjg", "AppXk0g4vb8gvt7b93tg50ybcy892pge6jmt",
    "AppX43hnxtbyyps62jhe9sqpdzxn1790zetc", "AppX9rkaq77s0jzh1tyccadx9ghba15r6t3h",
    "AppX6eg8h5sxqq90pv53845wmnbewywdqq5h",
};
