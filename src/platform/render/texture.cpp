/*
 * Holds a picture that is either given outright or painted at the first call of image().
 */
#include "platform/render/texture.h"

#include <utility>

namespace velmora {

Texture::Texture(Image image, Wrap wrap) : image_(std::move(image)), wrap_(wrap) {}

Texture::Texture(Painter painter, Wrap wrap) : painter_(std::move(painter)), wrap_(wrap) {}

const Image& Texture::image() const {
    // The painter is taken out before it runs, so it runs once at most, even if it throws.
    if (painter_) image_ = std::exchange(painter_, nullptr)();
    return image_;
}

void Texture::replace(Image image) {
    // A painter left here would overwrite the new picture at the next image().
    painter_ = nullptr;
    image_ = std::move(image);
    ++revision_;
}

}  // namespace velmora
