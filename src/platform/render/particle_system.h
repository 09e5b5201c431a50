#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/renderable.h"

namespace velmora {

struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float min;
        float max;
    };

    /// Particles at the moment of play(), and then per second for as long as it plays.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;
    /// Plays whenever its object becomes active.
    bool playOnEnable = false;
    /// The particles are carried along as the object moves.
    bool followsObject = false;

    /// They start within `radius` of the object, and fly off within `spread` degrees of `direction`, which is
    /// in the object's space. From then on they move in the world.
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spread = 30;
    Range speed{1, 2};
    /// Downward, in metres per second squared.
    float gravity = 0;
    /// The part of its speed that a particle loses in a second.
    float drag = 0;

    Range lifetime{0.5f, 1};
    Range size{0.1f, 0.2f};
    /// The size at the end of life, against that at its start.
    float endSize = 1;
    /// Streaks: drawn longer by the way flown in this many seconds.
    float stretch = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// None is a soft dot.
    TexturePtr texture{};
    bool additive = false;
};

/// Sparks, dust and spray: small pictures that face the camera. They never touch the game's random numbers.
class ParticleSystem : public Renderable {
public:
    explicit ParticleSystem(ParticleSettings initial = {});

    ParticleSettings settings;

    /// Starts from the beginning; a looping system that is already playing just goes on.
    void play();
    /// The particles in the air live out their lives.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    std::optional<DrawItem> drawItem(const SceneView& view) override;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float age;
    };

    Vec3 origin() const;
    Particle newParticle();
    Vec3 randomDirection(float spread);
    void emitDue(float seconds);

    std::vector<Particle> particles_;
    Random random_;
    TexturePtr softDot_;
    MaterialPtr material_;
    bool playing_ = false;
    float playTime_ = 0;
    float owed_ = 0;
};

}  // namespace velmora
