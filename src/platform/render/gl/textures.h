#pragma once

#include <optional>

#include "platform/render/gl/device_copies.h"
#include "platform/render/gl/objects.h"
#include "platform/render/texture.h"

namespace velmora {
class GlyphAtlas;
}

namespace velmora::gl {

/// Binds textures on the active unit, uploading what has changed. On the device, colours are multiplied by
/// their alpha, so that filtering leaves no dark fringe.
class Textures {
public:
    explicit Textures(float anisotropy) : anisotropy_(anisotropy) {}

    void bind(const TexturePtr& texture);
    void bind(GlyphAtlas& atlas);
    void releaseUnused() { copies_.releaseUnused(); }

private:
    struct Copy {
        explicit Copy(const Texture& /*source*/) {}
        TextureObject object;
        std::optional<int> revision;
    };
    void upload(const Texture& texture) const;

    float anisotropy_;
    DeviceCopies<Texture, Copy> copies_;
    std::optional<TextureObject> glyphs_;
};

/// The pixels of a framebuffer. Unless it `hasAlpha`, they come out opaque.
Image ReadPixels(GLuint framebuffer, Size size, bool hasAlpha);

}  // namespace velmora::gl
