/*
 * Paints straight into an image in memory, so the order of calls is the order of the layers. Every
 * stroke goes through `visitPixels`, which turns two corners in frame coordinates into a range of
 * pixels and hands each pixel, with its centre, to a callback that blends or scales it. `frame`
 * sets the mapping that the strokes share, and the constructor calls it so that the mapping exists
 * before the first stroke.
 */
#include "content/kit/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/text/typefaces.h"

namespace velmora {
namespace {

Vec2 Divided(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

// Puts the colour over what is there, with alpha not premultiplied. Half-covering paint on a
// half-clear pixel gives a total of 0.5 + 0.5 * 0.5 = 0.75, and the new colour weighs 0.5 / 0.75,
// two thirds. The early return also keeps `total` from being zero in that division.
void LayOver(Pixel& pixel, Color color, float coverage) {
    const float alpha = color.a * coverage;
    if (alpha <= 0) return;
    const Color under = ToColor(pixel);
    const float total = alpha + under.a * (1 - alpha);
    pixel = ToPixel(lerp(under, color, alpha / total).withAlpha(total));
}

// The ink in a square of the glyph's pixels, averaged over a few samples.
float InkAround(const GlyphBitmap& glyph, Vec2 centre, float side) {
    constexpr int kSamples = 4;
    // Spreads four steps over the side: for a side of 4 they fall at -1.5, -0.5, 0.5 and 1.5 from
    // the middle. `floor` matters left of the glyph, where a plain cast would turn -0.5 into
    // column 0 and smear its ink outwards.
    const auto sample = [side](float middle, int step) {
        return static_cast<int>(std::floor(middle + ((step + 0.5f) / kSamples - 0.5f) * std::max(side, 1.0f)));
    };
    float sum = 0;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const int x = sample(centre.x, i % kSamples);
        const int y = sample(centre.y, i / kSamples);
        if (x >= 0 && y >= 0 && x < glyph.width && y < glyph.height) sum += glyph.coverage[y * glyph.width + x];
    }
    return sum / (255 * kSamples * kSamples);
}

}  // namespace

Paint Gradient(Vec2 start, Color from, Vec2 end, Color to) {
    // Dividing by the squared length makes the dot product 0 at `start` and 1 at `end`, so the two
    // points must differ.
    const Vec2 slope = (end - start) / dot(end - start, end - start);
    return [=](Vec2 point) { return lerp(from, to, dot(point - start, slope)); };
}

Painter::Painter(int width, int height, Color background) : image_(width, height, ToPixel(background)) {
    frame({0, 0}, {1, 1});
}

// Defined here because `unique_ptr` needs the complete `Typefaces` to delete it, and the header
// just declares it.
Painter::~Painter() = default;

void Painter::frame(Vec2 uvMin, Vec2 uvMax, Vec2 topLeft, Vec2 bottomRight) {
    const Vec2 size(image_.width(), image_.height());
    const auto pixelAt = [size](Vec2 uv) {
        return Vec2{std::round(clamp01(uv.x) * size.x), std::round(clamp01(uv.y) * size.y)};
    };
    // The end pixel is exclusive, and both corners round alike, so frames that share a texture
    // coordinate meet without gap or overlap.
    firstPixel_ = pixelAt(uvMin);
    endPixel_ = pixelAt(uvMax);
    // Negative on an axis that the frame turns round. With 256 pixels, u from 0.5 to 1 and x from
    // -1 to 1, a pixel is 2 / 128 wide and the origin, at pixel 0, lies at -1 - 128 / 64 = -3.
    pixelSize_ = Divided(bottomRight - topLeft, (uvMax - uvMin) * size);
    origin_ = topLeft - uvMin * size * pixelSize_;
}

template <typename Visit>
void Painter::visitPixels(Vec2 corner, Vec2 opposite, const Visit& visit) {
    const Vec2 a = Divided(corner - origin_, pixelSize_);
    const Vec2 b = Divided(opposite - origin_, pixelSize_);
    // The corners may come in either order once an axis is turned, hence the inner min and max.
    // The spare pixels make up for the cut to whole numbers, and the outer clamp keeps every
    // stroke inside the frame.
    const int left = static_cast<int>(std::max(std::min(a.x, b.x) - 1, firstPixel_.x));
    const int right = static_cast<int>(std::min(std::max(a.x, b.x) + 2, endPixel_.x));
    const int top = static_cast<int>(std::max(std::min(a.y, b.y) - 1, firstPixel_.y));
    const int bottom = static_cast<int>(std::min(std::max(a.y, b.y) + 2, endPixel_.y));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(image_.at(x, y), origin_ + Vec2{x + 0.5f, y + 0.5f} * pixelSize_);
    }
}

void Painter::fill(Color color) {
    fill([color](Vec2) { return color; });
}

void Painter::fill(const Paint& paint) {
    // Starts at pixel 0 of the picture, not of the frame; the clamp in `visitPixels` cuts off what
    // lies before `firstPixel_`.
    visitPixels(origin_, origin_ + endPixel_ * pixelSize_,
                [&](Pixel& pixel, Vec2 point) { LayOver(pixel, paint(point), 1); });
}

void Painter::fill(const PaintShape& shape, Color color, float blur) {
    fill(shape, [color](Vec2) { return color; }, blur);
}

void Painter::fill(const PaintShape& shape, const Paint& paint, float blur) {
    // Even without blur the edge fades over one pixel's diagonal, which smooths it. Coverage is
    // one half on the outline itself and reaches zero `edge / 2` outside, so the widened corners
    // take in the whole fade.
    const float edge = blur + length(pixelSize_);
    visitPixels(shape.min - Vec2{edge, edge}, shape.max + Vec2{edge, edge}, [&](Pixel& pixel, Vec2 point) {
        const float coverage = smoothStep(edge / 2, -edge / 2, shape.distance(point));
        if (coverage > 0) LayOver(pixel, paint(point), coverage);
    });
}

void Painter::shade(const std::function<float(Vec2)>& brightness) {
    visitPixels(origin_, origin_ + endPixel_ * pixelSize_,
                [&](Pixel& pixel, Vec2 point) { pixel = ToPixel(ToColor(pixel) * brightness(point)); });
}

void Painter::text(std::string_view line, Vec2 centre, float size, Color color, float slant) {
    if (!typefaces_) typefaces_ = std::make_unique<Typefaces>();
    // Lettering reads the right way round in the picture, whichever way the frame's axes point.
    const Vec2 em{std::copysign(size, pixelSize_.x), std::copysign(size, pixelSize_.y)};
    const Vec2 glyphPixel = em / Typefaces::kRasterSize;
    const auto advance = [&](char letter) { return typefaces_->advance(letter, FontWeight::Bold) * em.x; };

    Vec2 pen = centre;
    // Moves the pen back by half the line's width. The advance has the sign of `em.x`, so this
    // also holds in a frame whose x axis is turned.
    for (const char letter : line) pen.x -= advance(letter) / 2;
    for (const char letter : line) {
        const GlyphBitmap glyph = typefaces_->rasterise(letter, FontWeight::Bold);
        visitPixels(pen - em * Vec2{0.3f, 0.7f}, pen + em * Vec2{1.4f, 0.7f}, [&](Pixel& pixel, Vec2 point) {
            const Vec2 fromPen = Divided(point - pen, glyphPixel);
            // Above the pen y is negative, so with a slant of 0.2 a point 10 glyph pixels up reads
            // the ink 2 pixels further left, and the letter leans right.
            const Vec2 upright{fromPen.x + fromPen.y * slant, fromPen.y};
            LayOver(pixel, color, InkAround(glyph, upright - glyph.offset, pixelSize_.x / glyphPixel.x));
        });
        pen.x += advance(letter);
    }
}

}  // namespace velmora
