#pragma once

#include <functional>
#include <memory>

#include "platform/render/image.h"

namespace velmora {

/// A picture that materials and the UI draw with, always mip-mapped. Texture coordinate (0, 0) is its top
/// left corner and (1, 1) its bottom right. It lives in a shared_ptr; its copy on the graphics device goes
/// with it.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    using Painter = std::function<Image()>;

    explicit Texture(Image image, Wrap wrap = Wrap::Repeat);
    /// `painter` runs when the picture is first needed, so a run that draws nothing paints nothing. It may run on
    /// another thread, and must not reach for the game.
    explicit Texture(Painter painter, Wrap wrap = Wrap::Repeat);

    /// Paints the picture if that has not happened yet.
    const Image& image() const;
    bool isPainted() const { return !painter_; }
    Wrap wrap() const { return wrap_; }

    /// Everything that shows this texture shows the new picture.
    void replace(Image image);
    /// Counts the replacements.
    int revision() const { return revision_; }

private:
    mutable Painter painter_;
    mutable Image image_;
    Wrap wrap_;
    int revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace velmora
