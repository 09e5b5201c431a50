/*
 * Looks up missions by using the id as an index, and loads and saves the list of best scores. A
 * saved list is copied into Records only after all of it has parsed.
 */
#include "state/db_mission.h"

#include <fmt/format.h>

#include "platform/storage/data_files.h"
#include "state/catalogues.h"
#include "state/counts.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {

DBMission::DBMission() : MissionInfoes(LoadMissionCatalogue()) {}

const MissionInfo* DBMission::GetMissionInfo(int id) const {
    return id >= 0 && id < kMissionCount ? &MissionInfoes[id] : nullptr;
}

std::string DBMission::GetJsonMission(int id) {
    // Ids are padded to two digits, so 3 reads missions/03.json.
    return ReadDataFile(fmt::format("missions/{:02}.json", id));
}

bool DBMission::SetRecordByStr(std::string_view text) {
    const auto records = ParseIntList(text, kRecordCount, 0, kMaxCount);
    if (records) std::ranges::copy(*records, Records.begin());
    return records.has_value();
}

void DBMission::SaveRecord(int id, int score) {
    // The score replaces a better one too, so the caller decides whether it is a record. An id
    // outside Records throws before anything is written.
    Records.at(id) = score;
    ZDatabase::WriteEnc(save_key::kMissionRecords, FormatIntList(Records));
}

}  // namespace velmora
