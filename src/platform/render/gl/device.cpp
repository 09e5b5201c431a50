/*
 * Runs the passes in order for a frame or a single picture: the scene is drawn, resolved and
 * finished, and for a frame the overlay goes on top. Targets for frames and pictures are kept
 * apart, so a picture of another size does not force the frame's target to be made again.
 */
#include "platform/render/gl/device.h"

namespace velmora::gl {
namespace {

constexpr int kPictureSamples = 4;

template <typename Made, typename... Arguments>
Made& OfSize(std::optional<Made>& kept, Size size, Arguments... arguments) {
    // `emplace` destroys the old target before it makes the new one, so references to the old one
    // end here.
    return kept && kept->size() == size ? *kept : kept.emplace(arguments...);
}

}  // namespace

Device::Device(GlyphAtlas& glyphs, bool hasWindow)
    : hasWindow_(hasWindow),
      quality_(ChooseQuality()),
      textures_(quality_.anisotropy),
      scenePass_(quality_, textures_, glyphs),
      overlayPass_(textures_, glyphs) {}

void Device::drawFrame(const SceneView& view, const DrawList& overlay) {
    textures_.releaseUnused();
    scenePass_.releaseUnused();
    frameSize_ = Size(ToGlm(overlay.screenSize()));
    // With a window `memoryScreen_` stays empty, and `screen()` gives 0, the default framebuffer.
    if (!hasWindow_) OfSize(memoryScreen_, frameSize_, GL_RGBA8, frameSize_);
    const SceneTarget& scene = OfSize(frameScene_, frameSize_, frameSize_, quality_.samples);

    scenePass_.draw(view, scene);
    finishPass_.draw(view, scene.resolve(), screen(), quality_.samples == 0);
    overlayPass_.draw(overlay);
    // Nothing else would ever wait for a frame that nobody looks at.
    if (!hasWindow_) glFinish();
}

Image Device::readFrame() const {
    return ReadPixels(screen(), frameSize_, false);
}

Image Device::drawPicture(const SceneView& view, Size size) {
    textures_.releaseUnused();
    scenePass_.releaseUnused();
    const SceneTarget& scene = OfSize(pictureScene_, size, size, kPictureSamples);
    scenePass_.draw(view, scene);
    // The finishing shaders write an alpha of 1, so a see-through picture is read before them and
    // gets no bloom.
    if (IsSeeThrough(view)) return ReadPixels(scene.resolve().framebuffer(), size, true);

    const Target finished(GL_RGBA8, size);
    finishPass_.draw(view, scene.resolve(), finished.framebuffer(), false);
    return ReadPixels(finished.framebuffer(), size, false);
}

}  // namespace velmora::gl
