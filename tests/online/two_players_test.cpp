/*
 * Plays two games against one server process: Ann publishes a park, Ben earns EX in it, and Ann
 * must have her share when she starts again. The order matters: Ann publishes before Ben opens the
 * New tab, and Ben quits before Ann restarts, since quitting is what sends his visit.
 */
#include <thread>

#include "online/online_fixture.h"
#include "online/screens/ui_visitor.h"
#include "platform/storage/files.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "support/child_process.h"

namespace velmora {
namespace {

int JumpUntilExIsAwarded(Playtest& play) {
    const int before = StateOf(play).CurrentEx;
    // A round takes 2.9 s, so this gives up after 290 s of game time and returns 0, which the
    // caller asserts against.
    for (int jumps = 0; jumps < 100 && StateOf(play).CurrentEx == before; ++jumps) {
        play.run("press btnOllie\nwait 0.4\nrelease btnOllie\nwait 2.5");
    }
    return StateOf(play).CurrentEx - before;
}

TEST(TwoPlayers, AVisitToAPublishedParkEarnsItsOwnerExAtTheNextStart) {
    const TempDir folder;
    const ServerProcess server(folder.path());
    Playtest ann({.launch = {.server = server.url()}, .seed = 10});
    EditAndPublish(ann);

    // Named in the settings, the server leaves Ben's game on the virtual clock: EX takes minutes to earn.
    const auto config = folder.path() / "config.json";
    ASSERT_TRUE(ReplaceFile(config, nlohmann::json{{"cloud", {{"server", server.url()}}}}.dump()));
    auto ben = std::make_unique<Playtest>(PlaytestOptions{.launch = {.config = config}, .seed = 20});
    // The virtual clock can outrun the server, so each frame sleeps a little while Ben waits for
    // its replies. The sleep is dropped before the long jumping.
    ben->afterFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
    RideToTheNewestPark(*ben);
    EXPECT_EQ(ben->state()["park"], ann.state()["park"]);
    ben->afterFrame = {};
    const int earned = JumpUntilExIsAwarded(*ben);
    ASSERT_GT(earned, 0);
    const std::string bensName = StateOf(*ben).UserDisplayName;
    ben.reset();  // Quitting sends the visit, with one EX more for arriving.

    ann.restart();
    TapInTurn(ann, {"BtnMenu", "btnCloseInfoVisit", "btnVisitor"});
    EXPECT_EQ(StateOf(ann).CurrentEx, 100 + earned + 1);
    const auto bars = ann.hub().uiVisitor->goListContent->getAllInChildren<UIVisitorBar>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0]->txName->text() + " " + bars[0]->txEx->text(), bensName + " " + std::to_string(earned + 1));
}

}  // namespace
}  // namespace velmora
