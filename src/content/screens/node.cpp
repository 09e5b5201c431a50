/*
 * Turns the descriptions of `Node` into scene objects. Modifiers do no work when called: they
 * store steps, which `buildOn` runs in the order of the chain once the widget and its children
 * exist. A later step can therefore override an earlier one, and a step on a parent can override
 * what its children set. A node is not changed by building, so it can be built more than once.
 */
#include "content/screens/node.h"

#include "content/screens/theme.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace velmora::kit {
namespace {

// With the anchors at both ends of the parent, the size is the difference from the parent's. For
// margins of 20 and 60 in a parent of 400, the size is -80 and the position -20: the element is
// 320 long and runs from 20 to 340.
void Span(RectTransform& rect, float Vec2::* axis, float before, float after) {
    rect.anchorMin.*axis = 0;
    rect.anchorMax.*axis = 1;
    rect.pivot.*axis = 0.5f;
    rect.size.*axis = -(before + after);
    rect.anchoredPosition.*axis = (before - after) / 2;
}

// The labels are looked up when the step runs, so it reaches those of the children too and
// replaces what they set themselves.
Node::Step OnLabels(std::function<void(Label&)> change) {
    return [change = std::move(change)](GameObject& object) {
        for (Label* label : object.getAllInChildren<Label>()) change(*label);
    };
}

}  // namespace

GameObject& Node::build(GameObject& parent) const {
    GameObject& object = parent.createChild("");
    buildOn(object);
    return object;
}

void Node::buildOn(GameObject& object) const {
    object.scene().assemble([&] {
        // The rectangle comes first because the layout steps need it. The steps come last because
        // `as` and the text modifiers search the finished children.
        if (!object.get<RectTransform>()) object.add<RectTransform>();
        if (make_) make_(object);
        for (const Node& child : children_) child.build(object);
        for (const Step& step : steps_) step(object);
    });
}

Node& Node::with(Nodes children) {
    std::ranges::move(children, std::back_inserter(children_));
    return *this;
}

Node& Node::also(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Node& Node::layout(std::function<void(RectTransform&)> change) {
    return also([change = std::move(change)](GameObject& object) { change(RectOf(object)); });
}

Node& Node::named(std::string name) {
    // `as` passes an empty name when none is given; an earlier name must survive that.
    if (name.empty()) return *this;
    return also([name = std::move(name)](GameObject& object) { object.setName(name); });
}

Node& Node::hidden() {
    return also([](GameObject& object) { object.setActive(false); });
}

// Resets the anchors of both axes, so a `spanWidth` or `spanHeight` has to come after it. With
// `kTopRight` and {-8, 8}, the element's top right corner lies 8 units left of and 8 below that of
// its parent.
Node& Node::at(Vec2 anchor, Vec2 offset) {
    return layout([=](RectTransform& rect) {
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = offset;
        rect.floating = true;
    });
}

Node& Node::fill(float left, float top, float right, float bottom) {
    // `at` is here to make the element floating, which the two spans do not do; they then replace
    // its anchors on both axes.
    return at(kCentre).spanWidth(left, right).spanHeight(top, bottom);
}

Node& Node::spanWidth(float left, float right) {
    return layout([=](RectTransform& rect) { Span(rect, &Vec2::x, left, right); });
}

Node& Node::spanHeight(float top, float bottom) {
    return layout([=](RectTransform& rect) { Span(rect, &Vec2::y, top, bottom); });
}

Node& Node::size(float width, float height) {
    // On a spanned axis this overwrites the negative size that holds the margins, so do not
    // combine the two on one axis.
    return layout([=](RectTransform& rect) { rect.size = {width, height}; });
}

Node& Node::width(float units) {
    return layout([=](RectTransform& rect) { rect.size.x = units; });
}

Node& Node::height(float units) {
    return layout([=](RectTransform& rect) { rect.size.y = units; });
}

Node& Node::minWidth(float units) {
    return layout([=](RectTransform& rect) { rect.minSize.x = units; });
}

Node& Node::grow(float share) {
    return layout([=](RectTransform& rect) { rect.grow = share; });
}

Node& Node::row(float gap) {
    return layout([](RectTransform& rect) { rect.flow = RectTransform::Flow::Row; }).gap(gap);
}

Node& Node::column(float gap) {
    return layout([](RectTransform& rect) { rect.flow = RectTransform::Flow::Column; }).gap(gap);
}

Node& Node::gap(float units) {
    return layout([=](RectTransform& rect) { rect.gap = units; });
}

Node& Node::padding(float x, float y) {
    return layout([=](RectTransform& rect) { rect.padding = {x, y}; });
}

Node& Node::align(float where) {
    return layout([=](RectTransform& rect) { rect.align = where; });
}

Node& Node::justify(float where) {
    return layout([=](RectTransform& rect) { rect.justify = where; });
}

// Changes the object's own widgets and leaves its children alone, unlike `textColor`. A panel also
// loses its gradient, which would otherwise remain beside the new colour.
Node& Node::color(Color color) {
    return also([=](GameObject& object) {
        if (auto* label = object.get<Label>()) label->style.color = color;
        if (auto* image = object.get<UIImage>()) image->tint = color;
        if (auto* panel = object.get<Panel>()) {
            panel->style.color = color;
            panel->style.gradientTo.reset();
        }
    });
}

Node& Node::radius(float units) {
    return also([=](GameObject& object) {
        if (auto* image = object.get<UIImage>()) image->radius = units;
        if (auto* panel = object.get<Panel>()) panel->style.radius = units;
    });
}

Node& Node::border(float width, Color color) {
    return also([=](GameObject& object) {
        // `border` and `untouchable` require a panel, whereas `color` and `radius` skip widgets
        // that are absent.
        BoxStyle& style = object.require<Panel>().style;
        style.borderWidth = width;
        style.borderColor = color;
    });
}

Node& Node::untouchable() {
    return also([](GameObject& object) { object.require<Panel>().blocksPointer = false; });
}

Node& Node::textSize(float units) {
    return also(OnLabels([=](Label& label) { label.style.size = units; }));
}

Node& Node::textColor(Color color) {
    return also(OnLabels([=](Label& label) { label.style.color = color; }));
}

Node& Node::regular() {
    return also(OnLabels([](Label& label) { label.style.weight = FontWeight::Regular; }));
}

Node& Node::left() {
    return also(OnLabels([](Label& label) { label.alignment = 0; }));
}

Node& Node::right() {
    return also(OnLabels([](Label& label) { label.alignment = 1; }));
}

Node& Node::wrap() {
    return also(OnLabels([](Label& label) { label.wraps = true; }));
}

Node& Node::textWidthLimit(float units) {
    return also(OnLabels([=](Label& label) { label.widthLimit = units; }));
}

Node& Node::outlined() {
    return also(OnLabels([](Label& label) {
        // The width is worked out from the size at this moment, so `textSize` must come earlier in
        // the chain. A size of 200 gives an outline of 16.
        label.style.outlineWidth = label.style.size * 0.08f;
        label.style.outlineColor = theme::kPanel;
    }));
}

}  // namespace velmora::kit
