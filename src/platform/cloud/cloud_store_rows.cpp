/*
 * Stores the rows of the cloud's tables as wire JSON in one SQL table, under table name, hash and
 * rank. Calls look up the schema with schemaOf, and KeyOf turns a row's key attributes into the
 * hash and rank that the statements bind. query and scan hand their statements to ReadPage, which
 * joins the stored JSON into a reply. Those statements must select item, hash and rank in that
 * order, because ReadPage and LastEvaluatedKey read columns by number.
 */
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_store.h"
#include "platform/cloud/wire.h"

namespace velmora {
namespace {

// The provider's limits.
constexpr std::size_t kMaxKeyBytes = 2048;
constexpr std::size_t kMaxRowBytes = 400UL * 1024;
constexpr std::size_t kMaxPageBytes = 1024UL * 1024;

// Stands for no expiry: removeExpired deletes rows with expires < now, and no time is greater than
// this one.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

struct RowKey {
    std::string hash;
    std::int64_t range = 0;
};

const Attribute& KeyAttribute(const Row& row, const std::string& name) {
    const auto found = row.find(name);
    if (found == row.end()) throw CloudError::invalid("Missing the key " + name + " in the item");
    return found->second;
}

const std::string& HashOf(const Attribute& attribute) {
    if (attribute.type != Attribute::Type::Text || attribute.value.empty() || attribute.value.size() > kMaxKeyBytes) {
        throw CloudError::invalid("A hash key must be a string of 1 to 2048 bytes");
    }
    return attribute.value;
}

// Without a range key in the schema the rank stays 0, so each hash holds a single row there.
RowKey KeyOf(const TableSchema& schema, const Row& row) {
    const std::string& hash = HashOf(KeyAttribute(row, schema.hashKey));
    if (schema.rangeKey.empty()) return {hash};
    const auto range = KeyAttribute(row, schema.rangeKey).integer();
    if (!range) throw CloudError::invalid("The key " + schema.rangeKey + " must be a whole number");
    return {hash, *range};
}

std::int64_t ExpiryOf(const TableSchema& schema, const Row& row) {
    const auto found = row.find(schema.expiry);
    if (schema.expiry.empty() || found == row.end()) return kNever;
    return found->second.integer().value_or(kNever);
}

std::string LastEvaluatedKey(const TableSchema& schema, const SqlStatement& row) {
    Row key{{schema.hashKey, Attribute::text(std::string(row.bytes(1)))}};
    if (!schema.rangeKey.empty()) key.emplace(schema.rangeKey, Attribute::number(row.number(2)));
    return R"(,"LastEvaluatedKey":)" + DumpWire(ToWire(key));
}

// Rows are stored in their wire form, so a page is spliced together without parsing any of them.
std::string ReadPage(const TableSchema& schema, SqlStatement rows, int limit) {
    std::string page = R"({"Items":[)";
    std::string continuation;
    int count = 0;
    while (continuation.empty() && rows.step()) {
        if (count++ > 0) page += ',';
        page += rows.bytes(0);
        // Checked after the row is added, so a page may pass 1048576 bytes by its last row. A
        // limit of 0 never equals count, which is at least 1 here, and leaves only the size bound.
        // The key must be taken while the statement still stands on this row.
        if (count == limit || page.size() >= kMaxPageBytes) continuation = LastEvaluatedKey(schema, rows);
    }
    page += fmt::format(R"(],"Count":{0},"ScannedCount":{0}{1}}})", count, continuation);
    return page;
}

}  // namespace

const TableSchema& CloudStore::schemaOf(const std::string& table) const {
    const auto found = schemas_.find(table);
    if (found == schemas_.end()) throw CloudError("ResourceNotFoundException", "Requested resource not found");
    return found->second;
}

void CloudStore::putRow(const std::string& table, const Row& row, std::string_view owner) {
    const TableSchema& schema = schemaOf(table);
    const RowKey key = KeyOf(schema, row);
    const std::string item = DumpWire(ToWire(row));
    if (item.size() > kMaxRowBytes) throw CloudError::invalid("Item size has exceeded the maximum allowed size");

    // The quota checks need the new size, so they run after the write and inside the savepoint;
    // when one throws, keep() is not reached. The total is read first because isOverAllStorage is
    // given the figure from before the write.
    SqlSavepoint write(database_);
    const std::int64_t before = storedBytesInAll();
    database_.execute(
        "INSERT INTO items VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET expires = excluded.expires, item = excluded.item, owner = excluded.owner",
        table, key.hash, key.range, ExpiryOf(schema, row), item, owner);
    if (isOverQuota(owner)) {
        throw CloudError("ItemCollectionSizeLimitExceededException", "The owner's storage is full");
    }
    if (isOverAllStorage(owner, before)) {
        throw CloudError("LimitExceededException", "The server's storage is full");
    }
    write.keep();
}

// Deletes the earliest expiries first and counts the rows that RETURNING yields. A row whose
// expiry equals now stays, which matches the expires >= now test in query and scan.
int CloudStore::removeExpired(std::int64_t now, int most) {
    auto removed = database_.select(
        "DELETE FROM items WHERE (tbl, hash, rank) IN "
        "(SELECT tbl, hash, rank FROM items WHERE expires < ? ORDER BY expires LIMIT ?) RETURNING 1",
        now, std::int64_t{most});
    int count = 0;
    while (removed.step()) ++count;
    return count;
}

// Goes by the key alone: unlike query and scan, it also finds a row past its expiry that has not
// been deleted yet.
std::optional<Row> CloudStore::findRow(const std::string& table, const Row& keys) {
    const RowKey key = KeyOf(schemaOf(table), keys);
    auto row =
        database_.select("SELECT item FROM items WHERE tbl = ? AND hash = ? AND rank = ?", table, key.hash, key.range);
    if (!row.step()) return std::nullopt;
    return RowFromWire(ParseWireObject(row.bytes(0)));
}

void CloudStore::deleteRow(const std::string& table, const Row& keys) {
    const RowKey key = KeyOf(schemaOf(table), keys);
    database_.execute("DELETE FROM items WHERE tbl = ? AND hash = ? AND rank = ?", table, key.hash, key.range);
}

std::string CloudStore::query(const QueryRows& request, const std::optional<Row>& after, std::int64_t now) {
    // In SQLite the unary plus keeps the expires term from using an index, so the lookup can
    // follow the key and its rank order.
    constexpr const char* kDown =
        "SELECT item, hash, rank FROM items WHERE tbl = ?1 AND hash = ?2 AND rank <= ?3 AND NOT (?4 AND rank = ?3) "
        "AND +expires >= ?5 ORDER BY rank DESC";
    constexpr const char* kUp =
        "SELECT item, hash, rank FROM items WHERE tbl = ?1 AND hash = ?2 AND rank >= ?3 AND NOT (?4 AND rank = ?3) "
        "AND +expires >= ?5 ORDER BY rank";
    using Range = std::numeric_limits<std::int64_t>;

    const TableSchema& schema = schemaOf(request.table);
    if (request.hashKey != schema.hashKey) {
        throw CloudError::invalid("Query condition missed key schema element: " + schema.hashKey);
    }
    // Both directions start at a rank and may skip it. With after at rank 7 going up, "at least 7
    // and not 7" gives 8 onwards. Without after, the start is the extreme integer and nothing is
    // skipped, so a row at that very rank is still returned.
    const std::int64_t firstPossible = request.descending ? Range::max() : Range::min();
    const std::int64_t start = after ? KeyOf(schema, *after).range : firstPossible;
    const std::int64_t skipStart = after ? 1 : 0;
    const char* sql = request.descending ? kDown : kUp;
    return ReadPage(schema, database_.select(sql, request.table, HashOf(request.hashValue), start, skipStart, now),
                    request.limit);
}

std::string CloudStore::scan(const std::string& table, int limit, const std::optional<Row>& after, std::int64_t now) {
    constexpr const char* kScan =
        "SELECT item, hash, rank FROM items WHERE tbl = ? AND (hash, rank) > (?, ?) AND +expires >= ? "
        "ORDER BY hash, rank";
    const TableSchema& schema = schemaOf(table);
    // A default key has an empty hash, which HashOf refuses on writing, so the rows from putRow
    // sort after it whatever their rank.
    const RowKey start = after ? KeyOf(schema, *after) : RowKey{};
    return ReadPage(schema, database_.select(kScan, table, start.hash, start.range, now), limit);
}

}  // namespace velmora
