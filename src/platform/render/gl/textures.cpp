/*
 * Keeps OpenGL's textures in step with the pictures in memory, and reads framebuffers back.
 * Binding is what triggers an upload: a texture goes up whole when its revision differs from the
 * one last sent, the glyph atlas only by its changed rows.
 */
#include "platform/render/gl/textures.h"

#include <algorithm>

#include "platform/render/text/glyph_atlas.h"

namespace velmora::gl {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84fe;  // GL_TEXTURE_MAX_ANISOTROPY_EXT
constexpr int kOpaque = 255;

// Rounds to the nearest: 200 * 128 / 255 gives 100. The limit matters when dividing by alpha: 200
// * 255 / 100 would be 510.
void ScaleColor(Pixel& pixel, int numerator, int denominator) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel =
            static_cast<std::uint8_t>(std::min(((*channel * numerator) + (denominator / 2)) / denominator, kOpaque));
    }
}

Image Premultiplied(Image image) {
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a != kOpaque) ScaleColor(pixel, pixel.a, kOpaque);
    }
    return image;
}

// With five rows, 0 and 4 then 1 and 3 change places, and the middle one stays.
void FlipRows(Image& image) {
    for (int y = 0; y < image.height() / 2; ++y) {
        Pixel* row = &image.at(0, y);
        std::swap_ranges(row, row + image.width(), &image.at(0, image.height() - 1 - y));
    }
}

}  // namespace

// The revision starts out empty, which equals no number, so the first bind uploads. Binding comes
// before that because upload() writes to whatever is bound.
void Textures::bind(const TexturePtr& texture) {
    Copy& copy = copies_.of(texture);
    glBindTexture(GL_TEXTURE_2D, copy.object.id());
    if (std::exchange(copy.revision, texture->revision()) != texture->revision()) upload(*texture);
}

void Textures::upload(const Texture& texture) const {
    // An empty picture becomes one transparent pixel, so that the texture is still complete.
    const Image image = texture.image().empty() ? Image(1, 1) : Premultiplied(texture.image());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    // The minifying filter reads the smaller levels, which must be made anew after each upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = texture.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, anisotropy_);
}

// The atlas is bound even when no row has changed, since the caller is about to draw with it.
void Textures::bind(GlyphAtlas& atlas) {
    if (!glyphs_) glyphs_ = MakeTexture(GL_R8, Size(GlyphAtlas::kSide));
    glBindTexture(GL_TEXTURE_2D, glyphs_->id());
    const auto [first, end] = atlas.takeChangedRows();
    if (first == end) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSide, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &atlas.field()[static_cast<std::size_t>(first) * GlyphAtlas::kSide]);
}

Image ReadPixels(GLuint framebuffer, Size size, bool hasAlpha) {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    for (Pixel& pixel : image.pixels()) {
        if (!hasAlpha) pixel.a = kOpaque;
        // Undoes the multiplication by alpha: 50 at alpha 128 becomes 100. Alpha 0 is left out, as
        // it would divide by zero.
        if (pixel.a != 0 && pixel.a != kOpaque) ScaleColor(pixel, kOpaque, pixel.a);
    }
    // OpenGL's first row is the bottom one, an Image's the top one.
    FlipRows(image);
    return image;
}

}  // namespace velmora::gl
