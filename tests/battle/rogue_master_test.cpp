/*
 * Puts clients that are not games on the party's network and checks that ordinary players still
 * get through their battle. One opens the room and, as its master, sends random messages; the
 * other joins a room and reports ever higher totals for its rider. Both speak the room protocol
 * over a connection of their own and advance its clock by hand with each message. The players run
 * the usual game throughout, and at the end they must be able to leave the battle without an
 * exception.
 */
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "flow/progress_manager.h"
#include "platform/rooms/room_client.h"
#include "platform/scene/log.h"
#include "playtest/party.h"
#include "playtest/tours.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"

namespace velmora {
namespace {

using namespace rooms;
using Values = std::vector<RoomValue>;

/// Makes a battle room, and sends well-formed messages that make no sense to whoever joins it.
class RogueMaster {
public:
    // The room is requested here, before the player enters, so that the player joins it as a
    // guest. The seed fixes the random choices, which lets a failing case be repeated.
    RogueMaster(Transport& network, int seed) : line_(network.connect()), random_(seed) {
        send(Hello{.gameVersion = "1.9"});
        send(CreateRoom{"battle_N_rogue", 5});
    }

    void misbehave() {
        const int view = random_.pick(std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1001, 1002});
        // The values 0 to 3 stand for one kind of message each. All others fall to the calls on
        // riders, which are therefore the most frequent.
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
        // The clock goes on by a whole second with each message, so the line never sees the same
        // time twice.
        line_->update(++seconds_);
    }

    Call anyCall(int view) {
        const std::string wear(kDefaultOutfitText);
        // Worked out from the view and not drawn, so that at least on this point the message
        // agrees with itself.
        const bool isBot = CreatorOf(view) == 0;
        // All eight calls are built before one is picked, so random values are drawn for the other
        // seven too. Adding a call or changing one alters everything that a seed produces
        // afterwards.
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

    // Borrows the running game's state to get a text in the right form: the made-up bots replace
    // the real ones, are written out, and the real ones are put back. No game may run in between,
    // or it would meet the false stock.
    std::string anyStock() {
        DB& db = DB::instance();
        const auto own = db.BotStock;
        for (BotInfo& bot : db.BotStock) bot = {anyUser(), "Bot", db.StrWear, db.dbTrick.StrTrick, "S"};
        std::string text = db.GetStrBotStock();
        db.BotStock = own;
        return text;
    }

    // Zero is listed twice and so comes up twice as often. At the two extremes, one step further
    // would overflow.
    int anyInt() { return random_.pick(std::array{INT32_MIN, -1, 0, 0, 1, 2, 5, 8, 9, 14, INT32_MAX}); }
    // 1e-40 is below the smallest normal float, and 3e38 is so close to the largest that doubling
    // it gives infinity.
    float anyFloat() { return random_.pick(std::array{-3e38f, -1.f, 0.f, 0.f, 1e-40f, 1.f, 500.f, 1e9f, 3e38f}); }
    Vec3 anyVector() { return {anyFloat(), anyFloat(), anyFloat()}; }
    // Only two ids are possible, so different riders will often claim to be the same user.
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
        // The parameter sets the length as well as the seed: 1 gives 40 messages in 4 seconds, 20
        // gives 800 in 80 seconds. The rogue's line closes at the end of this block, and the
        // player has to go on without its master.
        for (int message = 0; message < 40 * GetParam(); ++message) {
            rogue.misbehave();
            player.wait(0.1f);
        }
    }
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(player));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Rogue, testing::Values(1, 3, 8, 20));

/// A player of a battle room that shows a rider and reports totals for it, as a changed game would.
class ForgingPlayer {
public:
    static constexpr int kRiderView = 1;

    // Waits for the list of rooms, asks to join a battle room and then shows a rider there. If no
    // battle room is listed or no answer comes, it stays outside and view_ stays 0, which isInRoom
    // reports.
    explicit ForgingPlayer(Transport& network) : line_(network.connect()) {
        send(Hello{.gameVersion = "1.9"});
        const auto lobby = await<LobbyJoined>();
        for (const RoomListing& room : lobby ? lobby->rooms : std::vector<RoomListing>()) {
            if (room.name.starts_with("battle")) send(JoinRoom{room.name});
        }
        const auto joined = await<RoomJoined>();
        if (!joined) return;
        // Each player has its own range of views, so this one cannot clash with a view of another
        // player. It is never 0, the value that means not in a room.
        view_ = joined->playerId * kViewsPerPlayer + kRiderView;
        send(CreateObject{view_, ProgressManager::kRiderTemplate, {}});
        send(Call{view_, "receiveEditSkater",
                  Values{std::string(kDefaultOutfitText), std::string("Forger"), kUserId, std::string("S"),
                         static_cast<int>(joined->objects.size()), joined->playerId, false}});
    }

    static inline const std::string kUserId = std::string(32, 'f');

    bool isInRoom() const { return view_ != 0; }
    /// A take-off with the richest trick at its highest level, and a total within the bound of before: 7.8e7 more
    /// at each report.
    void forge() {
        send(Call{view_, "receiveTrickInfo", Values{0, 1'000'000}});
        // The first report says 7.8e7, the second 1.56e8, and so on: the total keeps growing while
        // the step stays the same. The trick goes out first, so that each total follows a
        // take-off.
        send(Call{view_, "receiveScore", Values{7.8e7f * static_cast<float>(++reports_)}});
    }

private:
    void send(const Request& request) {
        line_->send(EncodeRequest(request), Delivery::Reliable);
        line_->update(seconds_ += 0.1);
    }

    // Gives up after 100 steps of 0.1, which is 10 seconds on the line's own clock. Events of
    // other kinds that come in before the wanted one are thrown away, so the calls must follow the
    // order in which the events are expected. Packets behind the wanted one stay on the line for
    // the next call.
    template <class Wanted>
    std::optional<Wanted> await() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            line_->update(seconds_ += 0.1);
            while (auto packet = line_->receive()) {
                auto event = DecodeEvent(*packet);
                if (auto* wanted = event ? std::get_if<Wanted>(&*event) : nullptr) return std::move(*wanted);
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<Connection> line_;
    double seconds_ = 0;
    int view_ = 0;
    int reports_ = 0;
};

// Whoever watches the battle: the master, with its bots, and a player who sees the master and its bots as copies and
// jumps as it rides.
TEST(Forger, ATotalThatNoLandingScoredRanksLastAndTheBattleEndsWithResults) {
    Party party;
    Playtest& host = party.hostBattle();
    Playtest& guest = party.arrive();
    EnterBattle(guest);
    ForgingPlayer forger(party.network());
    ASSERT_TRUE(forger.isInRoom());
    std::vector<std::string> dropped;
    for (Playtest* player : {&host, &guest}) {
        // Both games write into the same list, so its size at the end covers the two together.
        player->game().log().addReceiver([&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning && message.starts_with("Dropped")) dropped.push_back(message);
        });
    }

    const auto* battle = host.game().scene().findComponent<BattleManager>();
    ASSERT_TRUE(host.until([&] { return host.game().scene().findComponent<TimeManager>()->IsOnBattle(); }, 120));
    // The guest jumps with its tricks, and the master's bots with theirs.
    for (Playtest* player : {&host, &guest}) player->stick(Playtest::Stick::Push, {0.2f, 1});
    // A round takes 0.3 + 1.2 = 1.5 seconds: the button is held for the first part, and the second
    // leaves the guest time to land before the next jump.
    while (!battle->IsFinished) {
        forger.forge();
        guest.press("btnOllie");
        host.wait(0.3f);
        guest.release("btnOllie");
        host.wait(1.2f);
    }
    const float guestTotal = guest.rider().score->TotalScoreBattle;
    EXPECT_GT(guestTotal, 0);
    for (const Ref<Skater>& copy : host.game().service<DB>().Skaters) {
        // A place in the list can be empty, so it is tested before its name is read.
        if (copy && copy->UserName == guest.rider().UserName) {
            EXPECT_EQ(copy->score->TotalScoreBattle, guestTotal) << "the guest's copy shows all that it scored";
        }
    }
    for (Playtest* player : {&host, &guest}) {
        const auto& riders = player->game().service<DB>().Skaters;
        // The order holds indexes into the riders of the same game, best first, so each game is
        // asked for its own order and its own list.
        const auto order = player->game().scene().findComponent<BattleManager>()->GetRankOrder();
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(riders[order.back()]->UserName, ForgingPlayer::kUserId) << "the forger ranks last";
        // Somebody must really have scored, or the forger's last place could be no more than a tie
        // at zero.
        EXPECT_GT(riders[order.front()]->score->TotalScoreBattle, 0);
    }
    // The forger reports in every round, yet each game may write only one such line for the whole
    // battle.
    ASSERT_EQ(dropped.size(), 2U) << "once on each game, and no honest rider";
    for (const std::string& line : dropped) EXPECT_NE(line.find(ForgingPlayer::kUserId), std::string::npos) << line;
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(guest));
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(host));
}

}  // namespace
}  // namespace velmora
