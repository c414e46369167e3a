#pragma once
// A 64-bit hash of a file's bytes (FNV-1a), fed in pieces of any size: the
// uninstaller compares it with the install record to tell whether a file is
// still the one the setup wrote. It detects changes, it is not a defence
// against someone forging a file on purpose.
#include <cstddef>
#include <cstdint>

class ContentHash {
public:
    void Add(const void* bytes, std::size_t size);
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};
