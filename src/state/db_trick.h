#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/trick_info.h"

namespace velmora {

/// The trick catalogue with the player's copies and experience, the trick queue and the lottery.
///
/// A "trick text" is 150 numbers joined by commas, one per catalogue position: the player's owned counts, or a
/// bot's levels. Position and id are the same up to 147; the two surf tricks follow. Pointers to records stay
/// valid as long as the game runs.
class DBTrick {
public:
    static constexpr int kTrickCount = 150;
    static constexpr int kQueueSlots = 8;
    /// The trick of a jump without a chosen trick. The ids below it are the air tricks of the lottery.
    static constexpr int kPlainHop = 49;
    /// By experience; extra copies go beyond it.
    static constexpr int kMaxLevel = 10;
    static constexpr int kMaxCopies = 9999;
    static constexpr int kLargestDraw = 11;
    static constexpr int kSurfGrind = 998;
    static constexpr int kSurfJump = 999;

    DBTrick();
    DBTrick(const DBTrick&) = delete;
    DBTrick& operator=(const DBTrick&) = delete;

    // Catalogue

    /// Null when no trick has that id.
    const TrickInfo* GetTrickInfo(int id) const;

    // Levels and experience

    /// Takes the owned counts. False, changing nothing, for a text that is no trick text.
    bool SetTricksByStr(std::string_view text);
    /// Rebuilds `StrTrick` from `Tricks`, without saving.
    void setStrTrick();
    /// Takes the saved experience. False, changing nothing, unless the text holds 150 amounts.
    bool SetTrickExpByStr(std::string_view text);
    /// Saves `TrickExps`.
    void saveStrTrickExpsByAry();
    /// 1 to 10 by experience, with its fraction; `raise` adds a level for each extra copy. 1 for a surf trick.
    float GetLv(int id, bool raise) const;
    /// Each level adds a tenth of the catalogue score. The surf tricks always score 10.
    int GetScoreByLv(int id, int level) const;
    /// What the trick scores for the player now.
    int GetScore(int id) const;
    /// Gives the trick the experience of level 10, and saves.
    void ToLvMax(int id);
    /// Gives every queued trick the experience, saves, and returns the ids whose level rose, in slot order.
    std::vector<int> AddExp(int experience);

    // Queue

    /// Rebuilds the queue from its saved form, or from the owned tricks when none is saved.
    void SetQueueTrick();
    /// Stores the queue; it reaches the disk with the next flush.
    void SaveQueueTricks() const;
    /// The trick of the current slot; `next` then moves on to the following slot.
    const TrickInfo* GetTrickNextA(bool next);
    /// The trick that the next automatic jump takes.
    const TrickInfo* GetTrickNextNext() const;
    /// Back to the first slot.
    void ResetTrickQuere();
    const TrickInfo* GetTrickA(int slot) const;
    /// Ages all ratios by one jump and returns the slot's share of its points; `unleash` marks it as just used.
    float GetRepeRatio(int slot, bool unleash);
    void ResetRepeRatio();
    /// The grind with that id, or the plain grind for -1. Null when no trick has the id.
    const TrickInfo* GetTrickNextG(int grindId) const;

    // Lottery and other riders' tricks

    /// Pays `cost` X, which the caller has checked, draws `count` tricks into `GachaResults` and saves.
    void GetGachaResult(int count, int cost, const std::function<void()>& actSuccess,
                        const std::function<void()>& actFailed);
    /// The chance, 0 to 1, that one paid draw gives the trick.
    static float DrawChance(int id);
    /// Whether the player still owns only the three starting air tricks.
    bool IsUnknowTrick() const;
    /// A random trick text for a bot of class number 1 (G) to 8 (S).
    static std::string GetStrTricksByClass(int classNumber);
    /// The highest level at which a bot of class number 1 (G) to 8 (S) holds an air trick; 1 for any other.
    static int HighestBotLevel(int classNumber);
    static bool IsTrickText(std::string_view text);
    /// The tricks of a trick text, grinds included, filled up to eight with the plain hop.
    /// A malformed text gives plain hops only.
    std::vector<const TrickInfo*> GetTrickQueueByStr(std::string_view text) const;
    /// The levels of a trick text's air tricks, filled up to eight with 1. A malformed text gives 1s only.
    static std::vector<int> GetTrickQueueLvByStr(std::string_view text);

    std::array<TrickInfo, kTrickCount> TrickInfoes;
    std::array<int, kTrickCount> Tricks{};      ///< Copies owned.
    std::array<int, kTrickCount> TrickExps{};   ///< Experience, which keeps growing past level 10.
    std::string StrTrick;                       ///< `Tricks` as a trick text.
    std::vector<const TrickInfo*> queueTrickA;  ///< Empty before the login, then always eight.
    int currentQueueA = 0;
    std::array<float, kQueueSlots> queueRepeRatio{};
    std::vector<int> GachaResults;  ///< The ids of the last draw, in draw order.

private:
    const TrickInfo* plainHop() const { return &TrickInfoes[kPlainHop]; }
    float experiencePerLevel(int id) const;
    /// False when the text is damaged; the slots that it does not name keep the plain hop.
    bool queueSavedTricks(std::string_view text);
    void queueOwnedTricks();
};

}  // namespace velmora
