#pragma once

#include <string_view>
#include <vector>

namespace velmora {

class GameObject;
class GameSound;
class Resources;

/// The effects and the rolling loop, as "Sound/" + name.
void RegisterEffects(Resources& resources);
/// The names of the effects that `GameSound::put` plays.
std::vector<std::string_view> EffectNames();

/// "Music/wait" and "Music/battle".
void RegisterMusic(Resources& resources);

/// Gives an object the scene's sound, with every effect.
GameSound& AddGameSound(GameObject& object);

}  // namespace velmora
