/*
 * Plays through saving and publishing a park with the editor's buttons, and reads the outcome from
 * the dialog, the visible buttons and the DB. The full path is an edit, a save, the release
 * button, a prompt and then the capture. The tests leave that path at different points and check
 * what is kept, such as the history or the day's release.
 */
#include "editor/editor_fixture.h"
#include "flow/ui_controller.h"
#include "park/editor/ui_edit_park.h"
#include "platform/text/texts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "state/db.h"

namespace velmora {
namespace {

class Publishing : public Editor {
protected:
    void edit() {
        add(0);
        deselect();
    }

    void frameThePicture() {
        edit();
        save();
        play.tap("btnRelease");
        ASSERT_TRUE(play.until([&] { return dialog() == tr("editor.takePicture"); }, 10));
        play.tap("btnOk");
    }
};

TEST_F(Publishing, ASaveThatFailsSaysSoAndKeepsTheHistory) {
    edit();
    const std::filesystem::path file = DB::instance().GetParkJsonPath();
    std::filesystem::remove(file);
    // A folder with something in it now holds the park's path, so the save cannot put its file
    // there. The file had to go first, since no folder can be made beneath a file.
    std::filesystem::create_directories(file / "in the way");
    play.tap("btnReserve");
    EXPECT_EQ(dialog(), tr("editor.saveFailed"));
    play.tap("btnOk");
    EXPECT_TRUE(shows("btnUndo"));
    EXPECT_FALSE(shows("btnRelease"));
    EXPECT_EQ(DB::GetParkMove(), 0);

    std::filesystem::remove_all(file);
    save();
    EXPECT_FALSE(shows("btnUndo"));
    EXPECT_EQ(DB::GetParkMove(), 1);
}

TEST_F(Publishing, NeedsAParkThatHasBeenWorkedOn) {
    play.tap("btnRelease");
    EXPECT_EQ(dialog(), tr("editor.changeFirst"));
}

TEST_F(Publishing, AnAnswerDismissedAtOnceLeavesNoLoadingDialogAndTheDayIsUsed) {
    frameThePicture();
    play.tap("btnCapture");
    ASSERT_TRUE(play.until([&] { return dialog() == tr("cloud.published"); }, 0.9f));
    play.tap("btnOk");
    play.key("Escape");
    // Gives a loading dialog that comes late the time to show itself.
    play.wait(2);
    EXPECT_EQ(dialog(), "");

    play.tap("btnRelease");
    EXPECT_EQ(dialog(), tr("editor.onceADay"));
}

TEST_F(Publishing, NothingIsSelectedWhileFramingAndCancellingPublishesNothing) {
    frameThePicture();
    // The tap lands on the piece that edit() placed, so the empty selection is not due to a miss.
    play.tap(pointOf(jibs().placedObjects().front()->transform().position()));
    EXPECT_FALSE(editor().SelectTransform);
    play.tap("btnCaptureCancel");
    EXPECT_TRUE(shows("btnRelease"));
    EXPECT_TRUE(DB::IsParkReleaseDate());
}

TEST_F(Publishing, AFailedUploadKeepsTheCaptureBoardAndTheDay) {
    frameThePicture();
    // The park was saved by frameThePicture(), so its file has to be removed after that for the
    // upload to fail.
    std::filesystem::remove(DB::instance().GetParkJsonPath());
    play.tap("btnCapture");
    ASSERT_TRUE(play.until([&] { return dialog() == tr("editor.uploadFailed"); }, 10));
    play.tap("btnOk");
    EXPECT_TRUE(shows("btnCapture"));
    EXPECT_TRUE(DB::IsParkReleaseDate());
}

class CaptureBoard : public Editor, public testing::WithParamInterface<ScreenSize> {
protected:
    // GetParam is static, so it can be read here before the WithParamInterface base is
    // constructed.
    CaptureBoard() : Editor({.launch = {.screen = GetParam()}}) {}
};

TEST_P(CaptureBoard, ItsBarsFrameExactlyTheSquareThatIsTaken) {
    add(0);
    deselect();
    save();
    play.tap("btnRelease");
    ASSERT_TRUE(play.until([&] { return dialog() == tr("editor.takePicture"); }, 10));
    play.tap("btnOk");
    Ui& ui = app().service<Ui>();
    // The bounds are read below without another frame, so the layout is brought up to date first.
    ui.layOut();
    const UIEditPark& screen = *play.hub().uiEditPark;
    // At 1920 by 1080 the square is 1080 wide: the left bar ends at 420 and the right one begins
    // at 1500.
    const float width = static_cast<float>(GetParam().width);
    const float height = static_cast<float>(GetParam().height);
    // The picture is the square of the full height in the middle.
    EXPECT_NEAR(screen.rectBlackL->bounds().max.x * ui.pixelsPerUnit(), (width - height) / 2, 0.5f);
    EXPECT_NEAR(screen.rectBlackR->bounds().min.x * ui.pixelsPerUnit(), (width + height) / 2, 0.5f);
    EXPECT_LE(screen.rectBlackL->bounds().min.x, 0);
    EXPECT_GE(screen.rectBlackR->bounds().max.x * ui.pixelsPerUnit(), width);
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureBoard,
                         testing::Values(ScreenSize{1440, 1080}, ScreenSize{1920, 1080}, ScreenSize{2520, 1080}));

}  // namespace
}  // namespace velmora
