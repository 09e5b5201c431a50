/*
 * Keeps the tree of game objects and takes its components through start, fixed steps and updates.
 * Adopted components go through refresh(), which holds them back while an assembly is running.
 * Components in unstarted_ are started before the next pass and then listed for steps and updates.
 * What has been destroyed stays in destroyed_ until collectGarbage() has taken it off those lists
 * and frees it.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/scheduler.h"

namespace velmora {
namespace {

/// Depth first over the active objects, until `visit` returns true; gives that object.
template <class Visitor>
GameObject* Search(const std::vector<GameObject*>& objects, const Visitor& visit) {
    for (GameObject* object : objects) {
        // An inactive object hides its whole subtree, so testing each object's own flag is enough.
        if (!object->activeSelf()) continue;
        if (visit(*object)) return object;
        if (GameObject* match = Search(object->children(), visit)) return match;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(Application& application)
    : application_(application), scheduler_(std::make_unique<Scheduler>(application.time())) {}

// Defined here because the header only declares Scheduler, and unique_ptr needs the complete type
// to delete it.
Scene::~Scene() = default;

GameObject& Scene::create(std::string name, GameObject* parent) {
    // Tested before the allocation, so that a destroyed parent leaves no stray object behind.
    if (parent && !parent->isAlive()) detail::ThrowMissingObject(typeid(GameObject*));
    auto* object = new GameObject(*this, std::move(name));
    object->parent_ = parent;
    object->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    object->siblings().push_back(object);
    return *object;
}

GameObject& Scene::instantiate(std::string_view path, GameObject* parent) {
    // Loaded before the object is created, so a missing template throws without leaving an empty
    // object in the scene.
    const auto source = application_.resources().load<Template>(path);
    // "props/lamp" gives "lamp". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
    // whole path becomes the name.
    GameObject& object = create(std::string(path.substr(path.rfind('/') + 1)), parent);
    assemble([&] { source->build(object); });
    return object;
}

// Assemblies nest: a component adopted at depth 2 waits until the outermost build has returned and
// the depth is 0 again. When the outermost build throws, the held components are forgotten, so
// that a later assembly does not refresh them.
void Scene::assemble(const Action& build) {
    ++assemblyDepth_;
    try {
        build();
    } catch (...) {
        if (--assemblyDepth_ == 0) heldBack_.clear();
        throw;
    }
    // The list is emptied before the refresh, because a callback may start another assembly that
    // fills it again.
    if (--assemblyDepth_ == 0) refresh(std::exchange(heldBack_, {}));
}

GameObject* Scene::find(std::string_view name) const {
    return Search(roots_, [name](const GameObject& object) { return object.name() == name; });
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> matches;
    // The visitor returns false each time, so the search runs through all active objects instead
    // of stopping at a match.
    Search(roots_, [&](GameObject& object) {
        if (object.hasTag(tag)) matches.push_back(&object);
        return false;
    });
    return matches;
}

void Scene::adopt(Component& component) {
    component.serial_ = nextSerial_++;
    refresh({&component});
}

void Scene::refresh(const std::vector<Component*>& components) {
    if (assemblyDepth_ > 0) {
        heldBack_.insert(heldBack_.end(), components.begin(), components.end());
        return;
    }
    for (Component* component : components) component->refresh();
}

void Scene::destroyRoots(bool includingKept) {
    // Walks a copy, so that the loop stays valid if roots_ changes while a root is destroyed.
    for (GameObject* root : std::vector(roots_)) {
        if (includingKept || !root->outlivesScene_) root->destroy();
    }
    collectGarbage();
}

void Scene::loadPending() {
    if (pendingLoad_.empty()) return;
    // The request is taken first, so a load that throws is not repeated on the next call. The old
    // scene is then still whole, as its roots go only after the new source has been loaded.
    std::string name = std::exchange(pendingLoad_, {});
    const auto source = application_.resources().load<SceneTemplate>(name);
    // While the old scene stands, so that what the two scenes share is not made again.
    application_.resources().releaseUnused();
    destroyRoots(false);
    name_ = std::move(name);
    assemble([&] { source->build(*this); });
}

void Scene::startNewComponents() {
    const auto enlist = [](std::vector<Component*>& list, Component* component) {
        // Keeps the list in order of adoption, however late a component starts: among serials 1, 4
        // and 7, serial 5 goes before 7.
        list.insert(std::ranges::upper_bound(list, component->serial_, {}, &Component::serial_), component);
    };
    // A start() may bring in further components, so this repeats until none are left.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            // A component that is not running leaves the list with started_ still false, so it can
            // be started later. One that is listed twice starts once.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            RunGuarded(*component, [component] { component->start(); });
            enlist(stepped_, component);
            enlist(updated_, component);
        }
    }
}

void Scene::beginStep() {
    // Recorded before fixedUpdate, so that moves made there belong to the step that is blended for
    // drawing.
    for (Transform* transform : interpolated_) transform->beforeStep_ = transform->pose();
    run(stepped_, &Component::fixedUpdate, &Component::hasFixedUpdate_);
}

void Scene::endStep() {
    for (Transform* transform : interpolated_) transform->afterStep_ = transform->pose();
}

void Scene::runUpdates() {
    run(updated_, &Component::update, &Component::hasUpdate_);
}

void Scene::run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::* wanted) {
    // Must come before the loop, since starting a component inserts into the list being walked.
    startNewComponents();
    for (Component* component : list) {
        // Tested at each component's turn, because an earlier callback may have stopped it.
        if (component->running_) RunGuarded(*component, [=] { (component->*callback)(); });
    }
    // The flag is read after the callbacks, so one that is cleared during a callback takes its
    // component off the list for the next pass.
    std::erase_if(list, [wanted](const Component* component) { return !(component->*wanted); });
}

void Scene::notifyPause(bool paused) {
    std::vector<GameObject*> listeners;
    Search(roots_, [&listeners](GameObject& object) {
        listeners.push_back(&object);
        return false;
    });
    // Notified only after the search has ended, so that a callback may change the tree.
    for (GameObject* object : listeners) object->notify([paused](Component& c) { c.onApplicationPause(paused); });
}

// Must not be called from within run() or the scheduler's loops, as it erases from the lists they
// walk.
void Scene::collectGarbage() {
    scheduler_->sweep();
    if (destroyed_.empty()) return;
    const auto isGone = [](const Object* object) { return !object->isAlive(); };
    // The lists are cleaned before destroyed_ is cleared, because isGone reads the objects that
    // clearing frees.
    for (auto* list : {&unstarted_, &stepped_, &updated_}) std::erase_if(*list, isGone);
    std::erase_if(interpolated_, isGone);
    destroyed_.clear();
}

}  // namespace velmora
