#pragma once

#include <string_view>

#include "platform/animation/clip.h"

namespace velmora {

/// Reads clips from their text form. Words are separated by white space, and `#` comments out the rest of a line.
///
///     control NAME REST...       a channel for each number; `angle` in place of `control` for degrees
///     pose NAME SETTING...       a SETTING is a control with its numbers, or an earlier pose
///     phrase NAME STEP...        steps that clips share
///     clip NAME SECONDS STEP...  `loop` in place of `clip` for one that repeats
///
/// The steps, with times as shares of the length:
///
///     @TIME SETTING...           keys just the channels that it sets; a later key at about that time replaces it
///     use PHRASE FROM TO         the phrase's steps, fitted between two times
///     event NAME TIME
///
/// A channel without keys stays at rest. Throws std::runtime_error, naming the word at fault, for any other text.
ClipSet ReadClips(std::string_view text);

}  // namespace velmora
