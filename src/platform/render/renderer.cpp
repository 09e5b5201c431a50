/*
 * Gathers the registered components into a SceneView and hands it to the graphics device. A frame
 * runs the pose hooks, refreshes the cameras' target textures, builds the main camera's view,
 * fills the overlay and then draws. Components are held as Refs, so a destroyed one is skipped and
 * later swept out. The device is made at first use, and its surface must be current whenever it is
 * used or destroyed.
 */
#include "platform/render/renderer.h"

#include <future>
#include <ranges>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/offscreen_surface.h"
#include "platform/render/light.h"
#include "platform/render/renderable.h"
#include "platform/render/text/glyph_atlas.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"

namespace velmora {
namespace {

// Its length is 1: 0.1296 + 0.64 + 0.2304.
constexpr Vec3 kDefaultToSun{-0.36f, 0.8f, -0.48f};

/// Drops the dead whenever the list would grow, so that a game that never draws does not hoard them.
template <typename T, typename IsDead>
void Append(std::vector<T>& list, T entry, IsDead isDead) {
    // Sweeping only a full list keeps adding cheap: with 8 of 8 places taken and 3 dead, the new
    // entry fits without growth. The order of the living stays, which mainCamera() and addLight()
    // depend on.
    if (list.size() == list.capacity()) std::erase_if(list, isDead);
    list.push_back(std::move(entry));
}

template <typename T>
void Append(std::vector<Ref<T>>& list, T& component) {
    Append(list, Ref<T>(&component), [](const Ref<T>& entry) { return !entry; });
}

template <typename T>
bool IsShown(const Ref<T>& component) {
    return component && component->isRunning();
}

/// Flat things are still drawn; a line or a point is not.
bool HasNoSurface(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    // Adds up three face areas: 2 x 3 x 0 gives 6 and is drawn, 5 x 0 x 0 gives 0 and is not. The
    // negated test also rejects NaN sizes.
    return !((size.x * size.y) + (size.y * size.z) + (size.z * size.x) > 0);
}

/// Side by side, and also what lies behind the camera: painted at first sight, a texture would make a ride stumble.
void PaintNewTextures(const SceneView& view) {
    // A set, so that a texture shared by several materials is painted by one thread only.
    std::set<const Texture*> unpainted;
    for (const DrawItem& item : view.items) {
        for (const auto& material : item.materials) {
            const Texture* texture = material ? material->mainTexture.get() : nullptr;
            if (texture && !texture->isPainted()) unpainted.insert(texture);
        }
    }
    std::vector<std::future<void>> painters;
    for (const Texture* texture : unpainted) {
        painters.push_back(std::async(std::launch::async, [texture] { texture->image(); }));
    }
    // get() waits for the painter and passes on what it threw. The threads hold bare pointers, so
    // all must end while the view's items still keep the textures.
    for (auto& painter : painters) painter.get();
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // Done here because destroying the members alone would not make the device's context current
    // first.
    releaseDevice();
}

Vec2 Renderer::screenSize() const {
    const ScreenSize screen = app().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void Renderer::draw() {
    if (window_ != nullptr || alwaysDraw_) drawFrame();
}

void Renderer::drawFrame() {
    prepareScene();
    // Comes before the main view is built: each picture() prepares the scene again, which may
    // clear the glyph atlas and void any quads already laid out. It also lets the main view show
    // this frame's pictures.
    drawTargetTextures();
    const Vec2 screen = screenSize();
    const Ref<Camera> camera = mainCamera();
    // Without a camera the background is set to black, since an empty one would show the sky.
    const SceneView view = camera ? viewOf(*camera, screen.x / screen.y) : SceneView{.background = kBlack};
    DrawList overlay(app().service<Font>(), screen);
    if (overlay_) overlay_(overlay);
    device().drawFrame(view, overlay);
}

Image Renderer::captureScreen() {
    // A window's frame has been drawn already, and is not shown until the game's frame has ended.
    if (window_ == nullptr) drawFrame();
    return device().readFrame();
}

Image Renderer::picture(const Camera& camera, int width, int height) {
    prepareScene();
    return device().drawPicture(viewOf(camera, static_cast<float>(width) / static_cast<float>(height)),
                                {width, height});
}

void Renderer::setWindow(Surface* window) {
    // Must come before the change of window_: the old device is released with the old surface
    // current, so that surface must still exist. The next device() call makes a new one.
    releaseDevice();
    window_ = window;
}

void Renderer::addPoseHook(Ref<Component> owner, std::function<void()> pose) {
    Append(poseHooks_, {std::move(owner), std::move(pose)}, [](const PoseHook& hook) { return !hook.owner; });
}

void Renderer::add(Renderable& renderable) {
    Append(renderables_, renderable);
}

void Renderer::add(Camera& camera) {
    Append(cameras_, camera);
}

void Renderer::add(Light& light) {
    Append(lights_, light);
}

Ref<Camera> Renderer::mainCamera() const {
    // The camera added last wins, if it is running and not meant for off-screen use.
    for (const Ref<Camera>& camera : std::views::reverse(cameras_)) {
        if (IsShown(camera) && !camera->offScreen) return camera;
    }
    return {};
}

gl::Device& Renderer::device() {
    // The order matters: a surface has to exist and be current before the Device is made on it.
    // The off-screen one is made only when there is no window.
    if (window_ == nullptr && !offScreen_) offScreen_ = gl::MakeOffscreenSurface();
    (window_ != nullptr ? window_ : offScreen_.get())->makeCurrent();
    if (!device_) device_ = std::make_unique<gl::Device>(app().service<Font>().atlas(), window_ != nullptr);
    return *device_;
}

void Renderer::releaseDevice() {
    // A device implies a surface; without a device there may be neither, so nothing is made
    // current. The device goes before the off-screen surface it was made on.
    if (device_) (window_ != nullptr ? window_ : offScreen_.get())->makeCurrent();
    device_.reset();
    offScreen_.reset();
}

void Renderer::prepareScene() {
    // First of all, because it may invalidate every glyph quad handed out so far.
    app().service<Font>().atlas().makeRoom();
    // A pose must not add another hook, as that could move the list while it is being walked.
    for (const PoseHook& hook : poseHooks_) {
        if (hook.owner && hook.owner->object().activeInHierarchy()) hook.pose();
    }
}

void Renderer::drawTargetTextures() {
    for (const Ref<Camera>& camera : cameras_) {
        if (!IsShown(camera) || !camera->targetTexture()) continue;
        // The present image sets the size: one of 256 by 128 is redrawn at 256 by 128.
        const Image& previous = camera->targetTexture()->image();
        camera->targetTexture()->replace(picture(*camera, previous.width(), previous.height()));
    }
}

SceneView Renderer::viewOf(const Camera& camera, float aspect) {
    const Mat4 pose = camera.transform().drawMatrix();
    const Vec3 eye = pose.translation();
    const Quat heading = Quat::lookRotation(pose.column(2), pose.column(1));
    const Mat4 projection = Mat4::perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
    // Read from the right: the eye moves to the origin, the heading is undone, then comes the
    // projection.
    SceneView view{.viewProjection = projection * Mat4::trs({}, inverse(heading)) * Mat4::trs(-eye),
                   .eye = eye,
                   .forward = heading * kForward,
                   .background = camera.background};
    // Before the items, since drawItem() is handed this view while it is being filled.
    addLight(view, camera);

    for (const Ref<Renderable>& renderable : renderables_) {
        if (!IsShown(renderable)) continue;
        const Layer layer = renderable->object().layer();
        // Tested before drawItem(), which may build a whole mesh.
        if ((camera.cullingMask & MaskOf(layer)) == 0) continue;
        std::optional<DrawItem> item = renderable->drawItem(view);
        if (!item || HasNoSurface(item->bounds)) continue;
        item->glows = camera.glow && layer == Layer::Glow;
        item->selected = layer == Layer::TransparentFX;
        item->opacity = std::clamp(renderable->opacity, 0.0f, 1.0f);
        view.items.push_back(std::move(*item));
    }
    PaintNewTextures(view);
    return view;
}

void Renderer::addLight(SceneView& view, const Camera& camera) const {
    // Stays when no light is running; the shadow distance then stays 0 as well. With several
    // lights, the one added last overrides the others.
    view.toSun = kDefaultToSun;
    for (const Ref<Light>& light : lights_) {
        if (!IsShown(light)) continue;
        view.daylight = light->daylight;
        view.toSun = -light->transform().forward();
        // The light decides whether there are shadows, the camera how far they reach.
        view.shadowDistance = light->shadows ? camera.shadowDistance : 0;
    }
}

}  // namespace velmora
