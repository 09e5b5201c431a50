#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

/// One timed mission: ride for `TimeRemit` seconds and reach `MissionScore`.
struct MissionInfo {
    int ID = 0;
    std::string StrStage;   ///< The label shown, "01" to "15".
    int MissionScore = 0;   ///< A record of at least this clears the mission.
    int TimeRemit = 0;      ///< Seconds.
    int BaseAchieveEx = 0;  ///< EX for a finished run.
    int Reward = 0;         ///< Extra EX for the first clear.
};

/// The mission catalogue, the missions' park layouts and the player's best scores.
class DBMission {
public:
    static constexpr int kMissionCount = 15;
    /// The saved text has room for more records than there are missions.
    static constexpr int kRecordCount = 25;

    DBMission();

    /// Null for an id outside the catalogue.
    const MissionInfo* GetMissionInfo(int id) const;

    /// The layout document of a mission's park. Throws when the game's data has none for that id.
    static std::string GetJsonMission(int id);

    /// Takes the saved records. False, changing nothing, unless the text holds 25 scores.
    bool SetRecordByStr(std::string_view text);

    /// Replaces a mission's record and saves all of them.
    void SaveRecord(int id, int score);

    std::array<MissionInfo, kMissionCount> MissionInfoes;
    std::array<int, kRecordCount> Records{};  ///< By mission id; 0 for a mission never played.
};

}  // namespace velmora
