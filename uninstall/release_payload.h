#pragma once
// This release's payload as the build made it (the uninstaller itself aside): without
// a record a file goes by name only when its size and bytes are one of these.
#include <cstdint>

struct ReleasePayloadFile {
    const char* subpath;  // below the install folder, e.g. "Plugins\\Icons.dll"
    std::uint64_t size;
    const char* sha256;  // 64 lower-case hexadecimal digits
};

extern const ReleasePayloadFile kReleasePayload[];
extern const int kReleasePayloadCount;
