#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cloud/cloud_store.h"
#include "server/caller.h"
#include "server/row_limits.h"

namespace velmora {

// What a player may do; the operator may do anything. Each rule throws CloudError when it refuses.

/// Whether the player may hold the user id, which it then does: nobody else holds it, nobody else has uploaded the
/// pictures or the layout that are named after it, and the player holds no more than a few others.
bool MayClaimUser(const Caller& player, const std::string& userId, CloudStore& store);

/// What became of the user ids that rows of a store from before ids were claimed name as their writers'.
struct OldUserBinding {
    /// Given to the identity that wrote the most of their rows.
    int bound = 0;
    /// Named only in rows so old that the store did not keep who wrote them: the first identity to name each keeps it.
    int writerUnknown = 0;
};
/// Gives each user id that nobody holds, and that rows name as their writer's, to the identity that wrote them, as
/// if it had named the id itself; once for a store.
OldUserBinding BindOldUserIds(CloudStore& store);

void CheckMayQuery(const Caller& caller, const std::string& table);
void CheckMayScan(const Caller& caller, const std::string& table);

/// Returns the row as it is to be stored: the place of a featured park stays the operator's choice.
Row CheckMayWrite(const Caller& caller, const std::string& table, Row row, CloudStore& store, const RowLimits& limits,
                  std::int64_t now);
/// Once a row that `CheckMayWrite` let through is stored: what the limits remember of it.
void NoteWritten(const Caller& caller, const std::string& table, const Row& row, RowLimits& limits, std::int64_t now);

void CheckMayUpload(const Caller& caller, const std::string& role, const std::string& key, CloudStore& store);

void CheckMayDeleteRow(const Caller& caller);
void CheckMayDeleteObject(const Caller& caller);
void CheckMayListObjects(const Caller& caller);

/// The user id in the key of a player's own layout, "pj_" + user id + ".json"; empty for any other key.
std::string_view LayoutOwnerOf(const std::string& role, std::string_view key);

}  // namespace velmora
