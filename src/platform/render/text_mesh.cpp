/*
 * Turns one line of text into a draw item with a quad for each shaped glyph, centred on the object
 * and scaled from sizes to metres.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/quads.h"
#include "platform/scene/application.h"
#include "platform/scene/transform.h"

namespace velmora {

std::optional<DrawItem> TextMesh::drawItem(const SceneView& /*view*/) {
    if (text.empty()) return std::nullopt;
    Font& font = app().service<Font>();
    const Vec2 centre{font.width(text, 1, style.weight) / 2, 0};
    std::vector<Quad> quads;
    for (const GlyphQuad& glyph : font.shape(text, style.weight)) {
        const Vec2 middle = (((glyph.min + glyph.max) / 2.0f) - centre) * style.size;
        const Vec2 half = (glyph.max - glyph.min) * style.size / 2.0f;
        quads.push_back({{middle.x, -middle.y, 0}, {half.x, 0, 0}, {0, half.y, 0}, glyph.uvMin, glyph.uvMax});
    }
    *material_ = {.unlit = true, .haze = 0, .blend = Material::Blend::Transparent, .twoSided = true, .onTop = onTop};
    DrawItem item = QuadsItem(quads, material_, transform().drawMatrix());
    // This points into the mesh, so the item must not outlive it.
    item.lettering = &style;
    return item;
}

}  // namespace velmora
