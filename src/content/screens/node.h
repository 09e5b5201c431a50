#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace velmora::kit {

inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

class Node;
using Nodes = std::vector<Node>;

/// The description of a UI element and what is in it. Each modifier returns the node, for chaining; they are applied in
/// order, after the children have been built.
class Node {
public:
    using Step = std::function<void(GameObject&)>;

    Node() = default;
    /// `make` adds the widget and the controls.
    explicit Node(Step make) : make_(std::move(make)) {}

    GameObject& build(GameObject& parent) const;
    /// Makes an object that is already there into the element.
    void buildOn(GameObject& object) const;

    Node& with(Nodes children);
    Node& also(Step step);
    Node& layout(std::function<void(RectTransform&)> change);

    /// Fills `field` with the object, or with the first such component on or in it. A control takes the field's name.
    template <class T>
    Node& as(Ref<T>& field, std::string name = {}) {
        return named(std::move(name)).also([&field](GameObject& object) { field = part<T>(object); });
    }

    /// Appends to a list; the element is named "name[index]".
    template <class T>
    Node& into(std::vector<Ref<T>>& list, std::string name) {
        return also([&list, name = std::move(name)](GameObject& object) {
            object.setName(name + '[' + std::to_string(list.size()) + ']');
            list.emplace_back(part<T>(object));
        });
    }

    Node& named(std::string name);
    Node& hidden();

    /// Pins that point of the element to the same point of its parent, also when the parent has a flow.
    Node& at(Vec2 anchor, Vec2 offset = {});
    /// Covers the parent but for a margin, also when the parent has a flow.
    Node& fill(float margin = 0) { return fill(margin, margin, margin, margin); }
    Node& fill(float left, float top, float right, float bottom);
    /// After `at`: spans the parent one way, but for the margins. In a flow: spans it across.
    Node& spanWidth(float left = 0, float right = 0);
    Node& spanHeight(float top = 0, float bottom = 0);
    /// 0 is as large as the content.
    Node& size(float width, float height);
    Node& width(float units);
    Node& height(float units);
    Node& minWidth(float units);
    /// Takes the room that is left in its row or column.
    Node& grow(float share = 1);

    Node& row(float gap);
    Node& column(float gap);
    Node& gap(float units);
    Node& padding(float x, float y);
    Node& padding(float units) { return padding(units, units); }
    /// 0 start, 0.5 middle, 1 end: across the flow, and along it.
    Node& align(float where);
    Node& justify(float where);

    /// Of the panel, picture or label itself.
    Node& color(Color color);
    Node& radius(float units);
    Node& border(float width, Color color);
    /// Lets fingers through to what is behind the panel.
    Node& untouchable();

    /// These apply to every label on or in the element.
    Node& textSize(float units);
    Node& textColor(Color color);
    Node& regular();
    Node& left();
    Node& right();
    Node& wrap();
    /// A longer text shrinks.
    Node& textWidthLimit(float units);
    /// For text straight over the park.
    Node& outlined();

private:
    template <class T>
    static T* part(GameObject& object) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &object;
        } else {
            return object.getInChildren<T>();
        }
    }

    Step make_;
    Nodes children_;
    std::vector<Step> steps_;
};

}  // namespace velmora::kit
