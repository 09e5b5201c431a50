/*
 * Moves the alpha by 0.01 an update, turning round below 0.01 and above 0.8, so the pulse follows
 * the frame rate.
 */
#include "rider/blink_cursor.h"

namespace velmora {

void BlinkCursor::update() {
    constexpr float kFadePerFrame = 0.01f;
    constexpr float kBrightest = 0.8f;
    if (alp < kFadePerFrame) isup = true;
    if (alp > kBrightest) isup = false;
    alp += isup ? kFadePerFrame : -kFadePerFrame;
    myMat->color = kWhite.withAlpha(alp);
}

}  // namespace velmora
