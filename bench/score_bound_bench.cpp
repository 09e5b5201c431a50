#include <algorithm>
#include <cstdio>
#include <span>

#include <benchmark/benchmark.h>

#include "battle/battle_manager.h"
#include "battle/bot_roster.h"
#include "battle/bots/skater_ai.h"
#include "battle/time_manager.h"
#include "playtest/party.h"
#include "rider/score_bound.h"
#include "rider/score_watch.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

/// Every bot to come is of the best class, with its eight tricks at the highest level that the rules give a bot.
void StockTheBestBots(DB& db) {
    const Bots roster;
    const std::size_t best = kClassLetters.size() - 1;
    // A drawn text of the class, with each of its tricks raised to the top.
    std::vector<int> levels = *ParseIntList(DBTrick::GetStrTricksByClass(static_cast<int>(best)));
    for (int& level : std::span(levels).first(DBTrick::kQueueSlots)) {
        level = DBTrick::HighestBotLevel(static_cast<int>(best));
    }
    const std::string tricks = FormatIntList(levels);
    for (std::size_t slot = 0; slot < db.BotStock.size(); ++slot) {
        db.BotStock[slot] = {roster.UserNames[best][slot], "Best", roster.Wears[best][slot], tricks,
                             std::string(1, kClassLetters[best])};
    }
}

/// A battle of the best bots, watched by a second player: what each bot scored on the master, and what the bound
/// let its copy on the other client reach. The bots draw their factor between 2.5 and 3.2; the bound takes 3.2.
/// `seed` changes the games' random seeds.
void BestBotsAgainstTheBound(benchmark::State& state) {
    Party party;
    for (int64_t passer = 0; passer < state.range(0); ++passer) party.dismiss(party.arrive());
    Playtest& host = party.hostBattle();
    DB& hostDb = host.game().service<DB>();
    StockTheBestBots(hostDb);
    Playtest& guest = party.arrive();
    EnterBattle(guest);
    const auto* battle = host.game().scene().findComponent<BattleManager>();
    for (auto _ : state) {
        if (!host.until([&] { return battle->IsFinished; }, 200)) throw PlaytestFailure("the race did not finish");
    }

    float bestScored = 0;
    float mostAllowed = 0;
    float widest = 0;
    int dropped = 0;
    int bots = 0;
    for (const Ref<Skater>& bot : hostDb.Skaters) {
        if (!bot || !bot->IsAi || bot->skai->botInfo.Class != kClassLetters.substr(kClassLetters.size() - 1)) continue;
        const float highest = SkaterScore::highestRatioByBotClass(bot->skai->botInfo.Class);
        for (const Ref<Skater>& copy : guest.game().service<DB>().Skaters) {
            if (!copy || copy->UserName != bot->UserName) continue;
            const auto* watch = copy->object().get<ScoreWatch>();
            if (!watch) continue;
            // What it would have scored with the class's highest factor.
            const float factor = bot->score->botFactor();
            const float scored = bot->score->TotalScoreBattle * (factor > 0 ? highest / factor : 1);
            const float allowed = watch->bound().allowance();
            std::printf("%s bot: scored %.0f at %.2f (%.0f at %.1f), shown %.0f, allowed %.0f (%.2f times)%s\n",
                        bot->UserClass.c_str(), bot->score->TotalScoreBattle, factor, scored, highest,
                        copy->score->TotalScoreBattle, allowed, allowed / std::max(scored, 1.f),
                        watch->isForged() ? ", dropped" : "");
            ++bots;
            dropped += watch->isForged() ? 1 : 0;
            bestScored = std::max(bestScored, scored);
            mostAllowed = std::max(mostAllowed, allowed);
            widest = std::max(widest, allowed / std::max(scored, 1.f));
        }
    }
    state.counters["bots"] = bots;
    state.counters["dropped"] = dropped;
    state.counters["best_scored"] = bestScored;
    state.counters["most_allowed"] = mostAllowed;
    state.counters["widest_ratio"] = widest;
    state.counters["allowed_over_best"] = mostAllowed / std::max(bestScored, 1.f);
}
BENCHMARK(BestBotsAgainstTheBound)->ArgName("seed")->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A player who picks each trick with the trick stick, thrown fully a new way at each jump, with every trick of its
/// queue at the highest level that the bound allows a player (the copies that it takes on top of level 10), in a
/// battle that the master's game watches: what the player scored, and what the bound let its copy reach there.
void APlayerWithTheTrickStickAgainstTheBound(benchmark::State& state) {
    Party party;
    Playtest& host = party.hostBattle();
    Playtest& player = party.arrive();
    DB& db = player.game().service<DB>();
    db.SwitchAutoManual(1);
    for (const TrickInfo* trick : db.dbTrick.queueTrickA) {
        if (trick->ID == DBTrick::kPlainHop) continue;
        db.dbTrick.ToLvMax(trick->ID);
        db.dbTrick.Tricks.at(trick->ID) = TrickLimits::OfPlayer().highestLevel - 9;
    }
    EnterBattle(player);
    const auto* battle = host.game().scene().findComponent<BattleManager>();
    const Vec2 throws[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (auto _ : state) {
        player.stick(Playtest::Stick::Push, {0, 1});
        for (int jump = 0; !battle->IsFinished; ++jump) {
            if (jump > 400) throw PlaytestFailure("the race did not finish");
            // Between a fall and getting up, and under the results, there is no button to jump with.
            if (!player.canTap("btnOllie")) {
                if (player.canTap("btnOk")) player.tap("btnOk");
                player.wait(0.5f);
                continue;
            }
            player.press("btnOllie");
            player.stick(Playtest::Stick::Trick, throws[jump % std::size(throws)]);
            player.wait(0.3f);
            player.release("btnOllie");
            player.stick(Playtest::Stick::Trick, {});
            player.wait(1.2f);
        }
    }
    const float scored = player.rider().score->TotalScoreBattle;
    for (const Ref<Skater>& copy : host.game().service<DB>().Skaters) {
        if (!copy || copy->UserName != db.UserID) continue;
        const auto* watch = copy->object().get<ScoreWatch>();
        if (!watch) continue;
        std::printf("player: scored %.0f, shown %.0f, allowed %.0f%s\n", scored, copy->score->TotalScoreBattle,
                    watch->bound().allowance(), watch->isForged() ? ", dropped" : "");
        state.counters["scored"] = scored;
        state.counters["allowed"] = watch->bound().allowance();
        state.counters["dropped"] = watch->isForged() ? 1 : 0;
    }
}
BENCHMARK(APlayerWithTheTrickStickAgainstTheBound)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
