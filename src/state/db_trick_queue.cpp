/*
 * Keeps the player's queue of air tricks, its saved text and the ratio that drops when a slot is
 * used again. `SetQueueTrick` fills the queue from the save or from the owned tricks, so `Tricks`
 * must be loaded before it runs. The getters then step through the slots in a ring, with
 * `currentQueueA` as the shared position.
 */
#include "platform/storage/preferences.h"
#include "platform/text/split.h"
#include "state/db_trick.h"
#include "state/store/save_keys.h"
#include "state/store/z_conversion_extensions.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

constexpr int kPlainGrind = 129;
constexpr float kRatioJustUsed = 0.2f;
constexpr float kRatioRecovery = 0.1f;

bool IsAirTrick(const TrickInfo& trick) {
    return trick.Type != TrickInfo::TrickType::GRIND && trick.Type != TrickInfo::TrickType::OTHER;
}

}  // namespace

void DBTrick::SetQueueTrick() {
    queueTrickA.assign(kQueueSlots, plainHop());
    currentQueueA = 0;
    if (!prefs().has(save_key::kTrickQueue)) {
        queueOwnedTricks();
    } else if (!queueSavedTricks(prefs().getString(save_key::kTrickQueue))) {
        // Discarding comes first because it removes the key; after the save it would delete the
        // repaired queue.
        ZDatabase::DiscardDamaged(save_key::kTrickQueue);
        SaveQueueTricks();
    }
}

bool DBTrick::queueSavedTricks(std::string_view text) {
    const auto items = Split(text, ',');
    if (items.size() < kQueueSlots) return false;
    bool isSound = true;
    for (int slot = 0; slot < kQueueSlots; ++slot) {
        const TrickInfo* trick = GetTrickInfo(ParseInt(items[slot]).value_or(-1));
        if (!trick || !IsAirTrick(*trick)) {
            isSound = false;
        } else if (Tricks[trick->ID] > 0) {
            // A trick that is not owned leaves the plain hop in its slot but does not make the
            // text damaged.
            queueTrickA[slot] = trick;
        }
    }
    return isSound;
}

void DBTrick::queueOwnedTricks() {
    int slot = 0;
    for (int position = 0; position < kTrickCount && slot < kQueueSlots; ++position) {
        if (Tricks[position] > 0 && IsAirTrick(TrickInfoes[position])) queueTrickA[slot++] = &TrickInfoes[position];
    }
}

void DBTrick::SaveQueueTricks() const {
    std::vector<int> ids;
    for (const TrickInfo* trick : queueTrickA) ids.push_back(trick->ID);
    prefs().setString(save_key::kTrickQueue, FormatIntList(ids));
}

const TrickInfo* DBTrick::GetTrickNextA(bool next) {
    const TrickInfo* trick = GetTrickNextNext();
    // Wraps from the last slot to the first. The trick was fetched before this step, so the caller
    // gets the current one, not the one after.
    if (next) currentQueueA = (currentQueueA + 1) % static_cast<int>(queueTrickA.size());
    return trick;
}

const TrickInfo* DBTrick::GetTrickNextNext() const {
    return GetTrickA(currentQueueA);
}

void DBTrick::ResetTrickQuere() {
    currentQueueA = 0;
}

const TrickInfo* DBTrick::GetTrickA(int slot) const {
    return queueTrickA.at(slot);
}

float DBTrick::GetRepeRatio(int slot, bool unleash) {
    // Each call lets all slots recover, even one that only looks. A slot unleashed twice running
    // gives 0.2 + 0.1 = 0.3 the second time; after the other seven have had their turn it is back
    // at about 1.
    for (float& ratio : queueRepeRatio) {
        if (ratio < 1) ratio += kRatioRecovery;
    }
    float& ratio = queueRepeRatio.at(slot);
    return unleash ? std::exchange(ratio, kRatioJustUsed) : ratio;
}

void DBTrick::ResetRepeRatio() {
    queueRepeRatio.fill(1);
}

const TrickInfo* DBTrick::GetTrickNextG(int grindId) const {
    return GetTrickInfo(grindId == -1 ? kPlainGrind : grindId);
}

}  // namespace velmora
