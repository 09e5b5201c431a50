#pragma once

#include <optional>
#include <vector>

#include "platform/render/gl/meshes.h"
#include "platform/render/gl/quality.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/gl/sky.h"
#include "platform/render/gl/surface_shader.h"
#include "platform/render/gl/textures.h"

namespace velmora::gl {

/// Colour, depth and stencil for one size of picture.
class SceneTarget {
public:
    SceneTarget(Size size, int samples);

    Size size() const { return color_.size(); }
    void drawInto() const;
    /// The finished colours, one sample to a pixel.
    const Target& resolve() const;

private:
    Target color_;
    Renderbuffer depth_;
    Renderbuffer sampledColor_;
    std::optional<Framebuffer> sampled_;
};

/// Draws the surfaces and the sky of a view. Over a see-through background the target's alpha is coverage;
/// otherwise it marks what glows.
class ScenePass {
public:
    ScenePass(const Quality& quality, Textures& textures, GlyphAtlas& glyphs);

    void draw(const SceneView& view, const SceneTarget& target);
    void releaseUnused() { meshes_.releaseUnused(); }

private:
    /// One sub-mesh with its material.
    struct Piece {
        const DrawItem* item;
        std::size_t subMesh;
        const Material* material;
        float distance;
    };
    enum Stage { kSolid, kSeeThrough, kSolidOnTop, kSeeThroughOnTop, kStageCount };
    using Stages = std::array<std::vector<Piece>, kStageCount>;

    Stages sortIntoStages(const SceneView& view) const;
    void prepareLight(const SceneView& view);
    void drawPieces(const std::vector<Piece>& pieces);
    void drawPiece(const Piece& piece, vec2 shift = {0, 0});
    void outlineSelection(const Stages& stages, Size size);
    unsigned featuresOf(const Piece& piece) const;
    void setBlending(const Piece& piece) const;

    Quality quality_;
    Textures& textures_;
    GlyphAtlas& glyphs_;
    Meshes meshes_;
    SurfaceShaders shaders_;
    Buffer frameBlock_;
    std::optional<ShadowMap> shadowMap_;
    std::optional<Sky> sky_;
    bool shadows_ = false;
    bool alphaIsCoverage_ = false;
};

bool IsSeeThrough(const SceneView& view);

}  // namespace velmora::gl
