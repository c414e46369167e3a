#pragma once
// Whether the installed icon library may be replaced by the one we carry.

constexpr long kReplaceableIconLibrarySize = 226816;  // the maker's 4.30 build
constexpr int kCarriedIconLibraryValue = 430;         // "4.30"

// The version text "%d.%d%d" from the product version's high and low word and
// the third number of the file version ("4.30" for 4.3.0.x).
void FormatVersionText(unsigned productHigh, unsigned productLow, unsigned fileBuild, char* out,
                       int outSize);

// The version text read as a decimal number (digits, a point, digits), times 100,
// cut toward zero (in double precision: "4.31" gives 430); at most 2147483647.
int VersionValue(const char* versionText);

// Decision for an icon library that exists and has a readable version: true to
// write ours over it, false to keep it (and count the step as done).
bool MayReplaceIconLibrary(const char* versionText, const char* companyName, long existingSize);
