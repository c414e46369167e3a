#pragma once
// SHA-256 (FIPS 180-4), fed in pieces of any size. The uninstaller compares files
// with the release's payload table, which the build computes with the same digest.
#include <cstddef>
#include <cstdint>
#include <string>

class Sha256 {
  public:
    Sha256();
    void Add(const void* bytes, std::size_t size);
    // The digest as 64 lower-case hexadecimal digits; ends the computation.
    std::string HexDigest();

  private:
    void Block(const unsigned char* block);

    std::uint32_t m_state[8];
    unsigned char m_buffer[64];
    std::size_t m_buffered = 0;
    std::uint64_t m_length = 0;
};
