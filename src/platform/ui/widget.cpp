/*
 * Draws a panel as a box, with its lip beneath, and a picture as a texture cropped evenly about
 * its centre.
 */
#include "platform/ui/widget.h"

namespace velmora {

void Panel::draw(DrawList& list, const DrawRect& bounds) {
    if (style.color.a <= 0 && style.borderWidth <= 0) return;
    if (lip > 0) {
        const Vec2 drop{0, lip};
        const Color shade = style.gradientTo.value_or(style.color) * 0.55f;
        // The same box, moved down and drawn first, so that the panel hides all but its lower
        // edge.
        list.box({bounds.min + drop, bounds.max + drop}, {.color = shade, .radius = style.radius});
    }
    list.box(bounds, style);
}

void UIImage::draw(DrawList& list, const DrawRect& bounds) {
    if (!texture) return;
    ImageStyle style{.tint = tint, .radius = radius};
    if (!stretches) {
        const Vec2 room = bounds.max - bounds.min;
        const Image& image = texture->image();
        // A 200 by 100 image in a square has an excess of 2, so half its width shows, from u 0.25
        // to 0.75.
        const float excess = static_cast<float>(image.width()) * room.y / (static_cast<float>(image.height()) * room.x);
        const Vec2 shown = excess > 1 ? Vec2{1 / excess, 1} : Vec2{1, excess};
        style.uv = {(Vec2{1, 1} - shown) / 2, (Vec2{1, 1} + shown) / 2};
    }
    list.image(bounds, texture, style);
}

}  // namespace velmora
