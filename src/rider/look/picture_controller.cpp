/*
 * Takes a centred square of the screen, scales it to a fixed size and hands it to `Connect` as a
 * JPEG. The park and face pictures differ only in prefix, sizes and the action passed along.
 */
#include "rider/look/picture_controller.h"

#include "platform/render/renderer.h"
#include "platform/scene/application.h"
#include "platform/scene/log.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {

void PictureController::TakePark() {
    LogInfo("CAPTURE park");
    // The park is listed also when its picture could not be sent, and from whichever scene is on by then.
    const auto publish = [] {
        // Looked up when the action runs, and without using this controller, which may be gone by
        // then.
        if (const Ref<Connect>& connect = DB::instance().connect) connect->SendParkInfo();
    };
    startRoutine(capture("p_", app().screen().height, kParkSide, publish));
}

void PictureController::TakeFace() {
    LogInfo("CAPTURE Face");
    startRoutine(capture("f_", app().screen().height / kFaceDivisor, kFaceSide, [] {}));
}

Routine PictureController::capture(std::string prefix, int side, int publishedSide, Action actEnd) {
    constexpr int kJpegQuality = 75;
    // Waits until the frame has been drawn, so that the capture is complete.
    co_await EndOfFrame();
    const Image screen = app().service<Renderer>().captureScreen();
    // On a 1920 by 1080 screen the face square is 216 pixels wide and starts at 852, 432.
    const Image square = screen.cropped(screen.width() / 2 - side / 2, screen.height() / 2 - side / 2, side, side);
    DB::instance().connect->SaveThumbnail(
        prefix, EncodeJpeg(square.resized(publishedSide, publishedSide), kJpegQuality), actEnd);
}

}  // namespace velmora
