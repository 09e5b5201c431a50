/*
 * Draws the canvases and finds the element under a point, using the same tree of rectangles for
 * both. Drawing goes from back to front and hit testing goes backwards through the same order, so
 * what is seen on top is hit first. Both read the bounds stored by the last layout, so `covers`,
 * `reachablePoint`, `tappables` and `drawCanvases` call `layOut` before anything else reads them.
 */
#include "platform/ui/ui.h"

#include "platform/render/renderer.h"
#include "platform/ui/widget.h"

namespace velmora {
namespace {

constexpr Vec2 kReferenceSize{1920, 1080};

Vec2 ScreenPixels() {
    return {static_cast<float>(app().screen().width), static_cast<float>(app().screen().height)};
}

bool Contains(const DrawRect& rect, Vec2 point) {
    // The lower edges count as inside and the upper ones do not, so two rectangles that share an
    // edge never both contain a point on it.
    return point.x >= rect.min.x && point.x < rect.max.x && point.y >= rect.min.y && point.y < rect.max.y;
}

/// Between `top` and `bottom` lies what no list around the element has scrolled away.
void Draw(const RectTransform& rect, DrawList& list, float top, float bottom) {
    if (rect.scale <= 0 || rect.opacity <= 0) return;
    list.save();
    if (rect.scale != 1 || rect.rotation != 0) {
        // Moves the pivot to the origin, turns and scales there, and moves back, so the pivot
        // point stays where it is.
        list.translate(rect.pivotPoint());
        list.rotate(rect.rotation);
        list.scale({rect.scale, rect.scale});
        list.translate(-rect.pivotPoint());
    }
    list.fade(rect.opacity);
    // A disabled widget is left out, but the children below are still drawn.
    if (rect.widget() && rect.widget()->enabled()) rect.widget()->draw(list, rect.bounds());
    if (rect.clipsChildren) {
        list.clip(rect.bounds());
        top = rect.bounds().min.y;
        bottom = rect.bounds().max.y;
    }
    for (const RectTransform* child : rect.shownChildren()) {
        // Skips children that lie wholly above or below the range, with all they contain, which
        // spares the hidden rows of a long list.
        if (child->bounds().max.y >= top && child->bounds().min.y <= bottom) Draw(*child, list, top, bottom);
    }
    list.restore();
}

// Searches the children before the element itself, as they lie in front. For anything but a
// control, the point is first taken back through the scale: at scale 0.5 with the pivot at 100, a
// finger at 120 is tested at 140.
GameObject* Hit(const RectTransform& rect, Vec2 point) {
    if (rect.scale <= 0) return nullptr;
    const bool isControl = rect.object().get<Control>() != nullptr;
    // A button that dips under the finger keeps its full size for it.
    if (!isControl) point = rect.pivotPoint() + (point - rect.pivotPoint()) / rect.scale;
    const bool inside = Contains(rect.bounds(), point);
    // Children may reach beyond a parent that does not clip, so they are searched even when the
    // point is outside it.
    if (inside || !rect.clipsChildren) {
        const std::vector<RectTransform*> children = rect.shownChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (GameObject* found = Hit(**child, point)) return found;
        }
    }
    return inside && (isControl || (rect.widget() && rect.widget()->blocksPointer)) ? &rect.object() : nullptr;
}

}  // namespace

void Canvas::awake() {
    app().service<Ui>().add(*this);
}

Ui::Ui() {
    app().service<Input>();
    app().service<Renderer>().setOverlay([this](DrawList& list) { drawCanvases(list); });
}

float Ui::pixelsPerUnit() const {
    // The smaller ratio makes the reference area fit both ways. A screen of 2400 by 1080 gives
    // min(1.25, 1) = 1, and the canvas is then 2400 units wide.
    return std::min(ScreenPixels().x / kReferenceSize.x, ScreenPixels().y / kReferenceSize.y);
}

void Ui::layOut() {
    for (RectTransform* canvas : shownCanvases()) canvas->arrange({{}, ScreenPixels() / pixelsPerUnit()});
}

bool Ui::covers(Vec2 screenPosition) {
    layOut();
    return hit(toCanvas(screenPosition)) != nullptr;
}

std::optional<Vec2> Ui::reachablePoint(const GameObject& element) {
    if (!element.activeInHierarchy()) return std::nullopt;
    layOut();
    return findReachablePoint(element);
}

std::vector<Ui::Tappable> Ui::tappables() {
    layOut();
    std::vector<Tappable> found;
    const std::function<void(const RectTransform&)> visit = [&](const RectTransform& rect) {
        const auto point = rect.object().get<Control>() ? findReachablePoint(rect.object()) : std::nullopt;
        if (point) found.push_back({rect.object().name(), *point});
        for (const RectTransform* child : rect.shownChildren()) visit(*child);
    };
    for (const RectTransform* canvas : shownCanvases()) visit(*canvas);
    return found;
}

void Ui::drawCanvases(DrawList& list) {
    layOut();
    list.save();
    list.scale({pixelsPerUnit(), pixelsPerUnit()});
    for (const RectTransform* canvas : shownCanvases()) Draw(*canvas, list, -HUGE_VALF, HUGE_VALF);
    list.restore();
}

std::vector<RectTransform*> Ui::shownCanvases() {
    // Null references go first, because the sort and the loop below dereference each one.
    std::erase(canvases_, nullptr);
    // The sort is stable, so canvases of equal order do not swap places between calls.
    std::ranges::stable_sort(canvases_, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    std::vector<RectTransform*> shown;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas->isRunning()) shown.push_back(&RectOf(canvas->object()));
    }
    return shown;
}

Vec2 Ui::toCanvas(Vec2 screenPosition) const {
    // Flips y, which counts from the bottom in screen positions: on a screen 1080 high at one
    // pixel per unit, 100 becomes 980.
    return Vec2{screenPosition.x, ScreenPixels().y - screenPosition.y} / pixelsPerUnit();
}

GameObject* Ui::hit(Vec2 point) {
    const std::vector<RectTransform*> canvases = shownCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* found = Hit(**canvas, point)) return found;
    }
    return nullptr;
}

// The centre, or failing that a point nearer an edge: part of the element may be covered or scrolled away.
std::optional<Vec2> Ui::findReachablePoint(const GameObject& element) {
    const RectTransform& rect = RectOf(element);
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.1f, 0.5f}, {0.9f, 0.5f}}) {
        const Vec2 point = rect.bounds().min + rect.extent() * share;
        // A point off the screen counts as unreachable.
        const GameObject* under = Contains({{}, ScreenPixels() / pixelsPerUnit()}, point) ? hit(point) : nullptr;
        // The hit may be a widget inside the element, such as a button's label, so the control
        // that would take the press is looked up from there.
        const Control* control = under ? under->getInParent<Control>() : nullptr;
        // The result is in pixels but still counts y from the top, whereas `covers` takes y from
        // the bottom.
        if (control && &control->object() == &element && control->interactable) return point * pixelsPerUnit();
    }
    return std::nullopt;
}

}  // namespace velmora
