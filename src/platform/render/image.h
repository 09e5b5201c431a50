#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace velmora {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Channels outside 0..1 are clamped.
Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

/// A picture in memory. Pixel (0, 0) is the top left one.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    /// Row after row, from the top.
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// Whatever of the rectangle lies outside this picture comes out transparent.
    Image cropped(int left, int top, int width, int height) const;
    /// Bilinear; when shrinking, every source pixel counts.
    Image resized(int width, int height) const;

    bool operator==(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return (static_cast<std::size_t>(y) * width_) + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// The longest side that DecodeImage accepts: pictures come from other players.
constexpr int kMaxDecodedSide = 4096;

/// Reads a JPEG or a PNG. Empty for anything else, for a damaged file and for an oversized picture.
std::optional<Image> DecodeImage(std::string_view bytes, std::size_t maxSide = kMaxDecodedSide);
/// The encoders throw std::runtime_error for an empty picture. A JPEG has no alpha; `quality` is 1..100.
std::string EncodeJpeg(const Image& image, int quality);
std::string EncodePng(const Image& image);

}  // namespace velmora
