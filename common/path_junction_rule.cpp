#include "common/path_junction_rule.h"

namespace {
constexpr std::uint32_t kNameSurrogateBit = 0x20000000;
}  // namespace

bool CountsAsJunction(bool tagRead, std::uint32_t tag) {
    if (!tagRead || tag == 0) return true;
    return (tag & kNameSurrogateBit) != 0;
}
