#include "editor/editor_fixture.h"
#include "platform/text/texts.h"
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
    play.wait(2);
    EXPECT_EQ(dialog(), "");

    play.tap("btnRelease");
    EXPECT_EQ(dialog(), tr("editor.onceADay"));
}

TEST_F(Publishing, NothingIsSelectedWhileFramingAndCancellingPublishesNothing) {
    frameThePicture();
    play.tap(pointOf(jibs().placedObjects().front()->transform().position()));
    EXPECT_FALSE(editor().SelectTransform);
    play.tap("btnCaptureCancel");
    EXPECT_TRUE(shows("btnRelease"));
    EXPECT_TRUE(DB::IsParkReleaseDate());
}

TEST_F(Publishing, AFailedUploadKeepsTheCaptureBoardAndTheDay) {
    frameThePicture();
    std::filesystem::remove(DB::instance().GetParkJsonPath());
    play.tap("btnCapture");
    ASSERT_TRUE(play.until([&] { return dialog() == tr("editor.uploadFailed"); }, 10));
    play.tap("btnOk");
    EXPECT_TRUE(shows("btnCapture"));
    EXPECT_TRUE(DB::IsParkReleaseDate());
}

}  // namespace
}  // namespace velmora
