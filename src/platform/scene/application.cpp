/*
 * Runs the game frame by frame. runFrame advances the clocks, then takes the scene, its scheduler
 * and the services through a fixed order of phases, from replies and input through physics and
 * updates to drawing. Within a phase, services run in the order they were added. The application
 * whose frame runs becomes its thread's current one, which app() returns.
 */
#include "platform/scene/application.h"

#include "platform/scene/scheduler.h"

namespace velmora {
namespace {

/// After a stall the game loses time instead of racing to catch up.
constexpr float kLongestFrame = 1.0f / 3;

thread_local Application* currentApplication = nullptr;

}  // namespace

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), random_(options_.seed), scene_(std::make_unique<Scene>(*this)) {
    makeCurrent();
}

Application::~Application() {
    // What is torn down below may call app(), which must then mean this application even if
    // another was current. That other one is put back at the end.
    Application* previous = std::exchange(currentApplication, this);
    while (!scene_->roots().empty()) scene_->destroyRoots(true);
    scene_->collectGarbage();
    // Resources may hold handles of a service, such as textures on the graphics card.
    resources_ = {};
    while (!services_.empty()) {
        // The slot is gone before the service dies at the end of the block, so findService no
        // longer finds it, while services added earlier still answer.
        const auto newest = std::move(services_.back().service);
        services_.pop_back();
    }
    currentApplication = previous == this ? nullptr : previous;
}

void Application::makeCurrent() {
    currentApplication = this;
}

Application* Application::current() {
    return currentApplication;
}

void Application::runFrame(float seconds) {
    makeCurrent();
    advanceClocks(seconds);
    RunGuarded(*scene_, [this] { scene_->loadPending(); });
    scene_->startNewComponents();
    runPhase(&Service::deliverReplies);
    runPhase(&Service::readInput);
    runPhase(&Service::dispatchInput);
    runDueSteps();
    scene_->runUpdates();
    scene_->scheduler_->runDueCalls();
    scene_->scheduler_->resumeRoutines();
    // Again, for components made since the first call, so that they start before this frame is
    // animated and drawn.
    scene_->startNewComponents();
    runPhase(&Service::animate);
    runPhase(&Service::draw);
    scene_->scheduler_->resumeEndOfFrameRoutines();
    scene_->collectGarbage();
    runPhase(&Service::endFrame);
    if (quitting_) setPaused(true);
}

void Application::setPaused(bool paused) {
    makeCurrent();
    if (std::exchange(paused_, paused) == paused) return;
    scene_->notifyPause(paused);
    for (std::size_t i = 0; i < services_.size(); ++i) {
        Service& service = *services_[i].service;
        RunGuarded(service, [&] { service.onPause(paused); });
    }
}

// Compared by address: this is asked thousands of times a frame, and the program is linked as one piece.
Service* Application::findService(const std::type_info& type) const {
    for (const ServiceSlot& slot : services_) {
        if (slot.type == &type) return slot.service.get();
    }
    return nullptr;
}

Service& Application::addService(const std::type_info& type, std::unique_ptr<Service> service) {
    if (findService(type)) throw std::logic_error(TypeName(type) + " is provided twice");
    return *services_.emplace_back(ServiceSlot{&type, std::move(service)}).service;
}

// By index: a hook may make further services.
void Application::runPhase(void (Service::*phase)()) {
    for (std::size_t i = 0; i < services_.size(); ++i) {
        Service& service = *services_[i].service;
        RunGuarded(service, [&] { (service.*phase)(); });
    }
}

// A stall of 2 s at scale 0.5 adds 2 to real, but makes realDelta 1/3 and adds only 1/6 to now.
void Application::advanceClocks(float seconds) {
    time_.realDelta = std::min(seconds, kLongestFrame);
    time_.delta = time_.realDelta * time_.scale;
    time_.real += seconds;
    time_.now += time_.delta;
    ++time_.frame;
}

// Runs the whole steps that fit before now, perhaps none, with delta holding the step's length
// meanwhile. If now is 2.5 steps past steppedUntil_, two run and stepBlend becomes 0.5.
void Application::runDueSteps() {
    const float frameDelta = std::exchange(time_.delta, kStep);
    for (; steppedUntil_ + kStep <= time_.now; steppedUntil_ += kStep) {
        scene_->beginStep();
        runPhase(&Service::stepPhysics);
        scene_->endStep();
    }
    time_.delta = frameDelta;
    time_.stepBlend = static_cast<float>(time_.now - steppedUntil_) / kStep;
}

Application& app() {
    if (!currentApplication) detail::ThrowMissingObject(typeid(Application*));
    return *currentApplication;
}

}  // namespace velmora
