/*
 * Assembles the objects that the solo and the battle scene share and wires them to one hub on
 * "Attach". The hub and the start-up component are created first, because the later builders take
 * the hub and their results are stored in both. Whoever calls this adds its own screens to the
 * returned hub.
 */
#include "battle/bots/skater_ai.h"
#include "content/kit/mesh_builder.h"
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
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"
#include "rider/camera/camera_controller.h"
#include "rider/camera/fps_view.h"
#include "state/connect.h"

namespace velmora {
namespace {

constexpr float kMarkerSize = 0.6f;

/// Four small cubes, seen through whatever stands before them, that bots move to the points they aim for.
void AddBotMarkers(Scene& scene) {
    GameObject& markers = scene.create(kBotMarkersName);
    const std::pair<const char*, Color> kinds[] = {{"red", Color::hex(0xff3b3b)},
                                                   {"white", Color::hex(0xffffff)},
                                                   {"blue", Color::hex(0x2f86ff)},
                                                   {"orange", Color::hex(0xff9a1f)}};
    for (const auto& [name, color] : kinds) {
        MeshBuilder cube;
        cube.box({}, Vec3{kMarkerSize, kMarkerSize, kMarkerSize});
        // The lit and the glowing part add up to the full colour: a channel of 1.0 is split into
        // 0.6 and 0.4. The glow keeps a marker visible in the shade.
        const auto paint =
            std::make_shared<Material>(Material{.color = color * 0.6f, .emission = color * 0.4f, .onTop = true});
        markers.createChild(name).add<MeshRenderer>(cube.finish(), std::vector{paint}).castsShadows = false;
    }
}

}  // namespace

UIController& BuildCommonScene(Scene& scene) {
    GameObject& attach = scene.create("Attach");
    auto& hub = attach.add<UIController>();
    auto& progress = attach.add<ProgressManager>();
    hub.progressManager = progress;
    progress.uiController = hub;
    AddGameSound(attach);

    progress.parkEditor = hub.parkEditor = AddParkScene(scene);
    // The editor must already be stored in the hub, as it receives the camera here too. The
    // assignment runs from right to left, so all three get the same controller.
    progress.cameraController = hub.cameraController = hub.parkEditor->cameraController = BuildMainCamera(scene);
    // The light is looked up in the scene, so whatever creates it has to run earlier.
    attach.add<FpsView>().light = scene.findComponent<Light>();
    hub.connect = BuildConnector(scene, hub);

    progress.goCanvasSkate = BuildRidingDisplay(scene, hub).object();
    // `rectUiJoyStick` is not set in this function. It has to be in place by now, so this line
    // stays after the builders that receive the hub.
    progress.goCanvasJoy = hub.rectUiJoyStick->object().root();
    hub.dialog = BuildDialog(scene, hub);
    // Only the exact text "true" turns the markers on.
    if (app().settings().text("bots.markers") == "true") AddBotMarkers(scene);
    return hub;
}

}  // namespace velmora
