#include "platform/render/font.h"

#include <gtest/gtest.h>

#include "platform/render/text/glyph_atlas.h"

namespace velmora {
namespace {

constexpr FontWeight kRegular = FontWeight::Regular;

TEST(Font, MeasuresTheWidestLineAcrossAllFaces) {
    Font font;
    EXPECT_NEAR(font.width("あ\n保存★\ue8b8", 10, kRegular), 40, 0.1);
    EXPECT_GT(font.width("a\xff", 10, kRegular), font.width("a", 10, kRegular));
}

TEST(Font, WrapsBetweenWordsAndNeverBeforePunctuation) {
    Font font;
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 50, {""}},
        {"one two three", font.width("one two", 10, kRegular), {"one two", "three"}},
        {"a\n\nb", 50, {"a", "", "b"}},
        {"保存しました。次", 60, {"保存しまし", "た。次"}},
        {"WW", 1, {"W", "W"}},
    };
    for (const auto& c : cases) EXPECT_EQ(font.wrap(c.text, 10, kRegular, c.width), c.lines);
}

TEST(Font, AFullAtlasStartsAfresh) {
    Font font;
    for (char32_t kanji = 0x4e00; kanji < 0x5600; ++kanji) font.atlas().glyph(kanji, kRegular);
    EXPECT_TRUE(font.shape("鬱", kRegular).empty());
    font.atlas().makeRoom();
    EXPECT_EQ(font.shape("鬱", kRegular).size(), 1);
}

}  // namespace
}  // namespace velmora
