/*
 * Plays the real game through its buttons and stick while recording what it sounds like. `Heard`
 * opens the loopback device as part of setting up the game, and a hook after each frame adds that
 * frame's sound to the recording. The rides and the battle only steer the player; recording goes
 * on by itself whenever frames run.
 */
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

constexpr float kTurnEvery = 5;
constexpr float kTurn = 0.6f;
constexpr float kOllieHeld = 0.3f;
constexpr float kRollOut = 4;

PlaytestOptions Heard(PlaytestOptions options) {
    // The capture takes the caller's `prepare` before it is overwritten, so it still runs, ahead
    // of the loopback being opened.
    options.prepare = [prepare = options.prepare](Application& game) {
        if (prepare) prepare(game);
        game.service<Speakers>().openLoopback();
    };
    return options;
}

/// Straight on, then a bend to the right, straight on, and one to the left.
Vec2 SteerAt(float seconds) {
    // A cycle of 20 s in four parts of 5: second 7 falls in part 1 and bends right, second 23 is
    // back in part 0 and goes straight.
    switch (static_cast<int>(seconds / kTurnEvery) % 4) {
        case 1: return {kTurn, 1};
        case 3: return {-kTurn, 1};
        default: return {0, 1};
    }
}

/// Pushes on along `SteerAt` for `seconds`, and jumps `jumpsPerMinute` times a minute, for as long as `goesOn` holds.
void Ride(Playtest& player, float seconds, float jumpsPerMinute, const std::function<bool()>& goesOn = {}) {
    constexpr float kSteerStep = 0.1f;
    // With no jumps wanted, the first is set a second past the end and never comes up. 24 a minute
    // gives one every 2.5 s.
    const float jumpEvery = jumpsPerMinute > 0 ? 60 / jumpsPerMinute : seconds + 1;
    float nextJump = jumpEvery;
    float ridden = 0;
    while (ridden < seconds && (!goesOn || goesOn())) {
        player.stick(Playtest::Stick::Push, SteerAt(ridden));
        // Pressed early by the time the button is held, so that the release falls on the planned
        // moment: about 2.2 s for a jump at 2.5.
        if (ridden + kOllieHeld >= nextJump) {
            // Moved on even if the button cannot be tapped, so a missed jump is skipped and not
            // made up later.
            nextJump += jumpEvery;
            if (player.canTap("btnOllie")) {
                player.press("btnOllie");
                player.wait(kOllieHeld);
                player.release("btnOllie");
                ridden += kOllieHeld;
                continue;
            }
        }
        player.wait(kSteerStep);
        ridden += kSteerStep;
    }
    // Lets go of the stick and keeps recording for a few seconds, so the end of the ride, or what
    // follows a battle, is heard too.
    player.stick(Playtest::Stick::Push, {});
    player.wait(kRollOut);
}

}  // namespace

Playthrough::Playthrough(PlaytestOptions options) : player_(Heard(std::move(options))) {
    // The hook holds `this`, so the object must stay where it was built for as long as the player
    // runs frames.
    player_.afterFrame = [this] { listen(); };
}

void Playthrough::listen() {
    Application& game = player_.game();
    Speakers& speakers = game.service<Speakers>();
    // Only on the first frame: all music and effects are loaded before anything is recorded, so
    // none comes in late.
    if (!std::exchange(loaded_, true)) {
        for (const char* song : {"Music/wait", "Music/battle"})
            speakers.preload(game.resources().load<AudioClip>(song));
        for (const std::string_view name : EffectNames()) {
            speakers.preload(game.resources().load<AudioClip>("Sound/" + std::string(name)));
        }
        speakers.finishLoading();
    }
    // Zero means not found yet. The position is taken before this frame's sound is added, so it
    // points at the first sample of the frame in which the music is found playing.
    if (battleMusicStart_ == 0) {
        const GameObject* attach = game.scene().find("Attach");
        const GameSound* sound = attach ? attach->get<GameSound>() : nullptr;
        if (sound && sound->audioBgmBattle->isPlaying()) battleMusicStart_ = heard_.size();
    }
    const std::vector<float> output = speakers.listen(kFrameTime);
    heard_.insert(heard_.end(), output.begin(), output.end());
}

void RideOwnPark(Playthrough& playthrough, float jumpsPerMinute) {
    constexpr float kRideSeconds = 60;
    Playtest& player = playthrough.player();
    player.waitForRiding();
    Ride(player, kRideSeconds, jumpsPerMinute);
}

void PlayBattle(Playthrough& playthrough) {
    constexpr float kLongestBattle = 140, kJumpsPerMinute = 24;
    Playtest& player = playthrough.player();
    player.waitForRiding();
    EnterBattle(player);
    player.run("until /dialog != null 3\ntap btnOk");
    // Looked up only after the battle has been entered; `require` is used since nothing below
    // works without the manager.
    const BattleManager& battle = player.game().scene().find("Attach")->require<BattleManager>();
    if (!player.until([&] { return battle.timeManager->IsOnBattle(); }, 70)) {
        throw PlaytestFailure("the battle did not start");
    }
    // Normally ends with the battle itself; the 140 s are an upper limit.
    Ride(player, kLongestBattle, kJumpsPerMinute, [&] { return battle.timeManager->IsOnBattle(); });
}

}  // namespace velmora
