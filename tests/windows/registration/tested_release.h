#pragma once
// The Windows release the test runner set for this prefix (FQ_WINVER), e.g. "winxp".
#include <cstdlib>
#include <string>

inline std::string TestedRelease() {
    const char* release = std::getenv("FQ_WINVER");
    return release != nullptr ? release : "";
}

inline bool IsWin8FamilyRun() {
    return TestedRelease() == "win8" || TestedRelease() == "win10";
}
