#include "content/rider/main_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "rider/camera/camera_controller.h"

namespace velmora {

CameraController& BuildMainCamera(Scene& scene) {
    GameObject& object = scene.create("Main Camera");
    // Behind the place where the first rider will stand, looking at the park.
    object.transform().setPose({123, 1.5f, 0}, Quat::euler(3, 270, 0));
    object.add<Camera>();
    return object.add<CameraController>();
}

}  // namespace velmora
