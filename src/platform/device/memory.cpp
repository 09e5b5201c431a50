/*
 * Adds separately mapped blocks to both figures, as glibc's arena counts leave them out.
 */
#include "platform/device/memory.h"

#include <malloc.h>

namespace velmora {

MemoryUse CurrentMemoryUse() {
    const auto heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd};
}

}  // namespace velmora
