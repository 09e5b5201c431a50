/*
 * Keeps the tree of scene objects and carries changes of activity, parent or life down it. Such a
 * change first settles the flags of the whole subtree while gathering the affected components, and
 * only then lets callbacks run, so that no callback sees a half-changed tree. Parents own their
 * children through raw pointers, while roots are listed in the scene.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace velmora {

GameObject::~GameObject() {
    for (const GameObject* child : children_) delete child;
}

void GameObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

GameObject& GameObject::root() {
    return parent_ ? parent_->root() : *this;
}

void GameObject::setParent(GameObject* parent) {
    if (!isAlive()) return;
    // A living object moved under a destroyed parent shares its fate.
    if (parent && !parent->isAlive()) return destroy();
    // `siblings()` depends on `parent_`, so the object must leave the old list before the pointer
    // changes and join the new one after.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    transform_.invalidate();
    refreshActivity();
}

GameObject& GameObject::createChild(std::string name) {
    return scene_.create(std::move(name), this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    const auto match = std::ranges::find(children_, name, &GameObject::name_);
    return match == children_.end() ? nullptr : *match;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    if (GameObject* child = findChild(name)) return child;
    // All direct children are tested before any deeper level; after that the search goes depth
    // first.
    for (const GameObject* child : children_) {
        if (GameObject* match = child->findDescendant(name)) return match;
    }
    return nullptr;
}

void GameObject::destroy() {
    if (!isAlive()) return;
    std::vector<Component*> affected;
    markTreeDestroyed(affected);
    // Off its parent's list, the object is not deleted a second time by the parent's destructor.
    // Its own children stay attached and are freed with it.
    std::erase(siblings(), this);
    scene_.destroyed_.emplace_back(this);
    for (Component* component : affected) component->retire();
}

void GameObject::notify(const std::function<void(Component&)>& callback) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The component itself stays put when `components_` grows, so this reference outlasts an
        // `add` in the callback.
        Component& component = *components_[i];
        if (component.isAlive() && component.awoken_) RunGuarded(component, [&] { callback(component); });
    }
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    if (isAlive()) {
        scene_.adopt(attached);
    } else {
        // A component added to a destroyed object is stored but never adopted by the scene, and
        // handles to it test as absent from the start.
        attached.markDestroyed();
    }
    return attached;
}

void GameObject::forEachComponentInChildren(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const GameObject* child : children_) child->forEachComponentInChildren(visit);
}

std::vector<GameObject*>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_.roots_;
}

// The flags of the whole tree are settled before the first callback runs.
void GameObject::refreshActivity() {
    std::vector<Component*> affected;
    propagateActivity(affected);
    scene_.refresh(affected);
}

void GameObject::propagateActivity(std::vector<Component*>& affected) {
    const bool active = isAlive() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result ends the descent, since nothing below can change either. Activating a
    // child of an inactive parent gives true && true && false, so no component is touched.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children_) child->propagateActivity(affected);
}

void GameObject::markTreeDestroyed(std::vector<Component*>& affected) {
    markDestroyed();
    transform_.markDestroyed();
    activeInHierarchy_ = false;
    for (const auto& component : components_) {
        component->markDestroyed();
        affected.push_back(component.get());
    }
    for (GameObject* child : children_) child->markTreeDestroyed(affected);
}

}  // namespace velmora
