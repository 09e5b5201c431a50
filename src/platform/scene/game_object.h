#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace velmora {

class Scene;

/// Decides how an object is drawn and by which cameras.
enum class Layer { Default = 0, TransparentFX = 1, Preview = 9, Glow = 10 };

/// A named node of the scene with a transform and components. Made by `Scene::create` or `createChild`.
class GameObject : public Object {
public:
    ~GameObject();

    Scene& scene() const { return scene_; }
    Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Layer layer() const { return layer_; }
    void setLayer(Layer layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    /// Active, and so is every ancestor.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    GameObject& root();
    /// Keeps the local transform, and goes last among its new siblings. Null makes it a root.
    void setParent(GameObject* parent);
    /// In order of creation. Copy the list before a loop that creates, moves or destroys children.
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject& createChild(std::string name);
    /// The first direct child of that name, active or not; null when there is none.
    GameObject* findChild(std::string_view name) const;
    /// Like `findChild`, at any depth.
    GameObject* findDescendant(std::string_view name) const;

    /// The object and its children leave the scene at once; their memory goes at the end of the frame.
    void destroy();

    /// The component wakes at once, unless a template or scene is being built (`Scene::assemble`).
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...))));
    }

    /// Null when the object has no such component.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws `MissingObjectError` when the object has no such component.
    template <class T>
    T& require() const {
        T* match = get<T>();
        if (!match) detail::ThrowMissingObject(typeid(T*));
        return *match;
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* getInParent() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParent<T>();
    }

    /// On this object or below it, active or not.
    template <class T>
    T* getInChildren() const {
        const std::vector<T*> matches = getAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    /// On this object and below it, active or not, depth first.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> matches;
        forEachComponentInChildren([&matches](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls every living component that is awake, enabled or not, and logs what it throws.
    void notify(const std::function<void(Component&)>& callback);

private:
    friend class Scene;

    GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

    Component& attach(std::unique_ptr<Component> component);
    void forEachComponentInChildren(const std::function<void(Component&)>& visit) const;
    std::vector<GameObject*>& siblings();
    void refreshActivity();
    void propagateActivity(std::vector<Component*>& affected);
    void markTreeDestroyed(std::vector<Component*>& affected);

    Scene& scene_;
    std::string name_;
    std::string tag_;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool outlivesScene_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;  // Owned.
    mutable Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace velmora
