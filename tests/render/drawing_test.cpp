/*
 * Renders a small known scene and checks the pixels of the captured pictures. FixtureScene
 * supplies the camera, the sun, a red cube and a green post, and turns world points into pixels. A
 * test changes one thing, captures again, and compares colours or whole images. Taking a picture
 * is a separate act from running frames, and two tests depend on that to show that posing and
 * texture painting wait for a capture.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "render/fixture_scene.h"
#include "support/test_app.h"

namespace velmora {
namespace {

constexpr Vec3 kCubeFront = FixtureScene::kCubePlace + Vec3{0, 0.5f, -0.5f};
// The sun shines towards +x at 45 degrees, so a shadow is as long as its object is high. The
// cube's covers x from 0.5 to 1.5 beside its middle, and this point is in the centre of it.
constexpr Vec3 kCubeShadow = FixtureScene::kCubePlace + kRight;
constexpr Vec3 kPostShadow = FixtureScene::kPostPlace + kRight * 1.5f;
constexpr Vec3 kOpenFloor{0, 0, -2};

bool IsRed(Pixel pixel) {
    return pixel.r > 90 && pixel.g < 30;
}
bool IsGreen(Pixel pixel) {
    return pixel.g > 90 && pixel.r < 30;
}

int CountDifferences(const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
    return count;
}

class Drawing : public testing::Test {
protected:
    // Pixel positions written out in the tests depend on this size.
    Drawing() { game.setScreen({480, 270}); }

    Image screen() {
        game.runFrame();
        return renderer.captureScreen();
    }
    bool inShadow(Vec3 point) {
        const Image picture = screen();
        // Compares with sunlit floor in the same picture; the floor is grey, so one channel is
        // enough.
        return scene.at(picture, point).r < scene.at(picture, kOpenFloor).r * 0.75f;
    }

    // Must come before the scene and the renderer: the scene is built in the current app, and the
    // renderer belongs to this one.
    TestApp game;
    FixtureScene scene;
    Renderer& renderer = game.service<Renderer>();
};

TEST_F(Drawing, ShowsLitSurfacesUnderASky) {
    const Image picture = screen();
    // The floor's colour of 0.6 gives 0.6 * 255 = 153.
    EXPECT_NEAR(scene.at(picture, kOpenFloor).g, 153, 12) << "a level surface in the sun has its own colour";
    EXPECT_TRUE(IsRed(scene.at(picture, kCubeFront)));
    // The sun strikes the top at 45 degrees but runs parallel to the front, which makes the front
    // darker.
    EXPECT_GT(scene.at(picture, FixtureScene::kCubePlace + kUp).r, scene.at(picture, kCubeFront).r + 30);
    EXPECT_GT(picture.at(240, 2).b, 220);
}

TEST_F(Drawing, ShadowsFollowTheirObjectsAndCanBeSwitchedOff) {
    EXPECT_TRUE(inShadow(kCubeShadow));
    EXPECT_TRUE(inShadow(kPostShadow));

    scene.cube->transform().translate(kForward * 3);
    EXPECT_FALSE(inShadow(kCubeShadow));
    EXPECT_TRUE(inShadow(kCubeShadow + kForward * 3));

    scene.sun->shadows = false;
    EXPECT_FALSE(inShadow(kPostShadow));
}

TEST_F(Drawing, BonesBendASkinAndArePosedOnlyForAPicture) {
    // Moving the upper bone 2 m sideways shifts the post's top by 2 and leaves its foot in place.
    // At 1.8 of its 2 m height the shift is 1.8, and -0.3 is the front face.
    const Vec3 leaningTop = FixtureScene::kPostPlace + Vec3{1.8f, 1.8f, -0.3f};
    EXPECT_FALSE(IsGreen(scene.at(screen(), leaningTop)));

    int poses = 0;
    renderer.addPoseHook(scene.sun, [&] {
        ++poses;
        scene.upperBone->setLocalPosition({2, 2, 0});
    });
    game.runFor(1);
    // A second of frames without a capture must not call the hook.
    EXPECT_EQ(poses, 0);
    EXPECT_TRUE(IsGreen(scene.at(screen(), leaningTop)));
}

TEST_F(Drawing, AMirroredObjectLooksTheSameAndOneOfNoSizeIsGone) {
    const Image plain = screen();
    // A negative scale turns the winding of the triangles round, and the front must still be
    // drawn.
    scene.cube->transform().setLocalScale({-1, 1, 1});
    EXPECT_EQ(scene.at(screen(), kCubeFront), scene.at(plain, kCubeFront));
    scene.cube->transform().setLocalScale({});
    EXPECT_FALSE(IsRed(scene.at(screen(), kCubeFront)));
}

TEST_F(Drawing, ATextureInMetresKeepsItsSizeOnAScaledObject) {
    Image halves(64, 1, {0, 0, 0, 255});
    std::ranges::fill(halves.pixels().first(32), Pixel{255, 255, 255, 255});
    AddCube({0, 0, -2}, {6, 1, 1},
            {.mainTexture = std::make_shared<Texture>(halves), .mapping = Material::Mapping::Metres, .unlit = true});

    const Image picture = screen();
    const auto isWhite = [&](float x) { return scene.at(picture, {x, 0.5f, -2.5f}).g > 128; };
    // The texture repeats each metre, half white and half black. The two samples lie half a metre
    // apart, in the middle of neighbouring bands, so they must differ along the whole 6 m; a
    // texture stretched over the face would fail.
    for (int i = 1; i < 12; ++i) EXPECT_NE(isWhite(i * 0.5f - 2.75f), isWhite(i * 0.5f - 3.25f)) << i;
}

TEST_F(Drawing, LayersGlowOutlineAndHide) {
    const Image plain = screen();
    scene.cube->setLayer(Layer::Glow);
    EXPECT_GT(CountDifferences(screen(), plain), 1000);
    scene.camera->glow = false;
    // With glow off, a cube on the glow layer must match the plain picture pixel for pixel.
    EXPECT_EQ(screen(), plain);

    scene.cube->setLayer(Layer::TransparentFX);
    const Image selected = screen();
    EXPECT_GT(CountDifferences(selected, plain), 100);
    EXPECT_EQ(scene.at(selected, kCubeFront), scene.at(plain, kCubeFront)) << "its paint is still to be seen";

    scene.cube->setLayer(Layer::Preview);
    EXPECT_FALSE(IsRed(scene.at(screen(), kCubeFront)));
}

TEST_F(Drawing, AFadedObjectIsBlendedOverWhatLiesBehindItAndCastsItsWholeShadow) {
    auto& cube = *scene.cube->get<MeshRenderer>();
    const Pixel whole = scene.at(screen(), kCubeFront);
    // At opacity 0 the cube shows what lies behind it, which gives the other end of the blend,
    // while its shadow stays.
    cube.opacity = 0;
    const Pixel behind = scene.at(screen(), kCubeFront);
    EXPECT_FALSE(IsRed(behind));
    EXPECT_TRUE(inShadow(kCubeShadow));
    cube.opacity = 0.4f;
    const Pixel faded = scene.at(screen(), kCubeFront);
    EXPECT_TRUE(inShadow(kCubeShadow));
    // Four tenths of the way from what lies behind to the cube's own paint.
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        // With little contrast, rounding to whole pixel values would upset the share. At a
        // difference of 100, a channel 40 above the background gives 0.4.
        if (std::abs(whole.*channel - behind.*channel) < 40) continue;
        const float share =
            static_cast<float>(faded.*channel - behind.*channel) / static_cast<float>(whole.*channel - behind.*channel);
        EXPECT_NEAR(share, 0.4f, 0.08f);
    }
}

TEST_F(Drawing, ASecondCameraFillsATextureWithASeeThroughBackground) {
    Camera& preview = game.scene().create("preview").add<Camera>();
    preview.transform().setPosition(kCubeFront - kForward * 2);
    preview.cullingMask = MaskOf(Layer::Preview);
    preview.background = kClear;
    const TexturePtr texture = preview.renderIntoTexture(64, 64);
    // The cube changes layer after the texture was requested, so the texture has to be filled by
    // the later capture. The main camera stays the first one.
    scene.cube->setLayer(Layer::Preview);

    screen();
    EXPECT_EQ(Camera::main(), scene.camera);
    EXPECT_TRUE(IsRed(texture->image().at(32, 32)));
    EXPECT_EQ(texture->image().at(32, 32).a, 255);
    EXPECT_EQ(texture->image().at(2, 60).a, 0);
}

// The clip and the box are in local units, doubled and then moved by (100, 20). Pixel (150, 70) is
// local (25, 25), inside the box; (101, 70) is 0.5 from the left and falls in the border of 2.
// Pixel (102, 22) is local (1, 1), 12.7 from the corner's centre at (10, 10) and so outside its
// radius of 10. Pixel (185, 70) is local x 42.5, within the box but past the clip at 40.
TEST_F(Drawing, TheOverlayIsTransformedClippedAndRounded) {
    renderer.setOverlay([](DrawList& list) {
        list.box({{}, list.screenSize()}, {.color = kBlack});
        list.translate({100, 20});
        list.scale({2, 2});
        list.clip({{0, 0}, {40, 50}});
        list.box({{0, 0}, {50, 50}}, {.color = {0.8f, 0, 0}, .radius = 10, .borderWidth = 2, .borderColor = {0, 1, 0}});
    });
    const Image picture = screen();
    EXPECT_TRUE(IsRed(picture.at(150, 70)));
    EXPECT_TRUE(IsGreen(picture.at(101, 70)));
    EXPECT_EQ(picture.at(102, 22), ToPixel(kBlack)) << "the corner";
    EXPECT_EQ(picture.at(185, 70), ToPixel(kBlack)) << "beyond the clip";
}

TEST_F(Drawing, JapaneseTextIsDrawnOnTheScreenAndInTheWorld) {
    const Image plain = screen();
    game.scene().create("sign").add<TextMesh>().text = "スケートパーク";
    EXPECT_GT(CountDifferences(screen(), plain), 100);

    renderer.setOverlay([](DrawList& list) {
        list.box({{}, list.screenSize()}, {.color = kBlack});
        list.text({100, 100}, "十口", {.size = 100, .weight = FontWeight::Bold});
    });
    const Image picture = screen();
    // At size 100 the two characters are 100 wide each, so from x = 100 their middles are at 150
    // and 250.
    EXPECT_EQ(picture.at(150, 95), ToPixel(kWhite)) << "where the strokes cross";
    EXPECT_EQ(picture.at(120, 130), ToPixel(kBlack));
    EXPECT_EQ(picture.at(250, 100), ToPixel(kBlack)) << "inside the square";
}

TEST_F(Drawing, TwoGamesDrawInTurn) {
    const Image first = screen();
    {
        TestApp other;
        // Built after the other app, so its objects go into that app's scene.
        const FixtureScene otherScene;
        otherScene.cube->setActive(false);
        const Image before = other.service<Renderer>().captureScreen();
        EXPECT_EQ(screen(), first);
        // Taking a picture of the first game leaves that one current, so the other has to be made
        // current before it draws.
        other.makeCurrent();
        EXPECT_EQ(other.service<Renderer>().captureScreen(), before);
        EXPECT_FALSE(IsRed(otherScene.at(before, kCubeFront)));
    }
    EXPECT_EQ(screen(), first);
}

TEST_F(Drawing, ATextureIsPaintedOnlyWhenItIsDrawn) {
    int paintings = 0;
    scene.cube->require<MeshRenderer>().material().mainTexture = std::make_shared<Texture>([&] {
        ++paintings;
        return Image(2, 2, {0, 0, 0, 255});
    });
    game.runFor(1);
    EXPECT_EQ(paintings, 0);
    screen();
    EXPECT_FALSE(IsRed(scene.at(screen(), kCubeFront)));
    // Two captures, one painting: the image is kept after its first use.
    EXPECT_EQ(paintings, 1);
}

TEST_F(Drawing, AScreenRayLeadsBackToItsPoint) {
    const Vec3 place = scene.camera->worldToScreenPoint(kCubeFront);
    const Ray ray = scene.camera->screenPointToRay({place.x, place.y});
    // The distance from the origin serves as the ray's parameter, which holds for a direction of
    // length 1.
    EXPECT_LT(distance(ray.at(distance(ray.origin, kCubeFront)), kCubeFront), 0.001f);
}

TEST_F(Drawing, ParticlesRunOutAndLeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator. If particles drew from the game's own one, the next bits would
    // differ at the end.
    Random untouched = game.random();
    auto& sparks = game.scene().create("sparks").add<ParticleSystem>(
        ParticleSettings{.burst = 10, .rate = 20, .duration = 1, .lifetime = {2, 2}});
    sparks.play();
    game.runFor(1.5f);
    EXPECT_FALSE(sparks.isPlaying());
    // A burst of 10 plus 20 per second for 1 s makes 30. At 1.5 s none has reached its lifetime of
    // 2 s, and by 3.5 s even those born last are gone.
    EXPECT_NEAR(sparks.particleCount(), 30, 1);
    game.runFor(2);
    EXPECT_EQ(sparks.particleCount(), 0);
    EXPECT_EQ(game.random().bits(), untouched.bits());
}

}  // namespace
}  // namespace velmora
