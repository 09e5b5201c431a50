#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"

namespace velmora {

/// Seconds between two physics steps. The time scale changes how many steps run, never their length.
inline constexpr float kStep = 0.02f;
inline constexpr float kFrameTime = 1.0f / 60;

/// A game's clocks, in seconds.
struct Time {
    float scale = 1;
    float delta = 0;      ///< Scaled length of this frame; `kStep` during a physics step.
    float realDelta = 0;  ///< Unscaled length of this frame.
    double now = 0;       ///< Scaled time since the start.
    double real = 0;      ///< Unscaled time since the start.
    float stepBlend = 0;  ///< How far this frame lies past the last physics step, 0..1.
    std::uint64_t frame = 0;
};

/// Something that a game has one of, reached by `app().service<T>()`. The hooks are the phases of a frame, in order.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void deliverReplies() {}
    virtual void readInput() {}
    /// Pointer and text events reach the widgets.
    virtual void dispatchInput() {}
    /// Once a physics step, after the components' `fixedUpdate`: the solver, then the trigger callbacks.
    virtual void stepPhysics() {}
    // Here run the components' `update`, then delayed calls and routines.
    virtual void animate() {}
    virtual void draw() {}
    // Here run end-of-frame routines, then destroyed objects are freed.
    virtual void endFrame() {}

    /// After the components have heard of it. Quitting is a pause.
    virtual void onPause(bool /*paused*/) {}
};

struct ScreenSize {
    int width = 1280;
    int height = 720;

    bool operator==(const ScreenSize&) const = default;
};

struct ApplicationOptions {
    /// The data folder, where the player's files live.
    std::filesystem::path dataDir;
    Settings settings = Settings::shipped();
    std::uint64_t seed = 1;
    ScreenSize screen;
    /// UTC milliseconds at the start. When set, the device's clock advances with the frames alone.
    std::optional<std::int64_t> virtualClock;
};

/// One running game. Several can live in a process and be stepped in turn on one thread.
class Application {
public:
    /// The new application becomes the current one.
    explicit Application(ApplicationOptions options);
    /// Destroys the scene, then the services, newest first.
    ~Application();

    /// Makes this the application that `app()` resolves to. `runFrame` and `setPaused` do it too.
    void makeCurrent();
    /// Null when there is none.
    static Application* current();

    void runFrame(float seconds = kFrameTime);
    void setPaused(bool paused);
    /// Asks whoever runs the frames to stop; the game pauses at the end of this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    const ApplicationOptions& options() const { return options_; }
    const Settings& settings() const { return options_.settings; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    /// In pixels.
    ScreenSize screen() const { return options_.screen; }
    void setScreen(ScreenSize size) { options_.screen = size; }

    Time& time() { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Resources& resources() { return resources_; }
    Scene& scene() { return *scene_; }

    /// Made on first use, with this application current. One without a default constructor, such as an interface,
    /// must have been provided.
    template <class T>
    T& service() {
        if (T* existing = findService<T>()) return *existing;
        if constexpr (std::is_default_constructible_v<T>) {
            makeCurrent();
            return provide<T>(std::make_unique<T>());
        } else {
            detail::ThrowMissingObject(typeid(T*));
        }
    }

    /// Null when it has not been made.
    template <class T>
    T* findService() const {
        return static_cast<T*>(findService(typeid(T)));
    }

    template <class T>
    T& provide(std::unique_ptr<T> service) {
        return static_cast<T&>(addService(typeid(T), std::move(service)));
    }

private:
    struct ServiceSlot {
        const std::type_info* type;
        std::unique_ptr<Service> service;
    };

    Service* findService(const std::type_info& type) const;
    Service& addService(const std::type_info& type, std::unique_ptr<Service> service);
    void runPhase(void (Service::*phase)());
    void advanceClocks(float seconds);
    void runDueSteps();

    ApplicationOptions options_;
    Time time_;
    double steppedUntil_ = 0;
    Random random_;
    Log log_;
    Resources resources_;
    std::vector<ServiceSlot> services_;
    std::unique_ptr<Scene> scene_;
    bool paused_ = false;
    bool quitting_ = false;
};

/// The application that is being stepped.
Application& app();

}  // namespace velmora
