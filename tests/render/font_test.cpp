#include "platform/render/font.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/text/glyph_atlas.h"
#include "platform/render/text/typefaces.h"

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

namespace velmora {
namespace {

// Textures that letter themselves are painted side by side, each opening and closing faces of its own.
TEST(Typefaces, OpenAndCloseOnManyThreadsAtOnce) {
    std::vector<std::thread> painters;
    for (int painter = 0; painter < 8; ++painter) {
        painters.emplace_back([] {
            for (int round = 0; round < 20; ++round) {
                Typefaces faces;
                EXPECT_GT(faces.advance(U'A', FontWeight::Bold), 0);
            }
        });
    }
    for (std::thread& painter : painters) painter.join();
}

}  // namespace
}  // namespace velmora
