#include "game/monkey.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Game minutes for each seed; VELMORA_MONKEY_MINUTES asks for a longer run.
int Minutes() {
    const char* asked = std::getenv("VELMORA_MONKEY_MINUTES");
    return asked ? std::atoi(asked) : 6;
}

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, BreaksNothingAndAlwaysFindsAWayBackToRiding) {
    Monkey monkey(GetParam());
    for (int minute = 0; minute < Minutes(); minute += 2) {
        monkey.play(120);
        ASSERT_TRUE(monkey.findWayOut()) << "after minute " << minute + 2;
    }
    EXPECT_GT(monkey.taps().size(), 20U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 7));

}  // namespace
}  // namespace velmora
