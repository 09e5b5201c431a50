#pragma once

#include "content/sounds/synth.h"

namespace velmora::synth {

enum class Instrument { Kick, Snare, Hat, OpenHat, Crash, Bass, Keys, Guitar, Bell, Lead };

/// One note of a MIDI pitch, held for `seconds`. Drums ignore both.
Wave PlayNote(Instrument instrument, int pitch, float seconds);

}  // namespace velmora::synth
