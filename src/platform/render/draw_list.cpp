/*
 * Turns boxes, images and text into quads in screen space, grouped into batches for drawing. The
 * current state holds origin, axes, clip and opacity; later calls build on it, and save() and
 * restore() bracket changes to it. Everything drawn ends in add(), which drops quads that cannot
 * be seen, writes four vertices for the others and extends or opens a batch. Drawing order is
 * kept, so later quads cover earlier ones.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/text/glyph_atlas.h"

namespace velmora {
namespace {

/// Clockwise from the top left, as fractions of a rectangle.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Vec2 kMiddle{0.5f, 0.5f};

// Fractions outside 0 to 1 give points beyond the rectangle, which add() uses for the fringe.
Vec2 PointIn(const DrawRect& rect, Vec2 fraction) {
    return rect.min + ((rect.max - rect.min) * fraction);
}

// Rectangles that do not meet give a maximum below the minimum, which IsEmpty() recognises.
DrawRect Overlap(const DrawRect& a, const DrawRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool IsEmpty(const DrawRect& rect) {
    // Written as a negation so that NaN counts as empty too.
    return !(rect.max.x > rect.min.x && rect.max.y > rect.min.y);
}

}  // namespace

/// Its rectangle is in the current units; every other length is in pixels.
struct DrawList::Quad {
    DrawRect rect;
    DrawRect uv{};
    std::array<Pixel, 4> colors{};
    Pixel borderColor{};
    float radius = 0;
    float border = 0;
    float softness = 1;
    /// How far the quad reaches beyond the rectangle, to hold its fading edge.
    float fringe = 0;
};

DrawList::DrawList(Font& font, Vec2 screenSize) : font_(font), screenSize_(screenSize) {
    state_.clip.max = screenSize;
}

void DrawList::save() {
    saved_.push_back(state_);
}

void DrawList::restore() {
    // Needs an earlier save() that has not been restored yet; back() of an empty vector is
    // undefined.
    state_ = saved_.back();
    saved_.pop_back();
}

void DrawList::translate(Vec2 offset) {
    // The offset is in current units, so earlier scaling and rotation apply to it.
    state_.origin = toScreen(offset);
}

void DrawList::scale(Vec2 factor) {
    state_.xAxis *= factor.x;
    state_.yAxis *= factor.y;
}

void DrawList::rotate(float degrees) {
    const float cosine = cosDeg(degrees);
    const float sine = sinDeg(degrees);
    // The old axis is kept, as both new axes are computed from it. At 90 degrees the x axis (1, 0)
    // becomes (0, 1), which points down the screen.
    const Vec2 xAxis = state_.xAxis;
    state_.xAxis = (xAxis * cosine) + (state_.yAxis * sine);
    state_.yAxis = (state_.yAxis * cosine) - (xAxis * sine);
}

void DrawList::clip(const DrawRect& rect) {
    // Clips can only shrink until restore(). The clip stays upright: a rotated rectangle clips to
    // the box around it.
    state_.clip = Overlap(state_.clip, screenBounds(rect));
}

void DrawList::fade(float opacity) {
    // Nested fades multiply: 0.5 within 0.5 leaves 0.25.
    state_.opacity *= opacity;
}

void DrawList::box(const DrawRect& rect, const BoxStyle& style) {
    const Pixel from = faded(style.color);
    const Pixel to = faded(style.gradientTo.value_or(style.color));
    const Pixel borderColor = faded(style.borderColor);
    if (from.a == 0 && to.a == 0 && borderColor.a == 0) return;
    // Radius, border and softness follow the scale of the x axis, even if the y axis is scaled
    // differently.
    const float pixels = pixelsPerUnit().x;
    // At least one pixel, so that edges stay smooth. Half of the fade lies outside the rectangle,
    // hence the fringe.
    const float softness = std::max(style.softness * pixels, 1.0f);
    add({.rect = rect,
         .colors = style.horizontalGradient ? std::array{from, to, to, from} : std::array{from, from, to, to},
         .borderColor = borderColor,
         .radius = style.radius * pixels,
         .border = style.borderWidth * pixels,
         .softness = softness,
         .fringe = softness / 2},
        Paint::Box, nullptr);
}

void DrawList::image(const DrawRect& rect, const TexturePtr& texture, const ImageStyle& style) {
    const Pixel tint = faded(style.tint);
    if (!texture || tint.a == 0) return;
    add({.rect = rect,
         .uv = style.uv,
         .colors = {tint, tint, tint, tint},
         .radius = style.radius * pixelsPerUnit().x,
         .fringe = 0.5f},
        Paint::Image, texture);
}

void DrawList::text(Vec2 leftMiddle, std::string_view line, const TextStyle& style) {
    // Turns a length in current units into units of the glyph's distance field. For glyphs, border
    // and softness are given in those units and not in pixels; the softness is one screen pixel.
    const float fieldPerUnit = 1 / (style.size * GlyphAtlas::kRange);
    const std::vector<GlyphQuad> glyphs = font_.shape(line, style.weight);
    const auto addGlyphs = [&](Pixel color, float growth) {
        if (color.a == 0) return;
        for (const GlyphQuad& glyph : glyphs) {
            add({.rect = {leftMiddle + (glyph.min * style.size), leftMiddle + (glyph.max * style.size)},
                 .uv = {glyph.uvMin, glyph.uvMax},
                 .colors = {color, color, color, color},
                 .border = growth * fieldPerUnit,
                 .softness = fieldPerUnit / pixelsPerUnit().y},
                Paint::Glyph, nullptr);
        }
    };
    // All outlines go first, or one would cover the letter before it.
    if (style.outlineWidth > 0) addGlyphs(faded(style.outlineColor), std::min(style.outlineWidth, style.size / 10));
    // Drawn over the outlines with no growth, so the letters keep their shape.
    addGlyphs(faded(style.color), 0);
}

Vec2 DrawList::toScreen(Vec2 point) const {
    return state_.origin + (state_.xAxis * point.x) + (state_.yAxis * point.y);
}

DrawRect DrawList::screenBounds(const DrawRect& rect) const {
    DrawRect bounds{toScreen(rect.min), toScreen(rect.min)};
    // All four corners are needed, since after a rotation any of them may be the outermost.
    for (const Vec2 corner : kCorners) {
        const Vec2 point = toScreen(PointIn(rect, corner));
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
    }
    return bounds;
}

Vec2 DrawList::pixelsPerUnit() const {
    return {length(state_.xAxis), length(state_.yAxis)};
}

Pixel DrawList::faded(Color color) const {
    color.a *= state_.opacity;
    return ToPixel(color);
}

void DrawList::add(const Quad& quad, Paint paint, const TexturePtr& texture) {
    const Vec2 size = (quad.rect.max - quad.rect.min) * pixelsPerUnit();
    // The negated comparison also drops NaN sizes, and no later line has to divide by a size of
    // zero.
    if (!(size.x > 0 && size.y > 0) || IsEmpty(Overlap(state_.clip, screenBounds(quad.rect)))) return;

    // Corners cannot be rounder than half the shorter side: a radius of 50 on a box of 100 by 20
    // pixels becomes 10.
    const float radius = std::min({quad.radius, size.x / 2, size.y / 2});
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // The offset from the middle in pixels, fringe included. A size of 100 by 20 with a fringe
        // of 0.5 puts the first corner at (-50.5, -10.5), which is the fraction (-0.005, -0.025).
        const Vec2 local = (kCorners.at(i) - kMiddle) * (size + Vec2{2, 2} * quad.fringe);
        const Vec2 fraction = kMiddle + Vec2{local.x / size.x, local.y / size.y};
        // Position and texture coordinates use the same fraction, so the fringe does not stretch
        // the picture.
        vertices_.push_back({toScreen(PointIn(quad.rect, fraction)), PointIn(quad.uv, fraction), local, size / 2.0f,
                             radius, quad.border, quad.softness, quad.colors.at(i), quad.borderColor});
    }
    // Just the last batch is considered, because joining an earlier one would change what covers
    // what.
    const bool continues = !batches_.empty() && batches_.back().paint == paint && batches_.back().texture == texture &&
                           batches_.back().clip == state_.clip;
    if (!continues) batches_.push_back({paint, texture, state_.clip, 0});
    // Batches hold counts and no offsets, so their order must match that of the vertices, four to
    // a quad.
    ++batches_.back().quads;
}

}  // namespace velmora
