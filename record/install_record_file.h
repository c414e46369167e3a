#pragma once
// The install record and the payload on disk: reading a record file and
// measuring a file the way the record describes it.
#include <cstdint>
#include <string>

// The whole file as bytes; false when it cannot be opened or read, or holds more
// than maxSize bytes (no record is that big; a bigger file is not ours).
bool ReadWholeFile(const char* path, std::size_t maxSize, std::string* bytes);

// The size and content hash of a file; false when it cannot be read.
bool MeasureFile(const char* path, std::uint64_t* size, std::uint64_t* hash);
