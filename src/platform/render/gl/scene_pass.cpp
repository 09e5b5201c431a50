/*
 * Draws a view into a SceneTarget. ScenePass::draw() prepares poses, light and shadow maps, sorts
 * the visible sub-meshes into four stages, and then draws solids, sky, see-through pieces, the
 * outline of the selection and whatever lies on top, in that order. A piece's features pick its
 * shader and the textures it needs. Depth, blend and stencil state is switched along the way, and
 * each step counts on how the one before left it.
 */
#include "platform/render/gl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/gl/frame_block.h"

namespace velmora::gl {
namespace {

using Blend = Material::Blend;

/// No material of the park comes near it.
constexpr Color kSelectionColor{1, 0.1f, 0.7f, 1};
/// In heights of the picture.
constexpr float kSelectionWidth = 0.0055f;

// Cutout materials count as solid: they write depth and are sorted with the opaque ones.
bool IsBlended(const Material& material) {
    return material.blend == Blend::Transparent || material.blend == Blend::Additive;
}

/// A solid that is faded is blended like a see-through one.
bool IsBlended(const Material& material, const DrawItem& item) {
    return IsBlended(material) || item.opacity < 1;
}

// Attaches to whichever framebuffer is bound, so the caller binds it first. Zero samples give
// ordinary storage.
void AttachStorage(GLenum attachment, const Renderbuffer& buffer, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
}

/// To the far side of a solid, so that the ground comes after what stands on it and hidden pixels are never
/// shaded; to the middle of anything else.
float SortDistance(const Bounds& bounds, Vec3 eye, bool blended) {
    // Pieces are sorted by rising value, so the minus sign puts the farthest blended piece first.
    // Ground whose middle is 10 away and whose diagonal is 100 gets 60, and so follows a hut at 30
    // with a diagonal of 10, which gets 35.
    const float toMiddle = distance(bounds.center(), eye);
    return blended ? -toMiddle : toMiddle + length(bounds.size()) / 2;
}

void Clear(const SceneView& view) {
    const Color color = view.background.value_or(Color{0, 0, 0, 1});
    // The colour is multiplied by alpha as the blending expects. Over an opaque background alpha
    // starts at 0, meaning that nothing glows yet.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, IsSeeThrough(view) ? color.a : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

bool IsSeeThrough(const SceneView& view) {
    return view.background && view.background->a < 1;
}

SceneTarget::SceneTarget(Size size, int samples) : color_(GL_RGBA8, size) {
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_.emplace().id());
        AttachStorage(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, size, samples);
    }
    // Goes to the multisampled framebuffer if there is one, and otherwise to that of color_, which
    // has to be still bound from its construction. Colour and depth must have the same number of
    // samples.
    AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8, size, samples);
}

void SceneTarget::drawInto() const {
    color_.drawInto();
    // Comes second so that this binding replaces the one made for color_.
    if (sampled_) glBindFramebuffer(GL_FRAMEBUFFER, sampled_->id());
}

const Target& SceneTarget::resolve() const {
    if (!sampled_) return color_;
    // The blit merges the samples of each pixel. OpenGL ES demands equal rectangles for this, and
    // the read and draw bindings stay changed afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, color_.framebuffer());
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return color_;
}

ScenePass::ScenePass(const Quality& quality, Textures& textures, GlyphAtlas& glyphs)
    : quality_(quality), textures_(textures), glyphs_(glyphs) {
    // The sky lies exactly at the far plane, at the depth the buffer is cleared to, so GL_LESS
    // would reject it.
    glDepthFunc(GL_LEQUAL);
}

void ScenePass::draw(const SceneView& view, const SceneTarget& target) {
    // Poses come first because the shadow maps already draw the meshes. prepareLight() must
    // precede the sorting, since featuresOf() reads shadows_, and it must precede
    // target.drawInto(), since it binds framebuffers of its own.
    meshes_.uploadPoses(view);
    prepareLight(view);
    alphaIsCoverage_ = IsSeeThrough(view);
    const Stages stages = sortIntoStages(view);

    target.drawInto();
    Clear(view);
    glEnable(GL_DEPTH_TEST);
    drawPieces(stages[kSolid]);
    // From here on pieces are tested against the solids' depth but leave none themselves, so
    // see-through pieces do not hide each other. The sky fills only the pixels that no solid has
    // covered.
    glDepthMask(GL_FALSE);
    if (!view.background) (sky_ ? *sky_ : sky_.emplace()).draw(view);
    drawPieces(stages[kSeeThrough]);
    glDisable(GL_DEPTH_TEST);
    // Without the depth test the outline also shows through things in front of the selection.
    outlineSelection(stages, target.size());
    // Needed before the next clear, because glClear leaves depth alone while the mask is off. The
    // next frame's clears depend on it too.
    glDepthMask(GL_TRUE);

    if (!stages[kSolidOnTop].empty()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        drawPieces(stages[kSolidOnTop]);
        glDisable(GL_DEPTH_TEST);
    }
    drawPieces(stages[kSeeThroughOnTop]);
}

void ScenePass::prepareLight(const SceneView& view) {
    shadows_ = view.shadowDistance > 0;
    ShadowMap* map = nullptr;
    if (shadows_) {
        // The map is made when a view first asks for shadows, and is kept after that.
        map = shadowMap_ ? &*shadowMap_ : &shadowMap_.emplace(quality_);
        map->aim(view);
    }
    UploadFrameBlock(frameBlock_, view, map);
    // Comes after the upload, because the shadow shaders take their matrix from the frame block.
    if (map) map->draw(view, meshes_);
}

ScenePass::Stages ScenePass::sortIntoStages(const SceneView& view) const {
    Stages stages;
    const Frustum frustum(view.viewProjection);
    for (const DrawItem& item : view.items) {
        if (item.opacity <= 0) continue;
        const bool inView = frustum.touches(item.bounds);
        // Stops at the shorter list, so a sub-mesh without a material is left out.
        for (std::size_t i = 0; i < std::min(item.materials.size(), item.mesh->subMeshes.size()); ++i) {
            const Material* material = item.materials[i].get();
            if (material == nullptr || item.mesh->subMeshes[i].empty()) continue;
            const bool blended = IsBlended(*material, item);
            // Relies on the order of Stage: a blended material on top gives kSolidOnTop + 1, which
            // is kSeeThroughOnTop.
            const std::size_t stage = (material->onTop ? kSolidOnTop : kSolid) + (blended ? 1 : 0);
            const Piece piece{&item, i, material, SortDistance(item.bounds, view.eye, blended)};
            // Drawing it unseen has its shader compiled now, and not in the middle of a ride.
            if (inView || !shaders_.has(featuresOf(piece))) stages.at(stage).push_back(piece);
        }
    }
    // Being stable, the sort keeps pieces of equal distance in the order of the view, so they do
    // not swap from frame to frame.
    for (auto& pieces : stages) std::ranges::stable_sort(pieces, {}, &Piece::distance);
    return stages;
}

void ScenePass::drawPieces(const std::vector<Piece>& pieces) {
    // Pulls decals toward the camera, so that they win the depth test against the surface they lie
    // on.
    glPolygonOffset(-1, -4);
    for (const Piece& piece : pieces) {
        SetEnabled(GL_POLYGON_OFFSET_FILL, piece.material->decal);
        drawPiece(piece);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
}

void ScenePass::drawPiece(const Piece& piece, vec2 shift) {
    const DrawItem& item = *piece.item;
    const Material& material = *piece.material;
    const unsigned features = featuresOf(piece);
    const Program& program = shaders_.with(features);
    program.use();
    // The alpha value is 1 where alpha has to be written, as coverage or as the mark of a glowing
    // item, and 0 elsewhere.
    program.setValues(
        SurfaceValues(item, material, {.alpha = alphaIsCoverage_ || item.glows ? 1.0f : 0.0f, .shift = shift}));
    if ((features & kTextured) != 0) textures_.bind(material.mainTexture);
    if ((features & kLettering) != 0) textures_.bind(glyphs_);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    setBlending(piece);
    meshes_.draw(item, piece.subMesh);
}

// The selection is marked in the stencil, then drawn in a flat colour, shifted every way, outside the mark.
void ScenePass::outlineSelection(const Stages& stages, Size size) {
    // The pieces below point to this local material, so they must not outlive the call.
    const Material flat{.color = kBlack, .emission = kSelectionColor, .unlit = true, .haze = 0, .twoSided = true};
    std::vector<Piece> pieces;
    for (const Stage stage : {kSolid, kSeeThrough}) {
        for (const Piece& piece : stages.at(stage)) {
            if (piece.item->selected) pieces.push_back({piece.item, piece.subMesh, &flat, 0});
        }
    }
    if (pieces.empty()) return;

    glEnable(GL_STENCIL_TEST);
    // The test fails everywhere, so no colour is drawn, and the failure itself writes 1 wherever
    // the selection lies.
    glStencilFunc(GL_NEVER, 1, 1);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    drawPieces(pieces);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    constexpr int kDirections = 6;
    // Clip space is 2 units across, hence the factor 2. At 1920 by 1080 this gives about 0.0062 by
    // 0.011, which is 5.9 pixels either way.
    const vec2 reach = vec2(2 * kSelectionWidth * static_cast<float>(size.y)) / vec2(size);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
        for (const Piece& piece : pieces) drawPiece(piece, reach * vec2(std::cos(angle), std::sin(angle)));
    }
    glDisable(GL_STENCIL_TEST);
}

unsigned ScenePass::featuresOf(const Piece& piece) const {
    const Material& material = *piece.material;
    // Lettering ignores the material's other features, so the atlas is the one picture it binds.
    if (piece.item->lettering != nullptr) return kLettering | kBlended;
    unsigned features = 0;
    if (material.mainTexture) features |= kTextured;
    if (material.blend == Blend::Cutout) features |= kCutout;
    if (IsBlended(material, *piece.item)) features |= kBlended;
    // Unlit materials leave before gloss and shadows, which would only multiply the shader
    // variants.
    if (material.unlit) return features;
    if (material.gloss > 0) features |= kGlossy;
    if (shadows_ && !material.onTop) features |= kShadowed | (quality_.wideShadowFilter ? kWideShadowFilter : 0U);
    // The map is too coarse for the shadows of a rider's own limbs.
    if ((features & kShadowed) != 0 && piece.item->shadow != DrawItem::Shadow::Moving) features |= kUnderMovingShadows;
    return features | kLit;
}

void ScenePass::setBlending(const Piece& piece) const {
    SetEnabled(GL_BLEND, IsBlended(*piece.material, *piece.item));
    if (!IsBlended(*piece.material, *piece.item)) return;
    // Colours arrive multiplied by alpha. Additive ones leave what is behind at full strength,
    // while the others dim it by their coverage.
    const GLenum behind = piece.material->blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Where alpha marks glow, a piece that does not glow adds nothing to it but still weakens the
    // mark behind it.
    glBlendFuncSeparate(GL_ONE, behind, alphaIsCoverage_ || piece.item->glows ? GL_ONE : GL_ZERO, behind);
}

}  // namespace velmora::gl
