#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace velmora {

class Application;
class Scheduler;

/// A resource that fills in a fresh object: its children, components and their references.
struct Template {
    std::function<void(GameObject&)> build;
};

/// A resource that fills an empty scene. Its path is the scene's name.
struct SceneTemplate {
    std::function<void(Scene&)> build;
};

/// Every object of a running game.
class Scene {
public:
    explicit Scene(Application& application);
    ~Scene();

    Application& application() const { return application_; }
    const std::string& name() const { return name_; }

    /// Replaces every object at the start of the next frame, except those that outlive a scene.
    void load(std::string name) { pendingLoad_ = std::move(name); }
    /// Keeps a root object across loads.
    void keepAcrossLoads(GameObject& root) { root.outlivesScene_ = true; }

    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// Builds the `Template` at `path`, named after the path's last part. Throws when there is none.
    GameObject& instantiate(std::string_view path, GameObject* parent = nullptr);
    /// Holds back `awake` and `onEnable` until `build` has returned, so that it can fill in references first.
    void assemble(const Action& build);

    /// Searches skip inactive objects and go depth first, in order of creation. Null when nothing matches.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    const std::vector<GameObject*>& roots() const { return roots_; }

    /// The first component of that type on any object, active or not.
    template <class T>
    T* findComponent() const {
        for (const GameObject* root : roots_) {
            if (T* match = root->getInChildren<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class Application;
    friend class Component;
    friend class GameObject;
    friend class Transform;

    void adopt(Component& component);
    void refresh(const std::vector<Component*>& components);
    void destroyRoots(bool includingKept);
    void loadPending();
    void startNewComponents();
    void beginStep();
    void endStep();
    void runUpdates();
    void run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::* wanted);
    void notifyPause(bool paused);
    void collectGarbage();

    Application& application_;
    std::unique_ptr<Scheduler> scheduler_;
    std::string name_;
    std::string pendingLoad_;
    std::vector<GameObject*> roots_;  // Owned.
    std::vector<std::unique_ptr<GameObject>> destroyed_;
    std::uint64_t nextSerial_ = 0;
    int assemblyDepth_ = 0;
    std::vector<Component*> heldBack_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> stepped_;
    std::vector<Component*> updated_;
    std::vector<Transform*> interpolated_;
};

}  // namespace velmora
