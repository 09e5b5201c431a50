#include "listen/playthrough.h"

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speakers.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "playtest/party.h"
#include "rider/game_sound.h"

namespace velmora {
namespace {

constexpr float kJumpEvery = 2.5f;

PlaytestOptions Heard(PlaytestOptions options) {
    options.prepare = [prepare = options.prepare](Application& game) {
        if (prepare) prepare(game);
        game.service<Speakers>().openLoopback();
    };
    return options;
}

/// Pushes along `stick`, and jumps every few seconds, for `seconds`.
void RideAndJump(Playtest& player, Vec2 stick, float seconds) {
    player.stick(Playtest::Stick::Push, stick);
    for (float ridden = 0; ridden < seconds; ridden += kJumpEvery) {
        player.wait(kJumpEvery - 0.3f);
        if (!player.canTap("btnOllie")) continue;
        player.press("btnOllie");
        player.wait(0.3f);
        player.release("btnOllie");
    }
}

}  // namespace

Playthrough::Playthrough(PlaytestOptions options) : player_(Heard(std::move(options))) {
    player_.afterFrame = [this] { listen(); };
}

void Playthrough::listen() {
    Application& game = player_.game();
    Speakers& speakers = game.service<Speakers>();
    if (!std::exchange(loaded_, true)) {
        for (const char* song : {"Music/wait", "Music/battle"})
            speakers.preload(game.resources().load<AudioClip>(song));
        for (const std::string_view name : EffectNames()) {
            speakers.preload(game.resources().load<AudioClip>("Sound/" + std::string(name)));
        }
        speakers.finishLoading();
    }
    if (battleMusicStart_ == 0) {
        const GameObject* attach = game.scene().find("Attach");
        const GameSound* sound = attach ? attach->get<GameSound>() : nullptr;
        if (sound && sound->audioBgmBattle->isPlaying()) battleMusicStart_ = heard_.size();
    }
    const std::vector<float> output = speakers.listen(kFrameTime);
    heard_.insert(heard_.end(), output.begin(), output.end());
}

void RideOwnPark(Playthrough& playthrough) {
    Playtest& player = playthrough.player();
    player.waitForRiding();
    RideAndJump(player, {0, 1}, 10);
    RideAndJump(player, {0.6f, 1}, 5);
    RideAndJump(player, {0, 1}, 5);
    player.stick(Playtest::Stick::Push, {});
    player.wait(4);
}

void PlayBattle(Playthrough& playthrough) {
    constexpr float kLongestBattle = 140;
    Playtest& player = playthrough.player();
    player.waitForRiding();
    EnterBattle(player);
    player.run("until /dialog != null 3\ntap btnOk");
    const BattleManager& battle = player.game().scene().find("Attach")->require<BattleManager>();
    if (!player.until([&] { return battle.timeManager->IsOnBattle(); }, 70)) {
        throw PlaytestFailure("the battle did not start");
    }
    for (float ridden = 0; ridden < kLongestBattle && battle.timeManager->IsOnBattle(); ridden += 5) {
        RideAndJump(player, {ridden / 5 == 3 ? 0.6f : 0.0f, 1}, 5);
    }
    player.stick(Playtest::Stick::Push, {});
    player.wait(4);
}

}  // namespace velmora
