#include "content/park/park_scene.h"
#include "content/rider/main_camera.h"
#include "content/scenes/connector.h"
#include "content/scenes/scenes.h"
#include "content/screens/common_screens.h"
#include "content/sounds/sounds.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_skate.h"
#include "park/park_editor.h"
#include "platform/render/light.h"
#include "platform/ui/rect_transform.h"
#include "rider/camera/camera_controller.h"
#include "rider/camera/fps_view.h"
#include "state/connect.h"

namespace velmora {

UIController& BuildCommonScene(Scene& scene) {
    GameObject& attach = scene.create("Attach");
    auto& hub = attach.add<UIController>();
    auto& progress = attach.add<ProgressManager>();
    hub.progressManager = progress;
    progress.uiController = hub;
    AddGameSound(attach);

    progress.parkEditor = hub.parkEditor = AddParkScene(scene);
    progress.cameraController = hub.cameraController = hub.parkEditor->cameraController = BuildMainCamera(scene);
    attach.add<FpsView>().light = scene.findComponent<Light>();
    hub.connect = BuildConnector(scene, hub);

    progress.goCanvasSkate = BuildRidingDisplay(scene, hub).object();
    progress.goCanvasJoy = hub.rectUiJoyStick->object().root();
    hub.dialog = BuildDialog(scene, hub);
    return hub;
}

}  // namespace velmora
