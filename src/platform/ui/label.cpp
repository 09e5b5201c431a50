/*
 * Measures, wraps and draws text that comes from its own string or from a catalogue key. Layout
 * asks for a preferred size and drawing for the lines, and both go through `blockFor`, which keeps
 * recent results. Where room is short, drawing first wraps at smaller sizes, then scales the
 * lines, and last cuts them off with an ellipsis.
 */
#include "platform/ui/label.h"

#include <utf8.h>

#include "platform/text/texts.h"

namespace velmora {
namespace {

constexpr std::size_t kBlocksKept = 8;
constexpr float kUnbounded = 1e6f;
constexpr float kSmallestShare = 0.6f;

/// As much of the start of `text` as fits that width with an ellipsis after it.
std::string Shortened(std::string text, const TextStyle& style, float width) {
    Font& font = app().service<Font>();
    // Steps back over one whole UTF-8 character at a time without checking, so the text must be
    // valid; `draw` repairs it before the call.
    while (!text.empty() && font.width(text + "…", style.size, style.weight) > width) {
        auto lastCharacter = text.end();
        utf8::unchecked::prior(lastCharacter);
        text.erase(lastCharacter, text.end());
    }
    return text + "…";
}

}  // namespace

const std::string& Label::text() const {
    return key_.empty() ? text_ : app().service<Texts>().get(key_);
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    // A key that is set wins in `text`, so it has to go for the new string to show.
    key_.clear();
}

void Label::setKey(std::string key) {
    key_ = std::move(key);
}

float Label::preferredWidth() const {
    return app().service<Font>().width(text(), style.size, style.weight);
}

Vec2 Label::preferredSize(float availableWidth) {
    const Vec2 extent = blockFor(style.size, availableWidth).extent;
    return {std::min(extent.x, widthLimit), extent.y};
}

void Label::draw(DrawList& list, const DrawRect& bounds) {
    const Vec2 room = bounds.max - bounds.min;
    const Block* block = &blockFor(style.size, room.x);
    // From size 40 this tries 36, 32.4, 29.16, 26.24 and 23.62, then stops because that is below
    // 0.6 of 40. Only the newest pointer is kept, since `blockFor` may discard the block before
    // it.
    while (wraps && block->extent.y > room.y + 1 && block->size > style.size * kSmallestShare) {
        block = &blockFor(block->size * 0.9f, room.x);
    }
    // A block 200 wide in a room of 150 is drawn at 0.75. The floor of 0.6 leaves wider lines too
    // long, and those are shortened below.
    const float fit = std::clamp(room.x / std::max(block->extent.x, 1.0f), kSmallestShare, 1.0f);
    TextStyle fitted = style;
    fitted.size = block->size * fit;
    const float pitch = fitted.size * Font::kLineHeight;
    float middle = bounds.min.y + (room.y - block->extent.y * fit + pitch) / 2;
    for (const Line& line : block->lines) {
        const float spare = room.x - line.width * fit;
        if (spare > -1) {
            list.text({bounds.min.x + spare * alignment, middle}, line.text, fitted);
        } else {
            list.text({bounds.min.x, middle}, Shortened(utf8::replace_invalid(line.text), fitted, room.x), fitted);
        }
        middle += pitch;
    }
}

const Label::Block& Label::blockFor(float size, float maxWidth) {
    // Half a unit of slack, or a label laid out at exactly its own width could break its last word off.
    maxWidth = wraps ? maxWidth + 0.5f : kUnbounded;
    const std::string& shown = text();
    for (const Block& block : blocks_) {
        if (block.size == size && block.maxWidth == maxWidth && block.text == shown) return block;
    }
    // Clearing or growing the list invalidates references returned earlier, so a caller must
    // finish with one block before it asks for another.
    if (blocks_.size() == kBlocksKept) blocks_.clear();
    Block& block = blocks_.emplace_back(Block{shown, size, maxWidth});
    Font& font = app().service<Font>();
    for (std::string& line : font.wrap(shown, size, style.weight, maxWidth)) {
        const float width = font.width(line, size, style.weight);
        block.lines.push_back({std::move(line), width});
        block.extent = {std::max(block.extent.x, width), block.extent.y + size * Font::kLineHeight};
    }
    return block;
}

}  // namespace velmora
