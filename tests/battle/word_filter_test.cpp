/*
 * Runs short texts through WordFilter's two checks, one for bad words and one that counts digits
 * across messages.
 */
#include "online/word_filter.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WordFilter, CatchesFragmentsWholeWordsAndSplitLetters) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},           {"nice whip!", false}, {"すごい", false}, {"first class", false}, {"you IDIOT", true},
        {"idiotproof", false}, {"ohSh*tty", true},    {"f u-c_k", true}, {"i d i o t", false},   {"it's hit me", false},
    };
    const WordFilter filter;
    for (const auto& [text, isBad] : cases) EXPECT_EQ(filter.IsBadWord(text), isBad) << text;
}

TEST(WordFilter, AllowsSixDigitsInAll) {
    WordFilter filter;
    // One filter sees these in turn: 360 and 540 use up the six digits, so the 1 is over, while a
    // text without digits passes even then.
    const std::pair<const char*, bool> messages[] = {{"360", false}, {"540!", false}, {"1", true}, {"seven", false}};
    for (const auto& [text, isOver] : messages) EXPECT_EQ(filter.IsOverNumber(text), isOver) << text;
    filter.CntUseNumber = 0;
    EXPECT_TRUE(filter.IsOverNumber("012345678901"));
    // Counting stops at the seventh digit, though the text has twelve.
    EXPECT_EQ(filter.CntUseNumber, 7);
}

}  // namespace
}  // namespace velmora
