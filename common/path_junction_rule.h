#pragma once
// Which reparse points lead somewhere else. Junctions and symbolic links carry a
// name-surrogate tag; cloud-file placeholders and deduplicated files do not, and
// are the files themselves.
#include <cstdint>

// tagRead: the reparse tag could be read; tag: that tag. A tag that could not be read (or
// reads as 0, which no reparse point carries) is taken as a junction: we cannot tell.
bool CountsAsJunction(bool tagRead, std::uint32_t tag);
