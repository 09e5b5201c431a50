#pragma once

#include <string>

#include "platform/cloud/cloud_store.h"
#include "server/caller.h"

namespace velmora {

// What a player may do; the operator may do anything. Each rule throws CloudError when it refuses.

void CheckMayRead(const Caller& caller, const std::string& table);

/// Returns the row as it is to be stored: the place of a featured park stays the operator's choice.
Row CheckMayWrite(const Caller& caller, const std::string& table, Row row, CloudStore& store);

void CheckMayUpload(const Caller& caller, const std::string& role, const std::string& key, CloudStore& store);

void CheckMayDeleteRow(const Caller& caller);
void CheckMayDeleteObject(const Caller& caller);

}  // namespace velmora
