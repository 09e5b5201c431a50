/*
 * Runs one script in two games of the same seed and a third of another, and compares their states;
 * only the twin is drawn, so equality also shows that drawing changes nothing.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/playtest.h"

namespace velmora {
namespace {

constexpr const char* kRide = R"(
    stick push 0.2 1
    wait 6
    stick trick 2.1 0
    tap btnOllie
    wait 8)";

TEST(Determinism, TheSameSeedAndInputGiveTheSameGameWhetherOrNotItIsDrawn) {
    const TempDir folder;
    Playtest first({.seed = 7});
    Playtest twin({.seed = 7});
    Playtest other({.seed = 8});
    for (Playtest* playtest : {&first, &twin, &other}) playtest->waitForRiding();
    for (int round = 0; round < 3; ++round) {
        for (Playtest* playtest : {&first, &twin, &other}) playtest->run(kRide);
        twin.shot(folder.path() / "shot.png");
    }
    EXPECT_EQ(first.state(), twin.state());
    // Without this, a game that ignored its seed would pass too.
    EXPECT_NE(first.state()["riders"], other.state()["riders"]);
}

}  // namespace
}  // namespace velmora
