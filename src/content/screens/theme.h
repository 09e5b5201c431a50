#pragma once

#include "platform/math/color.h"

/// The colours and measures of every screen.
namespace velmora::theme {

inline constexpr Color kAccent = Color::hex(0xffb020);
inline constexpr Color kAccentDeep = Color::hex(0xff8a14);
inline constexpr Color kOnAccent = Color::hex(0x22160a);
inline constexpr Color kPanel = Color::hex(0x111a2b, 0.9f);
inline constexpr Color kPopup = Color::hex(0x1a2640);
/// Over the park while riding, where it must hide little.
inline constexpr Color kGlass = Color::hex(0x111a2b, 0.6f);
/// A card or a button on a panel, and a well sunk into one.
inline constexpr Color kRaised = Color::hex(0x33435f);
inline constexpr Color kSunken = Color::hex(0x070c16, 0.55f);
inline constexpr Color kHairline = Color::hex(0xffffff, 0.13f);
inline constexpr Color kScrim = Color::hex(0x050810, 0.55f);
inline constexpr Color kText = Color::hex(0xffffff);
inline constexpr Color kMuted = Color::hex(0xa9b7cf);
inline constexpr Color kGood = Color::hex(0x5be08b);
inline constexpr Color kBad = Color::hex(0xff5d5d);
inline constexpr Color kCoin = Color::hex(0xffd43b);
inline constexpr Color kX = Color::hex(0xff6fd0);
inline constexpr Color kEx = Color::hex(0x4fd8ff);

inline constexpr float kSmallText = 28;
inline constexpr float kBodyText = 36;
inline constexpr float kTitleText = 52;

inline constexpr float kGap = 20;
/// From the edge of the screen.
inline constexpr float kMargin = 32;
inline constexpr float kPanelRadius = 32;
inline constexpr float kButtonRadius = 22;
/// A radius that makes a pill or a disc.
inline constexpr float kRound = 1000;
/// The height of what a thumb must hit.
inline constexpr float kTarget = 104;
/// What the header takes at the top of the menu's screens.
inline constexpr float kHeaderHeight = 150;

}  // namespace velmora::theme
