#pragma once

#include <vector>

#include "state/db_jib.h"
#include "state/db_mission.h"
#include "state/outfit.h"
#include "state/trick_info.h"

namespace velmora {

// The game's tables, read from `data/`. Each throws when its file is missing or malformed.

struct TrickCatalogue {
    std::vector<TrickInfo> tricks;
    std::vector<int> ownedAtStart;
};

struct OutfitCatalogue {
    ClothTable prices{};
    ClothTable ownedAtStart{};
};

TrickCatalogue LoadTrickCatalogue();
OutfitCatalogue LoadOutfitCatalogue();
std::vector<JibStockInfo> LoadJibCatalogue();
std::array<MissionInfo, DBMission::kMissionCount> LoadMissionCatalogue();

}  // namespace velmora
