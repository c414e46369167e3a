#include "common/content_hash.h"

void ContentHash::Add(const void* bytes, std::size_t size) {
    const unsigned char* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        m_value ^= byte[i];
        m_value *= 0x100000001b3ULL;
    }
}
