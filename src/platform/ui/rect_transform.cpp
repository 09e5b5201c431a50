/*
 * Lays out a tree of rectangles in two recursive steps. `measure` finds how large an element wants
 * to be from its content and children, and `arrange` stores the rectangle it is given and places
 * the children inside it, by flow or by anchors. Each way of placing ends in `place`, which calls
 * `arrange` on the child, so one call on a root settles everything shown below it.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/widget.h"

namespace velmora {
namespace {

using Axis = float Vec2::*;

bool Stretches(const RectTransform& rect, Axis axis) {
    return rect.anchorMin.*axis != rect.anchorMax.*axis;
}

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

std::vector<RectTransform*> RectTransform::shownChildren() const {
    std::vector<RectTransform*> shown;
    for (const GameObject* child : object().children()) {
        if (auto* rect = child->activeSelf() ? child->get<RectTransform>() : nullptr) shown.push_back(rect);
    }
    return shown;
}

std::vector<RectTransform*> RectTransform::flowingChildren() const {
    if (flow == Flow::Anchored) return {};
    std::vector<RectTransform*> flowing = shownChildren();
    // Floating children take no room in the flow and add nothing to its measure.
    std::erase_if(flowing, [](const RectTransform* child) { return child->floating; });
    return flowing;
}

Vec2 RectTransform::measure(float availableWidth) const {
    // A stretched axis counts as having no fixed size, because there `size` is only an addition to
    // the span.
    const Vec2 fixed{Stretches(*this, &Vec2::x) ? 0 : size.x, Stretches(*this, &Vec2::y) ? 0 : size.y};
    if (fixed.x > 0 && fixed.y > 0) return fixed;
    // With 200 available and a padding of 10, the content is measured in 180; if it comes out 100
    // wide, the natural width is 120.
    const float innerWidth = (fixed.x > 0 ? fixed.x : availableWidth) - 2 * padding.x;
    const Vec2 content = Larger(measureFlow(innerWidth), widget_ ? widget_->preferredSize(innerWidth) : Vec2{});
    const Vec2 natural = Larger(content + padding * 2, minSize);
    return {fixed.x > 0 ? fixed.x : natural.x, fixed.y > 0 ? fixed.y : natural.y};
}

Vec2 RectTransform::measureFlow(float availableWidth) const {
    const std::vector<RectTransform*> children = flowingChildren();
    if (children.empty()) return {};
    // Starting one gap below zero leaves one gap fewer than there are children: widths 30 and 50
    // with a gap of 10 give -10 + 40 + 60 = 90.
    Vec2 sum{-gap, -gap};
    Vec2 largest;
    for (const RectTransform* child : children) {
        const Vec2 wanted = child->measure(availableWidth);
        sum += wanted + Vec2{gap, gap};
        largest = Larger(largest, wanted);
    }
    if (flow == Flow::Row) return {sum.x, largest.y};
    if (flow == Flow::Column) return {largest.x, sum.y};
    // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows. `columns` must be at least
    // 1.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    return (largest + Vec2{gap, gap}) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - Vec2{gap, gap};
}

void RectTransform::arrange(const DrawRect& bounds) {
    bounds_ = bounds;
    const DrawRect inner{bounds.min + padding, bounds.max - padding};
    if (flow == Flow::Grid) arrangeGrid(inner);
    if (flow == Flow::Row || flow == Flow::Column) arrangeLine(inner);
    for (RectTransform* child : shownChildren()) {
        // Within a flow, a floating child is anchored to the full rectangle, padding included.
        if (flow == Flow::Anchored || child->floating) child->anchorIn(flow == Flow::Anchored ? inner : bounds);
    }
}

void RectTransform::anchorIn(const DrawRect& area) {
    const Vec2 room = area.max - area.min;
    const Vec2 span = room * (anchorMax - anchorMin);
    const bool wide = Stretches(*this, &Vec2::x);
    const Vec2 wanted = measure(wide ? span.x + size.x : room.x);
    // Anchors at 0.25 and 0.75 in a room of 400 span 200. A size of -20 makes the element 180
    // wide, and a pivot of 0.5 starts it at 110. Without stretching the span is 0, so the pivot
    // point falls on the anchor.
    const Vec2 own{wide ? span.x + size.x : wanted.x, Stretches(*this, &Vec2::y) ? span.y + size.y : wanted.y};
    place(area.min + room * anchorMin + (span - own) * pivot, own);
}

void RectTransform::arrangeLine(const DrawRect& area) {
    const Axis along = flow == Flow::Row ? &Vec2::x : &Vec2::y;
    const Axis across = flow == Flow::Row ? &Vec2::y : &Vec2::x;
    const Vec2 room = area.max - area.min;
    const std::vector<RectTransform*> children = flowingChildren();

    std::vector<Vec2> extents;
    float spare = room.*along + gap;
    float shares = 0;
    for (const RectTransform* child : children) {
        extents.push_back(child->measure(room.x));
        // A growing child's own length is not taken off, as its share replaces it. In a room of
        // 300 with gaps of 10, a fixed child of 80 and two with `grow` 1 and 3 leave 310 - 90 - 10
        // - 10 = 200, shared out as 50 and 150.
        spare -= gap + (child->grow > 0 ? 0 : extents.back().*along);
        shares += child->grow;
    }

    Vec2 corner;
    // Growing children use up the spare room, so `justify` counts only without them. When the
    // children overflow, `spare` is negative, and a `justify` of 1 pushes their start out of the
    // area and keeps their end in it.
    corner.*along = area.min.*along + (shares > 0 ? 0 : spare * justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Vec2& extent = extents[i];
        if (child.grow > 0) extent.*along = std::max(spare, 0.0f) * child.grow / shares;
        const bool spans = Stretches(child, across) || (flow == Flow::Column && !align && child.size.x == 0);
        if (spans) extent.*across = room.*across;
        corner.*across = area.min.*across + (room.*across - extent.*across) * align.value_or(0.5f);
        child.place(corner, extent);
        corner.*along += extent.*along + gap;
    }
}

// The columns share the width; every row is as high as the highest child.
void RectTransform::arrangeGrid(const DrawRect& area) {
    const std::vector<RectTransform*> children = flowingChildren();
    // Three columns in a width of 320 with a gap of 10 are (320 + 10) / 3 - 10 = 100 wide.
    Vec2 cell{(area.max.x - area.min.x + gap) / static_cast<float>(columns) - gap, 0};
    // Heights are measured at the final column width, since wrapped text grows taller in a narrow
    // cell.
    for (const RectTransform* child : children) cell.y = std::max(cell.y, child->measure(cell.x).y);
    for (int index = 0; RectTransform * child : children) {
        const auto [row, column] = std::div(index++, columns);
        const Vec2 slot{static_cast<float>(column), static_cast<float>(row)};
        const Vec2 extent{child->size.x > 0 ? child->size.x : cell.x, cell.y};
        child->place(area.min + (cell + Vec2{gap, gap}) * slot + (cell - extent) / 2, extent);
    }
}

void RectTransform::place(Vec2 corner, Vec2 extent) {
    // The offset comes in last, so it moves this element and its contents without shifting its
    // siblings.
    arrange({corner + anchoredPosition, corner + anchoredPosition + extent});
}

}  // namespace velmora
