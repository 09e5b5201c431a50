/*
 * Moves particles on the CPU and turns the living ones into camera-facing quads. play() emits the
 * burst; after that update() moves, ages and drops particles, and emitDue() adds those the rate
 * calls for. drawItem() rebuilds the quads for each view from positions measured from origin(), so
 * newParticle() and origin() must agree about followsObject. Settings are read at each use, so a
 * change shows at the next step or picture.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/quads.h"
#include "platform/scene/application.h"
#include "platform/scene/transform.h"

namespace velmora {
namespace {

// emit() stops here without a word; the surplus is dropped, not kept for later.
constexpr std::size_t kMaxParticles = 600;
constexpr unsigned kSeed = 7;

Image PaintSoftDot() {
    constexpr int kSide = 32;
    Image dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres are scaled to 0..2, so the distance is 0 in the middle and about 0.97
            // at the middle of a side. The dot has faded out by then, and no square outline shows.
            const float fromMiddle = distance(Vec2{x + 0.5f, y + 0.5f} * 2 / kSide, {1, 1});
            dot.at(x, y) = ToPixel({1, 1, 1, 1 - smoothStep(0.35f, 0.97f, fromMiddle)});
        }
    }
    return dot;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)),
      random_(kSeed),
      softDot_(std::make_shared<Texture>(PaintSoftDot, Texture::Wrap::Clamp)),
      material_(std::make_shared<Material>(Material{.unlit = true, .twoSided = true})) {}

void ParticleSystem::play() {
    // Without this, each play() on a running loop would add another burst. A system that does not
    // loop starts over instead.
    if (playing_ && settings.looping) return;
    playing_ = true;
    playTime_ = 0;
    emit(settings.burst);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) particles_.push_back(newParticle());
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::update() {
    const float seconds = app().time().delta;
    for (Particle& particle : particles_) {
        particle.velocity.y -= settings.gravity * seconds;
        // The factor stops at 0: with a drag of 20 and a step of 0.1 s it would be -1 and throw
        // the particle backwards.
        particle.velocity *= std::max(1 - (settings.drag * seconds), 0.0f);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // New particles come after the move and the removal, so each is drawn at least once at its
    // birthplace with age 0.
    if (playing_) emitDue(seconds);
}

void ParticleSystem::emitDue(float seconds) {
    // Fractions carry over between frames: 2.5 owed emits 2 and keeps 0.5, and another 2.5 makes
    // 3.
    owed_ += settings.rate * seconds;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    playTime_ += seconds;
    if (playTime_ < settings.duration) return;
    // Cleared before play(), which would otherwise return early for a looping system and never
    // restart the clock or the burst.
    playing_ = false;
    if (settings.looping) play();
}

// What the particles' positions are measured from.
Vec3 ParticleSystem::origin() const {
    return settings.followsObject ? transform().drawMatrix().translation() : Vec3{};
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const auto within = [&](ParticleSettings::Range range) { return random_.real(range.min, range.max); };
    // A spread of 180 degrees covers the whole sphere. The distance is drawn evenly from 0 to the
    // radius, so particles crowd towards the middle.
    const Vec3 offset = randomDirection(180);
    const Vec3 heading = transform().rotation() * randomDirection(settings.spread);
    return {.position =
                (settings.followsObject ? Vec3{} : transform().position()) + (offset * within({0, settings.radius})),
            .velocity = heading * within(settings.speed),
            .size = within(settings.size),
            .lifetime = within(settings.lifetime),
            .age = 0};
}

Vec3 ParticleSystem::randomDirection(float spread) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. For a
    // spread of 60 it lies in 0.5..1; at 0.6 the sideways part is 0.8 long.
    const float along = random_.real(cosDeg(spread), 1.0f);
    const float turn = random_.real(0, 360);
    const Vec2 aside = Vec2{cosDeg(turn), sinDeg(turn)} * std::sqrt(1 - (along * along));
    return Quat::fromTo(kForward, settings.direction) * Vec3{aside.x, aside.y, along};
}

std::optional<DrawItem> ParticleSystem::drawItem(const SceneView& view) {
    // The texture is set at the end of the first call, so its absence marks that call. The quad
    // added then is tiny but has an area, since the renderer drops items without one.
    const bool isFirstDraw = !material_->mainTexture;
    if (particles_.empty() && !isFirstDraw) return std::nullopt;
    std::vector<Quad> quads;
    const Vec3 from = origin();
    // One clear quad has the shader compiled before the first spark needs it.
    if (isFirstDraw)
        quads.push_back({.middle = from, .toRight = kRight * 0.01f, .toTop = kUp * 0.01f, .color = kClear});
    for (const Particle& particle : particles_) {
        // A lifetime of 0 counts as already at its end, which avoids dividing by zero.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float radius = particle.size * std::lerp(1.0f, settings.endSize, life) / 2;
        const Vec3 sight = normalized(from + particle.position - view.eye);
        // Only motion across the line of sight lengthens the picture. Half is taken because toTop
        // reaches from the middle to one side: 4 m/s with a stretch of 0.1 gives 0.2 each way, 0.4
        // in all.
        const Vec3 streak = (particle.velocity - (sight * dot(particle.velocity, sight))) * (settings.stretch / 2);
        // Without visible motion, up takes the streak's place, as a zero vector has no direction.
        const Vec3 right = normalized(cross(length(streak) > kEpsilon ? normalized(streak) : kUp, sight));
        quads.push_back({.middle = from + particle.position,
                         .toRight = right * radius,
                         .toTop = (cross(sight, right) * radius) + streak,
                         .color = lerp(settings.startColor, settings.endColor, life)});
    }
    material_->mainTexture = settings.texture ? settings.texture : softDot_;
    material_->blend = settings.additive ? Material::Blend::Additive : Material::Blend::Transparent;
    return QuadsItem(quads, material_);
}

}  // namespace velmora
