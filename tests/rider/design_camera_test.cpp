#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "support/ride.h"

namespace velmora {
namespace {

class DesignCamera : public testing::Test, public Ride {
protected:
    DesignCamera() : Ride(std::vector<Jib>{}), camera(*rider().cameraController) { camera.SetDesignPosition(100); }

    CameraController& camera;
};

TEST_F(DesignCamera, StartsBeyondTheParkAndOrbitsItsCentre) {
    EXPECT_NEAR(camera.transform().eulerAngles().x, 54, 0.01);
    camera.sliderHChange(0.5f);
    camera.sliderVChange(0.2f);
    EXPECT_LT(distance(camera.transform().eulerAngles(), {18, 90, 0}), 0.01f);
    EXPECT_NEAR(camera.GetCamDist(), 150, 0.1);
    EXPECT_LT(length(camera.GetFrontPosition(false)), 0.1f);
}

TEST_F(DesignCamera, AutoZoomStopsAtTheEdgeOfItsBand) {
    camera.SetAutoZoom(40);
    wait(1);
    const float reached = camera.GetCamDist();
    EXPECT_NEAR(reached, 60, 12);
    wait(1);
    EXPECT_EQ(camera.GetCamDist(), reached);
}

TEST_F(DesignCamera, SpreadingTwoFingersOrTurningTheWheelMovesIn) {
    input().fingerDown(50, {600, 200});
    input().fingerDown(51, {680, 200});
    wait(0.1f);
    input().fingerMove(51, {880, 200});
    wait(0.1f);
    // 200 of 1280 pixels are 300 of 1920, which take off three tenths.
    EXPECT_NEAR(camera.GetCamDist(), 105, 0.1);
    input().fingerUp(50, {600, 200});
    input().fingerUp(51, {880, 200});
    wait(0.1f);
    input().turnWheel(1, {640, 200});
    wait(0.1f);
    EXPECT_LT(camera.GetCamDist(), 103);
}

}  // namespace
}  // namespace velmora
