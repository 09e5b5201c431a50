#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

/// Takes the player's face picture and park picture from the middle of the screen, at the end of the frame, and
/// uploads them. The caller has pointed the camera.
class PictureController : public Component {
public:
    /// The share of the screen's height that the face picture shows.
    static constexpr int kFaceDivisor = 5;
    static constexpr int kFaceSide = 128;
    static constexpr int kParkSide = 512;

    /// The park's record is published afterwards, also when its picture could not be uploaded.
    void TakePark();
    void TakeFace();

private:
    /// Cuts a centred square of `side` pixels out of the screen.
    Routine capture(std::string prefix, int side, int publishedSide, Action actEnd);
};

}  // namespace velmora
