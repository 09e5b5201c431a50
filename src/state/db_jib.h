#pragma once

#include <string>
#include <vector>

namespace velmora {

/// The layout slots, as `DB::ParkID` counts them.
inline constexpr int kOwnParkId = 0;
inline constexpr int kOtherParkId = 1;
inline constexpr int kBattleParkId = 2;
inline constexpr int kMissionParkId = 3;

/// One kind of park object: its price and how many the player has.
struct JibStockInfo {
    static constexpr int kUnlimited = 999;

    int IdPrefab = 0;  ///< The kind; 500 and above are composite sections.
    int Cost = 0;      ///< Coins for one more unit; 0 when the kind is not sold.
    int Stock = 0;     ///< Units owned, or kUnlimited.
    int Remain = 0;    ///< Units not yet placed in the own park. May fall below 0.
    float Size = 0;    ///< Metres.
};

/// The catalogue of park objects ("jibs") with the player's stock, and the four park layout texts.
/// The operations that take a kind do nothing for one that is not in the catalogue.
class DBJib {
public:
    DBJib();

    /// Null for a kind that is not in the catalogue.
    const JibStockInfo* GetStockInfo(int kind) const;

    /// The player owns `count` units, none of them placed.
    void SetUnlock(int kind, int count);
    /// One more unit bought.
    void BuyJib(int kind);
    /// One unit placed.
    void DecrementUnlockJib(int kind);
    /// One unit taken away again.
    void IncrementUnlockJib(int kind);
    /// Nothing is placed.
    void ResetDeployNum();

    /// The layout text of a park id: 1 another player's, 2 the battle's, 3 a mission's, otherwise the own.
    const std::string& GetJsonPark(int parkId) const;

    std::vector<JibStockInfo> defaultJibStockInfoes;  ///< In order of kind.
    std::string JsonParkMy;
    std::string JsonParkOther;
    std::string JsonParkBattle;
    std::string JsonParkMission;

private:
    void adjust(int kind, int stockChange, int remainChange);
};

}  // namespace velmora
