#include <gtest/gtest.h>

#include "flow/progress_manager.h"
#include "platform/rooms/room_client.h"
#include "playtest/party.h"
#include "playtest/tours.h"
#include "state/db.h"

namespace velmora {
namespace {

using namespace rooms;
using Values = std::vector<RoomValue>;

/// Makes a battle room, and sends well-formed messages that make no sense to whoever joins it.
class RogueMaster {
public:
    RogueMaster(Transport& network, int seed) : line_(network.connect()), random_(seed) {
        send(Hello{.gameVersion = "1.9"});
        send(CreateRoom{"battle_N_rogue", 5});
    }

    void misbehave() {
        const int view = random_.pick(std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1001, 1002});
        const int choice = random_.integer(0, 9);
        if (choice == 0) return send(CreateObject{view, ProgressManager::kRiderTemplate, {anyVector()}});
        if (choice == 1) return send(Poses{{{view, {anyVector()}}}});
        if (choice == 2) return send(SetProperties{{{"playerCountIncludeBot", anyInt()}, {"BotStock", anyStock()}}});
        if (choice == 3) return send(Call{2001, random_.pick(std::array{"prepareBattle", "startBattle"})});
        send(anyCall(view));
    }

private:
    void send(const Request& request) {
        line_->send(EncodeRequest(request), Delivery::Reliable);
        line_->update(++seconds_);
    }

    Call anyCall(int view) {
        const std::string wear(kDefaultOutfitText);
        const bool isBot = CreatorOf(view) == 0;
        return random_.pick(std::array{
            Call{view, "receiveEditSkater", Values{wear, anyText(), anyUser(), std::string("S"), anyInt(), 1, isBot}},
            Call{view, "receiveAnimation", Values{anyText(), anyFloat()}},
            Call{view, "receiveChat", Values{anyUser(), anyText()}},
            Call{view, "receiveWear", Values{wear}},
            Call{view, "receiveDisplayName", Values{anyText()}},
            Call{view, "receiveRgd", Values{anyInt() > 0, anyVector()}},
            Call{view, "receiveTrickInfo", Values{anyInt(), anyInt()}},
            Call{view, "receiveScore", Values{anyFloat()}},
        });
    }

    std::string anyStock() {
        DB& db = DB::instance();
        const auto own = db.BotStock;
        for (BotInfo& bot : db.BotStock) bot = {anyUser(), "Bot", db.StrWear, db.dbTrick.StrTrick, "S"};
        std::string text = db.GetStrBotStock();
        db.BotStock = own;
        return text;
    }

    int anyInt() { return random_.pick(std::array{INT32_MIN, -1, 0, 0, 1, 2, 5, 8, 9, 14, INT32_MAX}); }
    float anyFloat() { return random_.pick(std::array{-3e38f, -1.f, 0.f, 0.f, 1e-40f, 1.f, 500.f, 1e9f, 3e38f}); }
    Vec3 anyVector() { return {anyFloat(), anyFloat(), anyFloat()}; }
    std::string anyUser() { return std::string(32, random_.pick(std::array{'a', 'b'})); }
    std::string anyText() {
        return random_.pick(std::array<std::string, 4>{"", "{}\n%s", "さくら😀", std::string(128, 'W')});
    }

    std::unique_ptr<Connection> line_;
    Random random_;
    int seconds_ = 0;
};

using Rogue = testing::TestWithParam<int>;

TEST_P(Rogue, AMasterWhoTalksNonsenseAndLeavesBreaksNothing) {
    Party party;
    Playtest& player = party.arrive();
    {
        RogueMaster rogue(party.network(), GetParam());
        EnterBattle(player);
        ASSERT_FALSE(player.game().service<RoomClient>().isMasterClient());
        for (int message = 0; message < 40 * GetParam(); ++message) {
            rogue.misbehave();
            player.wait(0.1f);
        }
    }
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(player));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Rogue, testing::Values(1, 3, 8, 20));

}  // namespace
}  // namespace velmora
