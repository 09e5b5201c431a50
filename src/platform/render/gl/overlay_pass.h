/*
 * Declares the pass that draws a DrawList batch by batch, keeping its programs and buffers from
 * one frame to the next.
 */
#pragma once

#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/gl/textures.h"

namespace velmora::gl {

/// Draws a DrawList over the bound framebuffer.
class OverlayPass {
public:
    OverlayPass(Textures& textures, GlyphAtlas& glyphs);

    void draw(const DrawList& list);

private:
    void upload(const DrawList& list);
    void prepare(const DrawList::Batch& batch, vec2 screenSize);

    // Held by reference, so both must outlive the pass.
    Textures& textures_;
    GlyphAtlas& glyphs_;
    /// By DrawList::Paint.
    std::array<Program, 3> programs_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
    // How many vertices indices_ already serves.
    std::size_t indexedVertices_ = 0;
};

}  // namespace velmora::gl
