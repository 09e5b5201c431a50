/*
 * Plays the game at random through a Playtest and throws when a balance or the rider's position
 * goes wrong. The seed sets the screen, the player's progress, the game's own seed and the
 * generator behind each choice, so that a session can be repeated. While play runs, act picks one
 * thing to do and checkBalances follows it. Taps chosen by name go through tapSomething, whose
 * counts in taps_ steer later choices, also those made in findWayOut.
 */
#include "game/monkey.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/text/texts.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr ScreenSize kScreens[] = {{1280, 720}, {1024, 768}, {1680, 720}};

bool Offers(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::count(names, name) > 0;
}

}  // namespace

// Seed 4 gets screen 4 % 3 = 1, which is 1024x768, and stays a new player because it is even. Seed
// 5 gets 1680x720 and is a veteran.
Monkey::Monkey(std::uint64_t seed)
    : random_(seed), playtest_({.launch = {.screen = kScreens[seed % std::size(kScreens)]}, .seed = seed}) {
    playtest_.waitForRiding();
    // Every other monkey is a veteran, for whom the shops and all the missions are open.
    if (seed % 2 == 0) return;
    DB& db = DB::instance();
    db.AddExNum(3000);
    db.AddX(1500, true);
    db.FluctCoin(4000, true);
    for (const MissionInfo& mission : db.dbMis.MissionInfoes) db.dbMis.SaveRecord(mission.ID, mission.MissionScore);
}

void Monkey::play(double gameSeconds) {
    // Measured on the game's clock, not the wall clock. The last act may run past the end.
    const double end = playtest_.game().time().real + gameSeconds;
    while (playtest_.game().time().real < end) {
        act();
        checkBalances();
    }
}

bool Monkey::findWayOut() {
    // Each step waits half a second, so it gives up after at least 200 game seconds.
    constexpr int kMostSteps = 400;
    for (int step = 0; step < kMostSteps && !isRiding(); ++step) {
        const std::vector<std::string> names = playtest_.tappable();
        // Comes before the general btnYes case, because a yes here would end the game. The extra
        // tap makes for somewhere else, as another Escape could just bring the question back.
        if (isAskedToQuit() && Offers(names, "btnNo")) {
            playtest_.tap("btnNo");
            playtest_.wait(0.5f);
            tapSomething();
        } else if (Offers(names, "btnYes")) {
            playtest_.tap(random_.chance(0.5f) ? "btnYes" : "btnNo");
        } else if (Offers(names, "BtnBack") || random_.chance(0.3f)) {
            playtest_.key("Escape");
        } else {
            tapSomething();
        }
        playtest_.wait(0.5f);
    }
    return isRiding();
}

void Monkey::act() {
    // While riding, 60% of the acts ride, 22% tap, 11% drag, 5% press Escape and 2% type.
    // Elsewhere the first share falls to tapping, which then makes up 82%.
    const float roll = random_.value();
    if (isRiding() && roll < 0.6f) return ride();
    if (roll < 0.82f) {
        tapSomething();
    } else if (roll < 0.93f) {
        // A drag can end where it began and so press whatever lies there, even the yes that quits.
        if (!isAskedToQuit()) dragAnywhere();
    } else if (roll < 0.98f) {
        playtest_.key("Escape");
    } else {
        constexpr const char* kTexts[] = {"rider_7", "こんにちは 123", "{} %s \\",
                                          "abcdefghijklmnopqrstuvwxyzabcdefghij"};
        playtest_.type(random_.pick(kTexts));
        playtest_.key("Return");
    }
    playtest_.wait(random_.chance(0.3f) ? 0 : random_.real(0, 0.6f));
}

// It prefers what it has tapped least, which takes it into the far corners.
void Monkey::tapSomething() {
    std::vector<std::string> names = playtest_.tappable();
    if (isAskedToQuit()) std::erase(names, "btnYes");
    if (names.empty()) return;
    // Of two random names the one tapped less wins: with counts of 3 and 1 the second is tapped,
    // and a tie goes to the first.
    const std::string& first = random_.pick(names);
    const std::string& second = random_.pick(names);
    const std::string& name = taps_[first] <= taps_[second] ? first : second;
    ++taps_[name];
    playtest_.tap(name);
}

void Monkey::ride() {
    playtest_.stick(Playtest::Stick::Push, {random_.real(-0.7f, 0.7f), random_.real(-0.3f, 1)});
    playtest_.stick(Playtest::Stick::Trick,
                    random_.chance(0.5f) ? Vec2{} : Vec2{random_.real(-2, 2), random_.real(-2, 2)});
    playtest_.wait(random_.real(0.2f, 2));
    // The ride may have ended during the wait, and then there is no such button to tap.
    if (isRiding()) playtest_.tap("btnOllie");
    playtest_.stick(Playtest::Stick::Push, {});
}

void Monkey::dragAnywhere() {
    const Vec2 from = anyPoint();
    playtest_.drag(from, random_.chance(0.5f) ? from : anyPoint(), random_.real(0, 0.4f));
}

void Monkey::checkBalances() {
    const DB& db = DB::instance();
    if (std::min({db.CurrentEx, db.CurrentCoin, db.CurrentFreeX, db.CurrentChargedX}) < 0) {
        throw PlaytestFailure("a balance is negative");
    }
    // Without a rider only the balances are checked.
    const Skater* rider = playtest_.findRider();
    if (rider && !isFinite(rider->transform().position())) throw PlaytestFailure("the rider is nowhere");
}

bool Monkey::isRiding() {
    return playtest_.canTap("btnOllie");
}

// Compares with the translated text, since the monkey may have switched the language.
bool Monkey::isAskedToQuit() {
    return playtest_.state()["dialog"] == tr("flow.quit");
}

Vec2 Monkey::anyPoint() {
    const ScreenSize screen = playtest_.game().screen();
    return {random_.real(0, static_cast<float>(screen.width)), random_.real(0, static_cast<float>(screen.height))};
}

}  // namespace velmora
