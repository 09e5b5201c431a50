/*
 * Tracks how many units of each park object the player owns (Stock) and how many are still to be
 * placed (Remain). Buying raises both, while placing and taking away move Remain alone, so the
 * difference between them is the number placed.
 */
#include "state/db_jib.h"

#include "state/catalogues.h"
#include "state/counts.h"

namespace velmora {

DBJib::DBJib() : defaultJibStockInfoes(LoadJibCatalogue()) {}

const JibStockInfo* DBJib::GetStockInfo(int kind) const {
    const auto info = std::ranges::find(defaultJibStockInfoes, kind, &JibStockInfo::IdPrefab);
    // The pointer leads into the vector itself, so it shows later changes and would dangle if the
    // vector were resized.
    return info == defaultJibStockInfoes.end() ? nullptr : &*info;
}

void DBJib::SetUnlock(int kind, int count) {
    for (JibStockInfo& info : defaultJibStockInfoes) {
        if (info.IdPrefab == kind) info.Stock = info.Remain = count;
    }
}

void DBJib::BuyJib(int kind) {
    adjust(kind, 1, 1);
}

void DBJib::DecrementUnlockJib(int kind) {
    adjust(kind, 0, -1);
}

void DBJib::IncrementUnlockJib(int kind) {
    adjust(kind, 0, 1);
}

void DBJib::ResetDeployNum() {
    for (JibStockInfo& info : defaultJibStockInfoes) info.Remain = info.Stock;
}

const std::string& DBJib::GetJsonPark(int parkId) const {
    switch (parkId) {
        case kOtherParkId: return JsonParkOther;
        case kBattleParkId: return JsonParkBattle;
        case kMissionParkId: return JsonParkMission;
        default: return JsonParkMy;
    }
}

// With 3 owned and 1 left, buying makes it 4 and 2, and placing one then makes it 4 and 1.
void DBJib::adjust(int kind, int stockChange, int remainChange) {
    const auto info = std::ranges::find(defaultJibStockInfoes, kind, &JibStockInfo::IdPrefab);
    if (info == defaultJibStockInfoes.end()) return;
    info->Stock = SaturatingAdd(info->Stock, stockChange);
    info->Remain = SaturatingAdd(info->Remain, remainChange);
}

}  // namespace velmora
