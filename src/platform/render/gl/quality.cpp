/*
 * Chooses the drawing settings from what the current context reports, so a context must be
 * current. A software renderer gets the modest set and a changed memory allocator; anything else
 * gets the rich set, cut down to the driver's limits.
 */
#include "platform/render/gl/quality.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <malloc.h>

#include "platform/render/gl/objects.h"

namespace velmora::gl {
namespace {

constexpr Quality kSoftware{
    .samples = 0, .shadowMapSide = 2048, .shadowReach = 1, .wideShadowFilter = false, .anisotropy = 1};
constexpr Quality kHardware{
    .samples = 4, .shadowMapSide = 4096, .shadowReach = 1.5f, .wideShadowFilter = true, .anisotropy = 8};

bool Mentions(GLenum property, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(property))).find(word) != std::string_view::npos;
}

/// A software driver allocates and frees megabytes for every frame. Handing them back to the system each time
/// makes the frame four times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Blocks below 32 MB now come from the heap, which is trimmed only once more than 256 MB lie
    // free at its top.
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_TOP_PAD, 16 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
#endif
}

}  // namespace

Quality ChooseQuality() {
    constexpr std::array kSoftwareDrivers{"llvmpipe", "softpipe", "SwiftShader"};
    if (std::ranges::any_of(kSoftwareDrivers, [](const char* name) { return Mentions(GL_RENDERER, name); })) {
        KeepFreedMemory();
        return kSoftware;
    }

    Quality quality = kHardware;
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    // A driver that stops at 2048 gets a map of 2048 instead of 4096.
    quality.shadowMapSide = std::min(quality.shadowMapSide, largestTexture);
    if (!Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) quality.anisotropy = 1;
    return quality;
}

}  // namespace velmora::gl
