#pragma once

#include <cstddef>

namespace velmora {

/// The process's heap, in bytes.
struct MemoryUse {
    std::size_t allocated;
    std::size_t reserved;
};

MemoryUse CurrentMemoryUse();

}  // namespace velmora
