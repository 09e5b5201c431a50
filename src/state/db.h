#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/bot_info.h"
#include "battle/room_info_temp.h"
#include "online/cloud_rows.h"
#include "platform/math/vector.h"
#include "platform/scene/application.h"
#include "platform/scene/component.h"
#include "state/dates.h"
#include "state/db_jib.h"
#include "state/db_mission.h"
#include "state/db_trick.h"
#include "state/outfit.h"

namespace velmora {

class Connect;
class Skater;
class Texture;

/// The player's state: everything that outlives a scene, and the rules that change it.
///
/// Settings and daily counters are read when it is created; identity, currencies, outfit, tricks and ranks keep
/// a new player's values until the login has loaded them. Nothing is saved unless an operation says so.
class DB : public Service {
public:
    enum class GameMode { MYPARK, OTHERPARK, BATTLE, MISSIONPARK };

    /// The kinds of EX exchange that `SaveAddPayer` counts.
    static constexpr int kExchangeForX = 2;
    static constexpr int kExchangeForCoin = 3;
    /// The values of `IsAllowMO`, as they are stored.
    static constexpr int kMultiplayerRefused = -1;
    static constexpr int kMultiplayerUnasked = 0;
    static constexpr int kMultiplayerAllowed = 1;

    /// A full battle; no scene holds more.
    static constexpr int kMostRiders = 10;
    static constexpr int kBotStockSize = kMostRiders - 1;
    static constexpr std::string_view kNoRankHistory = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    /// A new player's record of park objects bought: kinds and counts in turn. Only the counts ever change.
    static constexpr std::string_view kDefaultUnlockJib =
        "42,5,43,5,59,1,60,1,61,1,62,1,63,1,64,0,65,1,66,0,67,10,68,5,69,5,70,5,71,1,72,1,73,0,74,0,75,0,76,0,77,0,"
        "78,0,79,0,511,1,512,0,513,0,514,0,515,0,516,0,517,0,518,0,519,0,520,0,521,0";
    static constexpr DateTime UNIX_EPOCH{};

    DB();

    /// The state of the running game, created on first use.
    static DB& instance();

    // Identity and settings

    /// The stored user id; empty before the registration.
    static std::string GetUserName();
    /// Sets and stores the user id.
    void SetUserName(const std::string& userId);
    /// Sets and stores the display name, and tells the other players in the room.
    void ChangeName(const std::string& name);
    static std::string GetPassword();
    static void SetPassword(const std::string& password);
    /// Sets and stores the trick selection mode, and resets the repeat ratios.
    void SwitchAutoManual(int mode);
    /// Remembers that the player has been asked for a review.
    void AskReviewReqest();
    /// Logs how much memory the game holds.
    static void ShowMemotyProfiler();

    // Parks and riders

    /// Whether visits to the current park go unrecorded.
    bool IsIgnorePark() const;
    /// Adds up to 100 edit actions to the stored work counter.
    static void SetParkMove(int count);
    static int GetParkMove();
    /// The listed rider on that object; absent when there is none.
    Ref<Skater> GetSkater(const GameObject& object) const;
    /// Destroys the bots and takes them out of `Skaters`.
    void RemoveBots();
    /// Takes the rider at that place out of `Skaters`. The riders' part sets are kept by place, so those after it move
    /// up with their riders: else each would dress the body of the rider before it.
    void RemoveSkaterAt(std::size_t place);
    /// A spawn point in the air around a park's centre; in a battle, around the origin.
    Vec3 GetRandomPosition(float centerX, float centerZ) const;
    void SetWarps(std::vector<Vec3> positions);
    std::string GetParkJsonName() const;
    /// The own park's layout file in the data folder.
    std::string GetParkJsonPath() const;
    /// That file's content; empty when it cannot be read.
    std::string GetParkJsonBytes() const;

    // Currencies and EX. No operation checks a balance: the screens do, before they call.

    /// Turns a riding period's trick count and score sum into 0 to 10 EX, saves, and returns the gain.
    int AddEx(int points, float sumScore);
    /// Adds EX, or takes it when negative, and saves.
    void AddExNum(int amount);
    int GetTotalX() const;
    /// Takes free X first. Without `isSave` neither action runs.
    void PayX(int amount, bool isSave, const Action& actSuccess = {}, const Action& actFailed = {});
    void AddX(int amount, bool isFree, const Action& actSuccess = {}, const Action& actFailed = {});
    void FluctCoin(int amount, bool isSave);
    /// Pays for one more unit of a park object and saves; the caller then calls `DBJib::BuyJib`.
    void UnlockJibSave(int kind, int cost, const Action& actSuccess, const Action& actFailed);
    /// Takes the saved record of units bought. False, changing nothing, when it is malformed.
    bool SetStrJib(std::string_view text);
    /// Counts one more exchange of that kind, up to 17, and saves both counts.
    void SaveAddPayer(int kind);

    // Outfit

    /// Takes the look and the owned parts; a stored "WEAR" holds over `wear`. A malformed text changes nothing.
    void SetStrWear(const std::string& wear, const std::string& unlocks);
    /// Sets `Textures` and `StrWear`, without saving.
    void SetTextures(const Outfit& outfit);
    /// The look of the first seventeen items of an outfit text, which may come from another player: the default
    /// outfit when they are malformed.
    static Outfit GetHashByStrWear(std::string_view wear);
    static bool IsWearDefault(std::string_view wear);
    /// The face picture of riders in the default outfit.
    std::shared_ptr<Texture> GetDefaultFace();
    /// Buys an outfit part without saving. False, and free, when it is already owned.
    bool GetItem(int category, int item);
    /// Saves coins, outfit and owned parts.
    void GetItemSave(const Action& actSuccess, const Action& actFailed);

    // Clock and daily limits

    /// The server's time now, or with `isLoginTime` as it was last fetched.
    DateTime GetUtcTime(bool isLoginTime) const;
    /// The server's day of the month.
    int GetUtcDay() const;
    /// Whether the battle park is being changed: from 23:56 to 00:04 UTC.
    bool IsBattleMente() const;
    /// Whether 24 hours have passed since the own park was last published.
    static bool IsParkReleaseDate();
    void SetLastRelease();
    /// Whether the own park has never been published.
    static bool IsParkClose();
    /// Whether the list of new parks is missing or older than 30 minutes.
    bool IsTimeUpdateParkList() const;
    void SetTimeUpdateParkList(bool isSuccess);
    void ResetUpdateParkListTime();
    void FluctAdViewCount();
    void FluctCountBattle();
    /// Adds the EX and the number of the visits since the last login.
    void GetVisitor();

    // Battle

    /// Puts a place at the front of the rank history, without saving.
    void UpdRankHistory(int place);
    /// The newest place; -1 before the first battle.
    int GetLastRank() const;
    static bool IsRankHistory(std::string_view ranks);
    /// The sum of a history's places, a battle not yet fought counting 10.
    static int GetSumRank(std::string_view ranks);
    /// "S", "A" to "G", or "N" before the first battle. Bots have wider bands.
    static std::string GetClass(std::string_view ranks, bool isBot);
    std::string GetStrBotStock() const;
    /// Reads a room's bot stock text. What is malformed in it gives way to a plain bot's values.
    void SetBotStockByStr(std::string_view text);
    /// The stock's record of that name, or for an empty name the first that no bot rides with; else a plain bot.
    BotInfo GetBot(const std::string& userName) const;

    // Catalogues
    DBJib dbJib;
    DBTrick dbTrick;
    DBMission dbMis;

    // The current scene
    Ref<Connect> connect;
    GameMode gameMode = GameMode::MYPARK;
    int ParkID = kOwnParkId;  ///< The layout slot on show; see `DBJib::GetJsonPark`.
    std::string CurrentParkOwnerName;
    int CurrentMissionId = -1;
    std::vector<Ref<Skater>> Skaters;  ///< In a battle the index is the entry number, and places may be empty.
    std::vector<RoomInfoTemp> TempRoomInfoes;
    std::array<BotInfo, kBotStockSize> BotStock;
    int ViewId = 0;                   ///< The own rider's network view in a room.
    std::vector<Vec3> WarpPositions;  ///< Entries 0 and 1, 2 and 3... are the two ends of a warp.
    bool IsForceLeft = false;         ///< A battle was left because of an error.
    bool IsWide = false;
    float WideMargin = 0;

    // Identity
    std::string UserID;
    std::string UserDisplayName;
    int LoginCount = 1;
    int Version = 1005;
    std::string StrIgnoreVisit;  ///< The owners, joined by commas, whose parks record no visits.

    // Progress
    int CurrentFreeX = 0;
    int CurrentChargedX = 0;
    int CurrentCoin = 0;
    int CurrentEx = 100;
    int CountShopX = 0;     ///< EX exchanges made for X.
    int CountShopCoin = 0;  ///< EX exchanges made for coins.
    Outfit Textures;
    std::string StrWear{kDefaultOutfitText};
    ClothTable ClothPrices{};
    ClothTable ClothUnlocks{};  ///< 1 for an owned part.
    std::string StrUnlockWear;
    std::string StrUnlockJib{kDefaultUnlockJib};
    std::string CurrentRankHistory{kNoRankHistory};  ///< The last ten places, newest first.

    // Parks and visits
    std::vector<DDBParkNew> ListParkInfoNew;
    std::vector<DDBParkPick> ListParkInfoPick;
    std::vector<VisitorInfo> Visitors;  ///< Newest first.
    int CurrentVisitor = 0;
    int VisitAddEx = 0;       ///< Gained at this login.
    int VisitAddVisitor = 0;  ///< Gained at this login.
    bool IsParkOpen = false;  ///< The own park has been published.

    // Clock
    double UtcMilSec = 0;        ///< The server's time at the last fetch.
    double UtcSec = 0;           ///< The same in whole seconds.
    double LastGetRealTime = 0;  ///< The engine's real time at that fetch.
    double GapDeviceTime = 0;    ///< Milliseconds by which the server's UTC is ahead of the device's local time.
    DateTime DateLastLogin;
    int CountAdView = 0;
    int CountBattle = 0;

    // Settings, and hints for new players
    std::string Lang;  ///< "ja" or "en". The text catalogue follows it.
    bool IsSound = true;
    bool IsBot = true;
    int IsAllowMO = kMultiplayerUnasked;
    int AutoManual = 0;  ///< Trick selection: 0 automatic, 1 manual.
    int DontShowManual = 0;
    int NumAsk = 0;
    bool IsEndHowtoTrick = false;
    int PhaseOnlyFlontFlip = 0;
    bool IsInducedBattle = false;
    bool IsInducedMission = false;

private:
    void loadOutfitTables();
    void loadDailyCounters();
    void loadExchangeCounts();
    void loadProgress();
    void loadSettings();

    int payerFirstField_ = 0;  ///< Has no use in the game, but is kept as stored.
    std::optional<DateTime> dateLastUpdateParkList;
    std::shared_ptr<Texture> defFace;
};

inline bool InBattle() {
    return DB::instance().gameMode == DB::GameMode::BATTLE;
}

/// "MYPARK", "OTHERPARK", "BATTLE" or "MISSIONPARK".
std::string_view GameModeName(DB::GameMode mode);

}  // namespace velmora
