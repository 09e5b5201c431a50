#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/scene/game_object.h"

namespace velmora {

class Widget;

/// Where a UI element lies, in canvas units with y downward. Every UI object has one, added before its widget.
class RectTransform : public Component {
public:
    /// How the children are placed: each by its own anchors, or one after another.
    enum class Flow { Anchored, Row, Column, Grid };

    /// Fractions of the parent's rectangle. Along an axis on which they differ, the element stretches.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the element that lies on its anchor, and round which it scales and turns.
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchor, or from its place in the parent's flow.
    Vec2 anchoredPosition;
    /// 0 is as large as the content. Along a stretched axis it is added to the span.
    Vec2 size;
    Vec2 minSize;
    /// Its share of the room that is left in the parent's row or column.
    float grow = 0;
    /// Placed by its anchors although the parent has a flow.
    bool floating = false;

    Flow flow = Flow::Anchored;
    float gap = 0;
    Vec2 padding;
    int columns = 1;
    /// Where the children lie along the flow, and across it: 0 start, 1 end. Without `align` a row centres them, and a
    /// column stretches those that have no width of their own.
    float justify = 0;
    std::optional<float> align;

    /// These apply to the children too. At scale 0 an element is neither seen nor hit.
    float scale = 1;
    float rotation = 0;
    float opacity = 1;
    bool clipsChildren = false;

    /// As last laid out, before scaling. `Ui::layOut` brings it up to date.
    const DrawRect& bounds() const { return bounds_; }
    Vec2 extent() const { return bounds_.max - bounds_.min; }
    Vec2 centre() const { return (bounds_.min + bounds_.max) / 2; }
    Vec2 pivotPoint() const { return bounds_.min + extent() * pivot; }
    /// What is drawn here; may be null.
    Widget* widget() const { return widget_; }

    /// The active children that are UI elements, back to front.
    std::vector<RectTransform*> shownChildren() const;
    /// Places this element and everything in it.
    void arrange(const DrawRect& bounds);

private:
    friend class Widget;

    Vec2 measure(float availableWidth) const;
    Vec2 measureFlow(float availableWidth) const;
    std::vector<RectTransform*> flowingChildren() const;
    void anchorIn(const DrawRect& area);
    void arrangeLine(const DrawRect& area);
    void arrangeGrid(const DrawRect& area);
    void place(Vec2 corner, Vec2 extent);

    DrawRect bounds_;
    Widget* widget_ = nullptr;
};

inline RectTransform& RectOf(const GameObject& object) {
    return object.require<RectTransform>();
}

}  // namespace velmora
