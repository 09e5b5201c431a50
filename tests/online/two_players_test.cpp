#include "online/online_fixture.h"
#include "online/screens/ui_other_park.h"
#include "online/screens/ui_visitor.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "support/child_process.h"

namespace velmora {
namespace {

void EditAndPublish(Playtest& play) {
    TapInTurn(play, {"BtnMenu", "btnEditPark", "btnAdd", "btnsThmObject[0]", "btnAddPopYes"});
    play.wait(0.5f);
    play.key("Escape");
    TapInTurn(play, {"btnReserve", "btnOk", "btnRelease", "btnOk", "btnCapture"});
    ASSERT_TRUE(play.until([&] { return DialogOf(play) == tr("cloud.published"); }, 15)) << DialogOf(play);
}

void RideToTheNewestPark(Playtest& play) {
    TapInTurn(play, {"BtnMenu", "btnGoOther", "btnNo", "btnTabNew"});
    const auto hasPicture = [&play] {
        const auto* thumbnail = HubOf(play).uiOtherPark->goContentNew->getInChildren<UIImage>();
        return thumbnail->texture && thumbnail->texture->image().width() == 512;
    };
    ASSERT_TRUE(play.until(hasPicture, 15));
    TapInTurn(play, {"imgThms[0]", "btnGoPark"});
    ASSERT_TRUE(play.until([] { return DB::instance().gameMode == DB::GameMode::OTHERPARK; }, 15));
}

// A real riding period lasts a minute and a half, so this one is put at its end.
void EarnFiveEx(Playtest& play) {
    const int before = StateOf(play).CurrentEx;
    play.waitForRiding();
    play.rider().score->Points = 20;
    play.rider().awardEx();
    ASSERT_EQ(StateOf(play).CurrentEx, before + 5);
}

TEST(TwoPlayers, AVisitToAPublishedParkEarnsItsOwnerExAtTheNextStart) {
    const TempDir folder;
    const ServerProcess server(folder.path());
    Playtest ann({.launch = {.server = server.url()}, .seed = 10});
    EditAndPublish(ann);
    std::string bensName;
    {  // Quitting sends the visit.
        Playtest ben({.launch = {.server = server.url()}, .seed = 20});
        RideToTheNewestPark(ben);
        EXPECT_EQ(ben.state()["park"], ann.state()["park"]);
        EarnFiveEx(ben);
        bensName = StateOf(ben).UserDisplayName;
    }

    ann.restart();
    TapInTurn(ann, {"BtnMenu", "btnCloseInfoVisit", "btnVisitor"});
    EXPECT_EQ(StateOf(ann).CurrentEx, 106);
    const auto bars = HubOf(ann).uiVisitor->goListContent->getAllInChildren<UIVisitorBar>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0]->txName->text() + " " + bars[0]->txEx->text(), bensName + " 6");
}

}  // namespace
}  // namespace velmora
