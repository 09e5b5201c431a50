#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace velmora {

class Collider;
class GameObject;
class Transform;

using Action = std::function<void()>;

/// One behaviour or property of a scene object. Made by `GameObject::add`; the constructor must not reach for the
/// object yet. An exception that leaves a callback is logged, and the game goes on.
class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True between `onEnable` and `onDisable`: enabled, on an object that is active in the hierarchy.
    bool isRunning() const { return running_; }

    /// Calls `action` after `seconds` of game time, also while disabled. One name may be pending several times.
    void invoke(std::string_view name, float seconds, Action action);
    bool isInvoking(std::string_view name) const;
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();

    /// Runs the routine up to its first wait. It goes on while the component is disabled, and dies with it.
    void startRoutine(Routine routine);

    /// Wraps a reply handler so that it is dropped once this component is gone.
    template <class Handler>
    auto whileAlive(Handler handler) {
        return [self = Ref<Component>(this), handler = std::move(handler)](auto&&... arguments) mutable {
            if (self) handler(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Once, when the object is first active and its template or scene is fully built; also when disabled.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first step or update.
    virtual void start() {}
    /// Once a physics step, before the solver. Components run in the order in which they were made.
    virtual void fixedUpdate() { hasFixedUpdate_ = false; }
    /// Once a frame.
    virtual void update() { hasUpdate_ = false; }
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onDisable() {}
    /// Only after `awake`. Handles to this object already test as absent.
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    void refresh();
    void retire();

    GameObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    // The default callbacks clear these, which takes the component off the scene's lists.
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
};

}  // namespace velmora
