#include <algorithm>
#include <cstdio>
#include <span>

#include <benchmark/benchmark.h>

#include "battle/battle_manager.h"
#include "battle/bot_roster.h"
#include "battle/bots/skater_ai.h"
#include "battle/time_manager.h"
#include "playtest/party.h"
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

}  // namespace
}  // namespace velmora
