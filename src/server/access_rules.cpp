#include "server/access_rules.h"

#include "platform/cloud/cloud_error.h"

namespace velmora {
namespace {

constexpr const char* kFeaturedTable = "TavroParkPick";
constexpr const char* kGiftTable = "TavroCompensation";
constexpr const char* kErrorReportTable = "TavroErrorReport";
constexpr const char* kLayoutRole = "jsonPark";
constexpr const char* kBotFaceRole = "imgFaceBot";

[[noreturn]] void DenyRow(const std::string& reason) {
    throw CloudError("AccessDeniedException", reason);
}

[[noreturn]] void DenyObject(const std::string& reason) {
    throw CloudError("AccessDenied", reason, CloudError::kForbidden);
}

std::optional<std::int64_t> IntegerOf(const Row& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() ? std::nullopt : found->second.integer();
}

// The game takes a row without "Progress" for an unpaid gift, so only the two rows that it writes itself pass.
void CheckGift(const Row& row) {
    const bool isPaid = IntegerOf(row, "Progress") == 1;
    const bool isMarker = IntegerOf(row, "Progress") == -1 && IntegerOf(row, "X") == 0;
    if (!isPaid && !isMarker) DenyRow("Only the operator enters gifts");
}

Row CheckFeatured(const Caller& caller, Row row, CloudStore& store) {
    const std::optional<Row> stored = store.findRow(kFeaturedTable, row);
    if (!stored) DenyRow("Only the operator features a park");
    if (store.ownerOf(kLayoutRole, "pj_" + row.at("OwnerName").value + ".json") != caller.owner) {
        DenyRow("The park was uploaded by somebody else");
    }
    row["Order"] = Attribute::number(IntegerOf(*stored, "Order").value_or(0));
    return row;
}

}  // namespace

void CheckMayRead(const Caller& caller, const std::string& table) {
    if (!caller.isOperator() && table == kErrorReportTable) DenyRow("Only the operator reads error reports");
}

Row CheckMayWrite(const Caller& caller, const std::string& table, Row row, CloudStore& store) {
    if (caller.isOperator()) return row;
    if (table == kFeaturedTable) return CheckFeatured(caller, std::move(row), store);
    if (table == kGiftTable) CheckGift(row);
    return row;
}

void CheckMayUpload(const Caller& caller, const std::string& role, const std::string& key, CloudStore& store) {
    if (caller.isOperator()) return;
    if (role == kBotFaceRole || key.starts_with("pj_battle_")) DenyObject("Only the operator provides this object");
    if (store.ownerOf(role, key).value_or(caller.owner) != caller.owner) {
        DenyObject("The object was uploaded by somebody else");
    }
}

void CheckMayDeleteRow(const Caller& caller) {
    if (!caller.isOperator()) DenyRow("Only the operator deletes rows");
}

void CheckMayDeleteObject(const Caller& caller) {
    if (!caller.isOperator()) DenyObject("Only the operator deletes objects");
}

}  // namespace velmora
