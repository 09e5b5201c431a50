#include "platform/window/window.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include "content/screens/kit.h"
#include "platform/render/renderer.h"
#include "render/fixture_scene.h"
#include "support/child_process.h"
#include "support/test_app.h"

namespace velmora {
namespace {

constexpr float kPatience = 60;

/// The fixture scene with a blue button in its top left corner.
class WindowedScene : public testing::Test {
protected:
    WindowedScene() {
        game.setScreen({640, 360});
        kit::PlainKey({kit::Text("はじめる")})
            .color({0, 0, 1})
            .at(kit::kTopLeft)
            .size(600, 240)
            .as(button)
            .build(kit::NewCanvas(game.scene(), "canvas", kit::Depth::Screens));
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~WindowedScene() override { unsetenv("DISPLAY"); }

    void expectSceneAndButton(const Image& screen) const {
        EXPECT_GT(scene.at(screen, FixtureScene::kPostPlace + kUp).g, 90);
        EXPECT_LT(scene.at(screen, FixtureScene::kPostPlace + kUp).r, 30);
        EXPECT_LT(scene.at(screen, FixtureScene::kPostPlace + kRight * 1.5f).r, 115) << "the post's shadow";
        EXPECT_EQ(screen.at(20, 40), (Pixel{0, 0, 255, 255}));
        const Image caption = screen.cropped(70, 30, 60, 20);
        EXPECT_GT(std::ranges::count_if(caption.pixels(), [](Pixel pixel) { return pixel.r > 128; }), 50);
    }

    TestApp game;
    FixtureScene scene;
    Ref<Button> button;
};

TEST_F(WindowedScene, IsDrawnWithNoDisplayThoughNoWindowOpens) {
    EXPECT_THROW(Window(game, "fixture", false), StartupError);
    game.runFrame();
    expectSceneAndButton(game.service<Renderer>().captureScreen());
}

TEST_F(WindowedScene, ItsButtonTakesARealClick) {
#ifdef __SANITIZE_ADDRESS__
    // D-Bus and the graphics driver leak, and the driver is unloaded before a suppression could name it.
    const __lsan::ScopedDisabler overlookLeaks;
#endif
    ChildProcess server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x360x24"});
    setenv("DISPLAY", (':' + server.readLine()).c_str(), 1);
    {
        Window window(game, "fixture", false);
        game.runFrame();
        expectSceneAndButton(game.service<Renderer>().captureScreen());

        bool clicked = false;
        button->onClick = [&] {
            clicked = true;
            game.quit();
        };
        button->invoke("giveUp", kPatience, [&] { game.quit(); });
        const ChildProcess mouse({"xdotool", "mousemove", "--sync", "100", "40", "click", "1"});
        window.run();
        EXPECT_TRUE(clicked);
    }
    server.stop(SIGTERM);
}

}  // namespace
}  // namespace velmora
