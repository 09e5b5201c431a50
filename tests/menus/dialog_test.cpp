/*
 * Checks the message box: which action an answer runs, what the back key does to it and when the
 * loading box gives up. The boxes share one UIDialog object, so some tests open several in a row
 * to see that nothing lingers from an earlier one.
 */
#include "menus/menu_fixture.h"
#include "rider/skater.h"
#include "state/db_jib.h"

namespace velmora {
namespace {

using Dialog = MenuFixture;

TEST_F(Dialog, AnActionRunsOnceAndNeverForALaterBox) {
    UIDialog& box = *hub().dialog;
    int runs = 0;
    const auto askAgain = [&] {
        box.PutDialogYesNo("again?");
        play.tap("btnYes");
        box.PutDialogOk("again");
        play.tap("btnOk");
    };
    // Yes runs both ActOk and the action given to ask, hence 2. The later boxes have no action and
    // must add nothing.
    box.ActOk = [&] { ++runs; };
    box.ask("first?", [&] { ++runs; });
    play.tap("btnYes");
    askAgain();
    askAgain();
    EXPECT_EQ(runs, 2);

    openMenu();
    box.ActOk = [&] { ++runs; };
    box.ask("dismissed?", [&] { ++runs; });
    play.key("Escape");
    askAgain();
    EXPECT_EQ(runs, 2);
}

TEST_F(Dialog, AShortageAskedFromAnAnswerKeepsItsOwnAction) {
    // The second box opens while the first is still handling its answer, so closing the first must
    // not clear the new action.
    hub().dialog->ask("buy?", [this] { hub().dialog->ShortCoin(); });
    play.run("tap btnYes\nwait 0.1\ntap btnYes");
    EXPECT_TRUE(canTap("btnCoin100"));
}

TEST_F(Dialog, LoadingOutlastsTheBackKeyUntilItGivesUp) {
    openMenu();
    hub().dialog->PutDialogLoading();
    // 19 seconds fall short of the time limit and 1.5 more pass it. Meanwhile the key closes the
    // menu behind the box.
    play.run("key Escape\nwait 19");
    EXPECT_TRUE(hub().dialog->IsLoading());
    EXPECT_FALSE(hub().IsMenu());

    play.wait(1.5f);
    hub().dialog->RemoveDialogLoading();
    EXPECT_EQ(dialog(), "No response.");
    play.key("Escape");
    EXPECT_NE(dialog(), "No response.");
}

TEST_F(Dialog, KeepsTheKeyboardFromTheRiderBehindIt) {
    hub().dialog->PutDialogOk("wait");
    play.key("Space");
    EXPECT_EQ(play.rider().TimeOllieBtn, 0);
}

TEST_F(Dialog, TheBackKeyOnTheMultiplayerQuestionReturnsToTheMainMenu) {
    openMenu();
    play.tap("btnGoOther");
    ASSERT_TRUE(play.until([this] { return dialog() == tr("flow.allowMultiplayer"); }, 5));
    play.key("Escape");
    EXPECT_TRUE(canTap("btnGoOther"));
    // Neither the 1 of on nor the -1 of off: the question stays unanswered.
    EXPECT_EQ(db().IsAllowMO, 0);
}

TEST_F(Dialog, TheBackKeyUnderTheLoadingBoxGoesOnToTheQuestionItLeadsTo) {
    hub().dialog->PutDialogLoading();
    play.key("Escape");
    EXPECT_EQ(dialog(), tr("flow.quit"));
    play.tap("btnNo");

    db().CurrentMissionId = 0;
    hub().GoOtherPark(kMissionParkId, false);
    openMenu();
    hub().dialog->PutDialogLoading();
    play.key("Escape");
    EXPECT_EQ(dialog(), tr("flow.returnToMyPark"));
}

}  // namespace
}  // namespace velmora
