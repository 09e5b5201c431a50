#pragma once

#include "platform/ui/rect_transform.h"

namespace velmora {

/// What a UI element shows. An object has at most one, and it is drawn under the object's children.
class Widget : public Component {
public:
    /// Adds a widget to a UI object.
    template <class T>
    static T& addTo(GameObject& object) {
        T& widget = object.add<T>();
        RectOf(object).widget_ = &widget;
        return widget;
    }

    RectTransform& rect() const { return RectOf(object()); }

    virtual void draw(DrawList& list, const DrawRect& bounds) = 0;
    virtual Vec2 preferredSize(float /*availableWidth*/) { return {}; }

    /// Whether a finger on it reaches nothing behind it.
    bool blocksPointer = false;
};

/// A rounded rectangle.
class Panel : public Widget {
public:
    Panel() { blocksPointer = true; }

    void draw(DrawList& list, const DrawRect& bounds) override;

    BoxStyle style;
    /// A darker lip of this height under the panel, which makes it stand out like a key.
    float lip = 0;
};

/// A picture, which fills its rectangle and is cut to keep its proportions. Without a texture it shows nothing.
class UIImage : public Widget {
public:
    void draw(DrawList& list, const DrawRect& bounds) override;

    TexturePtr texture;
    Color tint;
    float radius = 0;
    /// Stretches the whole texture instead. Use it for one that a camera renders into.
    bool stretches = false;
};

}  // namespace velmora
