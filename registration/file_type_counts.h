#pragma once
// Sizes of the file-type catalogue that the option record and the command line rely on.
constexpr int kFileTypeCount = 68;  // rows 0..67
constexpr int kImageRowCount = 52;  // rows 0..51 are the image types
