/*
 * Gives names to characters of the icon font, so that an icon can be set as the text of a label,
 * as Icon in the kit does. The codes lie in Unicode's private use area, U+E000 to U+F8FF, where
 * characters have no standard meaning, so they show as icons only where the icon font supplies
 * them. The names are in alphabetical order and the codes are not; new entries belong at their
 * name's place.
 */
#pragma once

/// Characters of the icon font, for any label.
namespace velmora::icons {

inline constexpr const char* k360 = "\ue577";
// Serves both the editor's add tool and the button beside the coin balance in its catalogue.
inline constexpr const char* kAdd = "\ue145";
inline constexpr const char* kAddCircle = "\ue147";
inline constexpr const char* kAirlineSeatFlat = "\ue630";
inline constexpr const char* kArrowBack = "\ue5c4";
inline constexpr const char* kArrowDownward = "\ue5db";
inline constexpr const char* kArrowForward = "\ue5c8";
inline constexpr const char* kArrowUpward = "\ue5d8";
inline constexpr const char* kAutorenew = "\ue863";
inline constexpr const char* kBolt = "\uea0b";
inline constexpr const char* kCardGiftcard = "\ue8f6";
inline constexpr const char* kCasino = "\ueb40";
inline constexpr const char* kChat = "\ue0b7";
inline constexpr const char* kCheck = "\ue5ca";
inline constexpr const char* kCheckCircle = "\ue86c";
inline constexpr const char* kCheckroom = "\uf19e";
inline constexpr const char* kChevronLeft = "\ue5cb";
inline constexpr const char* kChevronRight = "\ue5cc";
// Closes the coin popup, ends the editor and cancels a capture, so a new symbol must suit all
// three.
inline constexpr const char* kClose = "\ue5cd";
inline constexpr const char* kConstruction = "\uea3c";
inline constexpr const char* kContentCopy = "\ue14d";
inline constexpr const char* kDelete = "\ue872";
inline constexpr const char* kDirectionsRun = "\ue566";
inline constexpr const char* kEdit = "\ue3c9";
inline constexpr const char* kElectricScooter = "\ueb1f";
inline constexpr const char* kEmojiEvents = "\uea23";
inline constexpr const char* kExpandLess = "\ue5ce";
inline constexpr const char* kExpandMore = "\ue5cf";
inline constexpr const char* kFace = "\ue87c";
inline constexpr const char* kFlag = "\ue153";
// Shared by the tool that paints everything and the one that paints the selection; only their
// captions differ.
inline constexpr const char* kFormatPaint = "\ue243";
inline constexpr const char* kGroup = "\ue7ef";
// Sits on the knob of the upright orbit slider, as k360 does on the level one.
inline constexpr const char* kHeight = "\uea16";
inline constexpr const char* kHelp = "\ue887";
inline constexpr const char* kHome = "\ue88a";
inline constexpr const char* kInfo = "\ue88e";
inline constexpr const char* kLanguage = "\ue894";
inline constexpr const char* kLeaderboard = "\uf20c";
inline constexpr const char* kLock = "\ue897";
inline constexpr const char* kMap = "\ue55b";
inline constexpr const char* kMenu = "\ue5d2";
inline constexpr const char* kMilitaryTech = "\uea3f";
inline constexpr const char* kNorthEast = "\uf1e1";
inline constexpr const char* kOpenWith = "\ue89f";
inline constexpr const char* kPerson = "\ue7fd";
inline constexpr const char* kPhotoCamera = "\ue412";
inline constexpr const char* kPlayArrow = "\ue037";
inline constexpr const char* kPolicy = "\uea17";
inline constexpr const char* kPublic = "\ue80b";
inline constexpr const char* kRedo = "\ue15a";
inline constexpr const char* kReplay = "\ue042";
inline constexpr const char* kRotateRight = "\ue41a";
inline constexpr const char* kSave = "\ue161";
inline constexpr const char* kSend = "\ue163";
inline constexpr const char* kSettings = "\ue8b8";
inline constexpr const char* kShoppingCart = "\ue8cc";
inline constexpr const char* kSmartToy = "\uf06c";
inline constexpr const char* kSouthEast = "\uf1e4";
inline constexpr const char* kStar = "\ue838";
inline constexpr const char* kSwapHoriz = "\ue8d4";
inline constexpr const char* kTimer = "\ue425";
inline constexpr const char* kTrendingUp = "\ue8e5";
inline constexpr const char* kUndo = "\ue166";
inline constexpr const char* kVideocam = "\ue04b";
inline constexpr const char* kVolumeUp = "\ue050";
inline constexpr const char* kZoomOutMap = "\ue56b";

}  // namespace velmora::icons
