#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/image.h"
#include "platform/scene/application.h"
#include "platform/scene/component.h"

namespace velmora {

class Camera;
class DrawList;
class Light;
class Renderable;
class Surface;
struct SceneView;
namespace gl {
class Device;
}

/// Draws the scene and the UI. With a window it draws every frame; without one only when a picture is asked
/// for, and until then it does not touch the graphics device at all. Whatever draws throws std::runtime_error
/// on a machine without OpenGL ES 3.
class Renderer : public Service {
public:
    Renderer();
    ~Renderer() override;

    /// In pixels.
    Vec2 screenSize() const;

    /// Draws the main camera's view and the overlay onto the screen.
    void drawFrame();
    /// The screen as it stands now, with the overlay.
    Image captureScreen();
    /// The view of any camera at any size, without the overlay.
    Image picture(const Camera& camera, int width, int height);

    /// For measuring: draws every frame although there is no window.
    void setAlwaysDraw(bool always) { alwaysDraw_ = always; }
    /// From now on frames go to `window`, which must stay until it is replaced; null detaches it.
    void setWindow(Surface* window);

    /// `pose` runs just before anything is drawn, while `owner` lives and is active: skeletons that only the
    /// eye cares about need not be posed otherwise.
    void addPoseHook(Ref<Component> owner, std::function<void()> pose);
    /// `fill` adds the UI to every frame that is drawn.
    void setOverlay(std::function<void(DrawList&)> fill) { overlay_ = std::move(fill); }

    /// The components announce themselves.
    void add(Renderable& renderable);
    void add(Camera& camera);
    void add(Light& light);
    Ref<Camera> mainCamera() const;

    void draw() override;

private:
    struct PoseHook {
        Ref<Component> owner;
        std::function<void()> pose;
    };

    gl::Device& device();
    void releaseDevice();
    void prepareScene();
    void drawTargetTextures();
    SceneView viewOf(const Camera& camera, float aspect);
    void addLight(SceneView& view, const Camera& camera) const;

    std::vector<Ref<Renderable>> renderables_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<PoseHook> poseHooks_;
    std::function<void(DrawList&)> overlay_;
    bool alwaysDraw_ = false;

    Surface* window_ = nullptr;
    std::unique_ptr<Surface> offScreen_;
    std::unique_ptr<gl::Device> device_;
};

}  // namespace velmora
