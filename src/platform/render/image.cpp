/*
 * Converts, crops and resizes pictures in memory. Resizing makes two passes, each of which resizes
 * the rows and swaps the axes, so the second handles the former columns and restores the
 * orientation. Between the passes the colours are rounded to bytes.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/glm_bridge.h"

namespace velmora {
namespace {

constexpr float kFull = 255;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * kFull));
}

// Colours are mixed multiplied by their alpha, so that invisible pixels do not tint their neighbours.
vec4 Weighted(Pixel pixel) {
    // The fourth component ends up as the alpha, so a sum of these also carries the total alpha.
    const Color color = ToColor(pixel);
    return vec4(color.r, color.g, color.b, 1) * color.a;
}

// An opaque red and an invisible pixel in equal parts sum to (0.5, 0, 0, 0.5), which comes out as
// full red at half alpha.
Pixel Unweighted(const vec4& sum) {
    return sum.w > 0 ? ToPixel({sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w}) : Pixel{};
}

struct Tap {
    int source;
    float weight;
};

/// The source pixels of one row or column that make target pixel `index`: a tent filter.
std::vector<Tap> TapsFor(int index, int sourceSize, int targetSize) {
    // From 4 pixels to 2, target 0 has its centre at 0.5 and a reach of 2. It takes places -1 to 2
    // with weights 0.25, 0.75, 0.75 and 0.25, divided by their total of 2.
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    // When enlarging, the reach stays at one pixel, so that neighbours are still blended.
    const float reach = std::max(ratio, 1.0f);
    const float centre = ((static_cast<float>(index) + 0.5f) * ratio) - 0.5f;
    std::vector<Tap> taps;
    float total = 0;
    for (int i = static_cast<int>(std::ceil(centre - reach)); static_cast<float>(i) < centre + reach; ++i) {
        // Places beyond the edge repeat the edge pixel; above, -1 adds to pixel 0.
        taps.push_back({std::clamp(i, 0, sourceSize - 1), 1 - (std::abs(static_cast<float>(i) - centre) / reach)});
        total += taps.back().weight;
    }
    for (Tap& tap : taps) tap.weight /= total;
    return taps;
}

/// Resizes the rows and turns them into columns, so that doing it twice resizes both ways.
Image ResizeRowsIntoColumns(const Image& source, int length) {
    Image result(source.height(), length);
    for (int column = 0; column < length; ++column) {
        // The taps depend on the column alone, so all rows share them.
        const std::vector<Tap> taps = TapsFor(column, source.width(), length);
        for (int row = 0; row < source.height(); ++row) {
            vec4 sum(0);
            for (const Tap& tap : taps) sum += Weighted(source.at(tap.source, row)) * tap.weight;
            result.at(row, column) = Unweighted(sum);
        }
    }
    return result;
}

}  // namespace

Pixel ToPixel(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
    const auto fraction = [](std::uint8_t byte) { return static_cast<float>(byte) / kFull; };
    return {fraction(pixel.r), fraction(pixel.g), fraction(pixel.b), fraction(pixel.a)};
}

// The members are declared in this order, so the pixel count uses the sizes after negative ones
// have become 0.
Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Image Image::cropped(int left, int top, int width, int height) const {
    Image result(width, height);
    // Only the overlap is copied. With `left` at -2, source column 0 lands in column 2.
    for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x)
            result.at(x - left, y - top) = at(x, y);
    }
    return result;
}

Image Image::resized(int width, int height) const {
    // Without source pixels there is nothing to tap, so the result is a transparent picture of the
    // size asked for.
    if (empty()) return {width, height};
    return ResizeRowsIntoColumns(ResizeRowsIntoColumns(*this, width), height);
}

}  // namespace velmora
