/*
 * Turns the game's JSON tables into typed catalogues, one loader for each table. Named members and
 * table positions are looked up with `at`, so a missing member, an unknown trick type or an index
 * out of range throws and does not pass as a default.
 */
#include "state/catalogues.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/storage/data_files.h"

namespace velmora {
namespace {

using nlohmann::json;

json ReadTable(std::string_view file) {
    return json::parse(ReadDataFile(file));
}

}  // namespace

TrickCatalogue LoadTrickCatalogue() {
    using enum TrickInfo::TrickType;
    const std::map<std::string, TrickInfo::TrickType> types = {{"ACTION", ACTION}, {"GRAB", GRAB},  {"HANDLE", HANDLE},
                                                               {"WHIP", WHIP},     {"BRI", BRI},    {"FRONT", FRONT},
                                                               {"GRIND", GRIND},   {"OTHER", OTHER}};
    TrickCatalogue catalogue;
    for (const json& row : ReadTable("tricks.json")) {
        // The values are positional and must follow the order of TrickInfo's fields.
        catalogue.tricks.push_back({row.at("id"), row.at("star"), types.at(row.at("type")), row.at("score"),
                                    row.at("name"), row.at("motion")});
        // Runs parallel to `tricks`: the entry at one index belongs to the trick at the same
        // index.
        catalogue.ownedAtStart.push_back(row.at("owned"));
    }
    return catalogue;
}

OutfitCatalogue LoadOutfitCatalogue() {
    const json rows = ReadTable("outfit_prices.json");
    OutfitCatalogue catalogue;
    // Categories are matched by their position in the file, so its order matters.
    for (std::size_t category = 0; category < kOutfitCategoryCount; ++category) {
        const json& prices = rows.at(category).at("prices");
        for (std::size_t item = 0; item < prices.size(); ++item) catalogue.prices[category].at(item) = prices[item];
        // "owned" lists item indexes, not flags: [0, 3] marks items 0 and 3.
        for (const json& item : rows.at(category).at("owned")) catalogue.ownedAtStart[category].at(item) = 1;
    }
    return catalogue;
}

std::vector<JibStockInfo> LoadJibCatalogue() {
    std::vector<JibStockInfo> kinds;
    for (const json& row : ReadTable("jib_stock.json")) {
        // The one stock figure fills two neighbouring fields, so both start equal.
        kinds.push_back({row.at("kind"), row.at("cost"), row.at("stock"), row.at("stock"), row.at("size")});
    }
    return kinds;
}

std::array<MissionInfo, DBMission::kMissionCount> LoadMissionCatalogue() {
    std::array<MissionInfo, DBMission::kMissionCount> missions;
    for (const json& row : ReadTable("missions.json")) {
        // The id is also the index, so the file may list missions in any order; a repeated id
        // replaces the earlier entry.
        missions.at(row.at("id")) = {row.at("id"),      row.at("stage"), row.at("score"),
                                     row.at("seconds"), row.at("ex"),    row.at("reward")};
    }
    return missions;
}

}  // namespace velmora
