#include "content/sounds/sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/application.h"
#include "rider/game_sound.h"

namespace velmora {
namespace {

// Under the landings and the ollies, which the rules play at their own fixed volumes, and low enough that a battle,
// where the rider jumps all the time, is not much louder than a ride.
constexpr float kBattleMusicVolume = 0.045f;

std::shared_ptr<AudioClip> Clip(const std::string& path) {
    return app().resources().load<AudioClip>(path);
}

AudioSource& AddLoop(GameObject& object, const std::string& path) {
    auto& source = object.add<AudioSource>();
    source.clip = Clip(path);
    source.loop = true;
    return source;
}

}  // namespace

GameSound& AddGameSound(GameObject& object) {
    auto& sound = object.add<GameSound>();
    sound.audioSe = object.add<AudioSource>();
    sound.audioSeRide = AddLoop(object, "Sound/roll");
    sound.audioBgmWait = AddLoop(object, "Music/wait");
    sound.audioBgmBattle = AddLoop(object, "Music/battle");
    sound.audioBgmBattle->setVolume(kBattleMusicVolume);

    AudioSource::preload(sound.audioSeRide->clip);
    for (const std::string_view name : EffectNames()) {
        AudioSource::preload(sound.effects[std::string(name)] = Clip("Sound/" + std::string(name)));
    }
    return sound;
}

}  // namespace velmora
