#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace velmora {

class InputField;
class VirtualStick;

/// The root of a tree of UI elements. It covers the screen and is at least 1920 by 1080 units, whatever its shape.
class Canvas : public Component {
public:
    /// Higher is in front.
    int order = 0;

private:
    void awake() override;
};

/// Lays out, draws and hit-tests the canvases, and hands fingers and keys to their controls. Layout happens only when
/// something is drawn or touched, so screens cost nothing in a run that does neither.
class Ui : public Service {
public:
    struct Tappable {
        std::string name;
        /// Pixels from the top left.
        Vec2 point;
    };

    Ui();

    float pixelsPerUnit() const;
    void layOut();
    /// Whether the UI would take a press there, in pixels from the bottom left.
    bool covers(Vec2 screenPosition);
    /// A point, in pixels from the top left, at which a press reaches that element. Empty when it is hidden or covered.
    std::optional<Vec2> reachablePoint(const GameObject& element);
    /// Every control that a press can reach, by its object's name.
    std::vector<Tappable> tappables();

    void add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void add(VirtualStick& stick);
    void bindKeys(GameObject& element, std::vector<Key> keys) { bindings_.push_back({element, std::move(keys)}); }
    void giveKeyboardTo(InputField& field);

private:
    struct Press {
        Ref<GameObject> target;
        PointerEvent event;
    };

    struct KeyBinding {
        Ref<GameObject> element;
        std::vector<Key> keys;
        bool pressed = false;
    };

    void dispatchInput() override;
    void drawCanvases(DrawList& list);

    std::vector<RectTransform*> shownCanvases();
    Vec2 toCanvas(Vec2 screenPosition) const;
    GameObject* hit(Vec2 point);
    std::optional<Vec2> findReachablePoint(const GameObject& element);
    void beginPress(const Touch& touch);
    void continuePress(Press& press, const Touch& touch);
    void dispatchWheel();
    void dispatchKeys(KeyBinding& binding);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<VirtualStick>> sticks_;
    std::vector<KeyBinding> bindings_;
    std::map<int, Press> presses_;
    Ref<InputField> focused_;
};

}  // namespace velmora
