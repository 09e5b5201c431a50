/*
 * Builds the particle effects around a rider: grind sparks, a bump flash, three gacha effects, and
 * a splash that stands in the scene by itself. Small functions fill in a ParticleSettings,
 * AddEffect hangs a system with those settings on a child object, and the handles are stored in
 * the rider's components. AddRiderEffects therefore needs Skater, SkaterGrind and a CenterCol to
 * be there before it runs.
 */
#include "content/rider/effects.h"

#include "content/kit/painter.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/triggers/center_col.h"

namespace velmora {
namespace {

// Thrown forward, but slower than the rider, so that they trail behind it and stay in the chase camera's view.
ParticleSettings Sparks(float rate, ParticleSettings::Range speed) {
    // Designated initialisers must follow the order in which ParticleSettings declares its fields;
    // a field left out keeps its default. The direction climbs 0.25 for 1 forward, about 14
    // degrees.
    return {.rate = rate,
            .looping = true,
            .radius = 0.08f,
            .direction = {0, 0.25f, 1},
            .spread = 22,
            .speed = speed,
            .gravity = 9,
            .drag = 1,
            .lifetime = {0.2f, 0.45f},
            .size = {0.03f, 0.06f},
            .endSize = 0.4f,
            .stretch = 0.025f,
            .startColor = Color::hex(0xfffbe0),
            .endColor = Color::hex(0xffb000, 0.8f)};
}

// One puff instead of a stream, since it sets a burst and no rate. The slowest particles get half
// of `speed`: the bump flash passes 9 and so gets 4.5 to 9.
ParticleSettings Burst(int count, float speed, Color color) {
    return {.burst = count,
            .duration = 0.1f,
            .radius = 0.2f,
            .spread = 180,
            .speed = {speed / 2, speed},
            .gravity = 2,
            .drag = 2.5f,
            .lifetime = {0.4f, 0.9f},
            .size = {0.06f, 0.14f},
            .endSize = 0.2f,
            .stretch = 0.03f,
            .startColor = lerp(color, kWhite, 0.4f),
            .endColor = color.withAlpha(0.2f)};
}

TexturePtr StarTexture() {
    const auto paint = [] {
        // The ground is transparent white, not transparent black, so that blending along the
        // star's edge brings in no dark fringe.
        Painter painter(64, 64, kWhite.withAlpha(0));
        painter.fill(PaintShape::star({0.5f, 0.53f}, 0.48f), kWhite);
        return painter.image();
    };
    // Clamped, so that filtering at one border does not pick up the opposite one. Each call makes
    // a new texture; Fountain and Starburst do not share theirs.
    return std::make_shared<Texture>(paint, Texture::Wrap::Clamp);
}

// The gacha's three signs of a rare trick last while the rider crouches for it.

ParticleSettings Aura() {
    return {.rate = 130,
            .looping = true,
            .followsObject = true,
            .radius = 0.9f,
            .spread = 10,
            .speed = {0.8f, 2.2f},
            .lifetime = {0.6f, 1.1f},
            .size = {0.05f, 0.13f},
            .endSize = 0.3f,
            .stretch = 0.08f,
            .startColor = Color::hex(0x1fa8ff),
            .endColor = Color::hex(0xbff3ff, 0.6f)};
}

ParticleSettings Fountain() {
    // Under a gravity of 7, a star thrown straight up at 4 to 6 peaks after 0.6 to 0.9 s. The
    // shortest lifetime is 1 s, so it is still there to be seen falling.
    return {.rate = 55,
            .looping = true,
            .followsObject = true,
            .radius = 0.5f,
            .spread = 26,
            .speed = {4, 6},
            .gravity = 7,
            .lifetime = {1, 1.5f},
            .size = {0.12f, 0.24f},
            .endSize = 0.5f,
            .startColor = Color::hex(0xffd43b),
            .endColor = Color::hex(0xff9a14),
            .texture = StarTexture()};
}

ParticleSettings Starburst() {
    // The burst gives the opening pop and the rate keeps stars coming after it.
    return {.burst = 50,
            .rate = 70,
            .duration = 0.7f,
            .looping = true,
            .followsObject = true,
            .radius = 0.3f,
            .spread = 110,
            .speed = {2.5f, 6},
            .drag = 1.6f,
            .lifetime = {0.7f, 1.2f},
            .size = {0.08f, 0.16f},
            .endSize = 2.2f,
            .startColor = Color::hex(0xff2fb4),
            .endColor = Color::hex(0xb48cff, 0.3f),
            .texture = StarTexture()};
}

ParticleSystem& AddEffect(GameObject& parent, const char* name, float height, const ParticleSettings& settings) {
    GameObject& effect = parent.createChild(name);
    effect.transform().setLocalPosition(kUp * height);
    return effect.add<ParticleSystem>(settings);
}

}  // namespace

void BuildSplash(Scene& scene) {
    // It does not loop: 140 at once, then a rate of 120 over 0.35 s, which adds about 42.
    scene.create("splash").add<ParticleSystem>(ParticleSettings{.burst = 140,
                                                                .rate = 120,
                                                                .duration = 0.35f,
                                                                .radius = 0.6f,
                                                                .spread = 28,
                                                                .speed = {2.5f, 8},
                                                                .gravity = 11,
                                                                .lifetime = {0.7f, 1.4f},
                                                                .size = {0.15f, 0.45f},
                                                                .endSize = 1.6f,
                                                                .stretch = 0.03f,
                                                                .startColor = kWhite,
                                                                .endColor = Color::hex(0xbfe6ff, 0)});
}

void AddRiderEffects(GameObject& rider) {
    rider.require<SkaterGrind>().sparksCenter = {AddEffect(rider, "sparksSmall", 0.05f, Sparks(150, {3, 8})),
                                                 AddEffect(rider, "sparksLarge", 0.05f, Sparks(360, {8, 15}))};
    // The result is dereferenced at once, so the CenterCol must already hang under the rider.
    // BuildRider runs AddTriggers before this.
    rider.getInChildren<CenterCol>()->effImpact = AddEffect(rider, "impact", 1, Burst(50, 9, Color::hex(0xffc02e)));

    GameObject& gacha = rider.createChild("effectsGacha");
    // Switched off before the looping effects are added below it, so that they do not run from the
    // moment the rider is made. The common parent lets the three be switched together.
    gacha.setActive(false);
    rider.require<Skater>().effectsGacha = {AddEffect(gacha, "aura", 0.5f, Aura()),
                                            AddEffect(gacha, "fountain", 0, Fountain()),
                                            AddEffect(gacha, "starburst", 0.9f, Starburst())};
}

}  // namespace velmora
