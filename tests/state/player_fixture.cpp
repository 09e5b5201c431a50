/*
 * Runs the application without its game scenes: start makes it, rebuildScene builds the connector
 * and dialog, and settle and ask drive the frames by hand. The folder and the clock outlive each
 * game, so a restart finds what the one before it saved.
 */
#include "state/player_fixture.h"

#include "content/scenes/connector.h"
#include "content/screens/common_screens.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "platform/ui/label.h"

namespace velmora {

void PlayerTest::start(std::chrono::milliseconds later) {
    // The old game has to be gone before a new one opens the same folder.
    game.reset();
    clock += later.count();
    game = std::make_unique<Application>(
        ApplicationOptions{.dataDir = folder.path(), .seed = seed++, .virtualClock = clock});
    game->log().setEnabled(false);
    game->log().addReceiver([](const std::string& message, const std::string& origin, LogType type) {
        EXPECT_NE(type, LogType::Exception) << origin << ": " << message;
    });
    FlakyCloud::install(meddler);
    rebuildScene();
}

void PlayerTest::rebuildScene() {
    Scene& scene = game->scene();
    // Destroying a root may change the scene's own list, so a copy is walked.
    for (GameObject* root : std::vector(scene.roots())) root->destroy();
    scene.assemble([&] {
        GameObject& asleep = scene.create("Hub");
        asleep.setActive(false);
        auto& hub = asleep.add<UIController>();
        dialog = hub.dialog = BuildDialog(scene, hub);
        hub.uiHeader = BuildHeader(scene, hub);
        db().connect = BuildConnector(scene, hub);
    });
}

std::optional<bool> PlayerTest::logIn(std::chrono::milliseconds later) {
    start(later);
    std::optional<bool> outcome;
    connect().ActionSuccessLogin = [&outcome] { outcome = true; };
    connect().ActionFailedLogin = [&outcome] { outcome = false; };
    connect().startRoutine(connect().AutoLogin());
    settle();
    return outcome;
}

void PlayerTest::settle() {
    for (int frame = 0; frame < 12; ++frame) game->runFrame();
}

// Runs a single frame, enough for one request; without an answer by then the reply stays as it was
// default-made.
CloudReply PlayerTest::ask(CloudRequest request) {
    CloudReply reply;
    cloud().send(std::move(request), [&reply](CloudReply answer) { reply = std::move(answer); });
    game->runFrame();
    return reply;
}

std::string PlayerTest::dialogText() const {
    return dialog->IsDialogActive() ? dialog->txQuestion->text() : "";
}

}  // namespace velmora
