/*
 * Names the entries under which the save keeps its values, grouped by how they are stored. A key
 * has to be read the way it was written: the encrypted readers of `ZDatabase` remove a value that
 * does not decrypt, so moving a key to another group can lose what players have. The texts must
 * also stay distinct, or two values would overwrite each other.
 */
#pragma once

#include <string_view>

/// The keys of the save. Players' files hold them, so they never change.
namespace velmora::save_key {

// Encrypted
inline constexpr std::string_view kUserId = "U";
inline constexpr std::string_view kPassword = "D";
inline constexpr std::string_view kFreeX = "FREE_X";
inline constexpr std::string_view kChargedX = "CHARGED_X";
inline constexpr std::string_view kCoin = "COIN";
inline constexpr std::string_view kEx = "EX";
// The text differs from the constant's name. The constant may be renamed freely; the text may not.
inline constexpr std::string_view kExchanges = "PAYER";
inline constexpr std::string_view kWear = "WEAR";
inline constexpr std::string_view kUnlockWear = "UNLOCK_WEAR";
inline constexpr std::string_view kUnlockJib = "UNLOCK_JIB";
inline constexpr std::string_view kTricks = "TRICK";
inline constexpr std::string_view kTrickExperience = "TRICK_EXP";
inline constexpr std::string_view kMissionRecords = "MISSION_RECORD";
inline constexpr std::string_view kRankHistory = "RANK_HISTORY";
inline constexpr std::string_view kParkMove = "PARK_MOVE";
inline constexpr std::string_view kLastLogin = "LAST_LOGIN_DATE";
inline constexpr std::string_view kLastRelease = "LAST_RELEASE";
inline constexpr std::string_view kAdViews = "AD_VIEW";
inline constexpr std::string_view kAdPeriodStart = "AD_RECOVER";
inline constexpr std::string_view kBattles = "COUNT_BATTLE";
inline constexpr std::string_view kBattlePeriodStart = "CB_RECOVER";

// Plain texts
inline constexpr std::string_view kLoginCount = "LOGIN_COUNT";
inline constexpr std::string_view kVisitors = "NUM_VISITOR";
inline constexpr std::string_view kDisplayName = "DISPLAY_NAME";
// Holds trick IDs joined by commas, one per queue slot. `DBTrick` reads and writes it as plain
// text, and drops and rebuilds it when an item is no air trick.
inline constexpr std::string_view kTrickQueue = "QueueTrick";
inline constexpr std::string_view kLastLoginFallback = "lastUtc";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kBots = "Bot";

// Plain integers
inline constexpr std::string_view kMultiplayer = "Multiplayer";
inline constexpr std::string_view kAutoManual = "AutoManual";
inline constexpr std::string_view kDontShowManual = "DontShowManual";
inline constexpr std::string_view kReviewAsked = "NumAsk";
inline constexpr std::string_view kParkOpen = "ParkOpen";

}  // namespace velmora::save_key
