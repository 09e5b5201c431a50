#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace velmora {

/// Text, centred vertically. It shrinks where it would not fit its rectangle, and ends in an ellipsis rather
/// than become too small to read.
class Label : public Widget {
public:
    const std::string& text() const;
    void setText(std::string text);
    /// Shows that entry of the text catalogue, in whatever the language is at the time.
    void setKey(std::string key);
    /// Of the widest line, unwrapped, in canvas units.
    float preferredWidth() const;

    void draw(DrawList& list, const DrawRect& bounds) override;
    Vec2 preferredSize(float availableWidth) override;

    TextStyle style;
    /// 0 left, 0.5 centred, 1 right.
    float alignment = 0.5f;
    bool wraps = false;
    /// It asks for no more than this, however long its text.
    float widthLimit = HUGE_VALF;

private:
    struct Line {
        std::string text;
        float width;
    };

    /// The text broken into lines for one size and width.
    struct Block {
        std::string text;
        float size = 0;
        float maxWidth = 0;
        std::vector<Line> lines;
        Vec2 extent;
    };

    const Block& blockFor(float size, float maxWidth);

    std::string text_;
    std::string key_;
    /// The last few, since layout and drawing ask for the same ones frame after frame.
    std::vector<Block> blocks_;
};

}  // namespace velmora
