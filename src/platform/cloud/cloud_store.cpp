/*
 * Keeps rows, objects, owners and user claims in one SQLite file, where triggers maintain the byte
 * totals for each owner and for the whole store. Opening creates or extends the tables and takes
 * provisioned items in one transaction. An object is written first and measured afterwards, so a
 * refusal is thrown before its savepoint is kept. Readers that take an object in pieces are
 * tracked by row, and a write or deletion of that row marks them as changed.
 */
#include "platform/cloud/cloud_store.h"

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/storage/files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kLayout = R"(
    PRAGMA page_size = 16384;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -131072;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS items (tbl BLOB, hash BLOB, rank INTEGER, expires INTEGER, item BLOB,
                                      PRIMARY KEY (tbl, hash, rank)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS items_by_expiry ON items (expires);
    CREATE TABLE IF NOT EXISTS objects (role BLOB, key BLOB, owner BLOB, bytes BLOB, PRIMARY KEY (role, key));
    CREATE TABLE IF NOT EXISTS owners (owner BLOB PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS users (user BLOB PRIMARY KEY, owner BLOB) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS users_by_owner ON users (owner);
    CREATE TABLE IF NOT EXISTS provisioned (place BLOB, name BLOB, PRIMARY KEY (place, name)) WITHOUT ROWID;
)";

// What each owner holds, kept up to date by the database itself, whatever writes or removes a row or an object.
// Rows from before it have no owner, and count for nobody.
constexpr const char* kStoredBytes = R"(
    ALTER TABLE items ADD COLUMN owner BLOB;
    CREATE TABLE stored (owner BLOB PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;
    INSERT INTO stored SELECT owner, SUM(length(bytes)) FROM objects GROUP BY owner;
    CREATE TRIGGER items_added AFTER INSERT ON items WHEN new.owner IS NOT NULL BEGIN
        INSERT INTO stored VALUES (new.owner, length(new.item)) ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER items_removed AFTER DELETE ON items WHEN old.owner IS NOT NULL BEGIN
        UPDATE stored SET bytes = bytes - length(old.item) WHERE owner = old.owner;
    END;
    CREATE TRIGGER items_changed AFTER UPDATE ON items BEGIN
        UPDATE stored SET bytes = bytes - length(old.item) WHERE owner = old.owner;
        INSERT INTO stored SELECT new.owner, length(new.item) WHERE new.owner IS NOT NULL
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER objects_added AFTER INSERT ON objects BEGIN
        INSERT INTO stored VALUES (new.owner, length(new.bytes)) ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER objects_removed AFTER DELETE ON objects BEGIN
        UPDATE stored SET bytes = bytes - length(old.bytes) WHERE owner = old.owner;
    END;
    CREATE TRIGGER objects_changed AFTER UPDATE ON objects BEGIN
        UPDATE stored SET bytes = bytes - length(old.bytes) + length(new.bytes) WHERE owner = old.owner;
    END;
)";

// What all hold together, kept by the database from what each holds.
constexpr const char* kStoredInAll = R"(
    CREATE TABLE stored_in_all (bytes INTEGER NOT NULL);
    INSERT INTO stored_in_all SELECT coalesce(SUM(bytes), 0) FROM stored;
    CREATE TRIGGER stored_added AFTER INSERT ON stored BEGIN
        UPDATE stored_in_all SET bytes = bytes + new.bytes;
    END;
    CREATE TRIGGER stored_changed AFTER UPDATE ON stored BEGIN
        UPDATE stored_in_all SET bytes = bytes - old.bytes + new.bytes;
    END;
)";

/// The store's version once the user ids that were named in rows before ids were claimed have been bound.
constexpr std::int64_t kOldUsersBound = 1;

std::string ReadProvisioned(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

/// Nothing for a folder that does not exist.
fs::directory_iterator FilesIn(const fs::path& folder) {
    std::error_code absent;
    return {folder, absent};
}

// A JSON string becomes a text attribute, and any other value is converted as a number: {"name":
// "a", "level": 3} gives a text and a number.
Row RowFromPlainJson(const json& values) {
    Row row;
    for (const auto& [name, value] : values.items()) {
        row[name] = value.is_string() ? Attribute::text(value) : Attribute::number(value);
    }
    return row;
}

}  // namespace

std::unique_ptr<CloudStore> CloudStore::open(const fs::path& dataFolder, const fs::path& provision,
                                             const BucketNames& buckets) {
    const fs::path file = dataFolder / "cloud.sqlite";
    try {
        return std::make_unique<CloudStore>(file, provision, buckets);
    } catch (const SqliteError& error) {
        // By now unwinding has destroyed the failed store's database_, so this object no longer
        // uses the file that is to be moved. Only damage leads to a second try, and an error from
        // that one reaches the caller.
        if (!error.damaged() || !SetFileAside(file)) throw;
    }
    return std::make_unique<CloudStore>(file, provision, buckets);
}

CloudStore::CloudStore(const fs::path& file, const fs::path& provision, BucketNames buckets)
    : database_(file), buckets_(std::move(buckets)) {
    // Comes before provisionRows, which looks up each table's schema.
    readSchemas(provision / "tables.json");
    database_.script(kLayout);
    // True for a new store as well, since kLayout creates items without the owner column. The byte
    // totals must exist before provisioning, because putObject reads them, and stored must exist
    // before stored_in_all, which is summed from it.
    if (!database_.select("SELECT 1 FROM pragma_table_info('items') WHERE name = 'owner'").step()) {
        database_.script(kStoredBytes);
    }
    if (!database_.select("SELECT 1 FROM sqlite_schema WHERE name = 'stored_in_all'").step()) {
        database_.script(kStoredInAll);
    }
    provisionObjects(provision / "objects");
    provisionRows(provision / "rows");
    database_.script("COMMIT");
}

void CloudStore::readSchemas(const fs::path& file) {
    const json tables = json::parse(ReadProvisioned(file));
    for (const auto& [name, table] : tables.items()) {
        // A table without a hash key is an error, while a missing range key or expiry becomes an
        // empty name.
        schemas_[name] = {table.at("hashKey"), table.value("rangeKey", ""), table.value("expiry", "")};
    }
}

// Each item is taken once: a newer game brings its additions, and what an operator changed or deleted stays so.
bool CloudStore::claimForProvisioning(std::string_view place, std::string_view name) {
    // RETURNING yields a row only when the insert took place, so an item already noted gives
    // false. The note and the item are committed together by the constructor; otherwise a crash
    // between them could lose the item for good.
    return database_.select("INSERT OR IGNORE INTO provisioned VALUES (?, ?) RETURNING 1", place, name).step();
}

void CloudStore::provisionObjects(const fs::path& folder) {
    for (const auto& [role, bucket] : buckets_) {
        for (const fs::path& file : FilesIn(folder / role)) {
            const std::string key = file.filename();
            if (claimForProvisioning(role, key)) putObject(role, key, ReadProvisioned(file), kOperator);
        }
    }
}

void CloudStore::provisionRows(const fs::path& folder) {
    for (const fs::path& file : FilesIn(folder)) {
        const std::string table = file.stem();
        const TableSchema& schema = schemaOf(table);
        for (const json& values : json::parse(ReadProvisioned(file))) {
            // The key is compared as JSON text, such as ["u1",5], or ["u1",null] where the table
            // has no range key. Writing the same key differently, say 5.0 for 5, would make it a
            // new item and put its row again.
            const json key = {values.at(schema.hashKey), values.value(schema.rangeKey, json())};
            if (claimForProvisioning(table, key.dump())) putRow(table, RowFromPlainJson(values));
        }
    }
}

// Searches by bucket name, the reverse of how the map is keyed. If two roles share a name, the
// first role in the map's order is returned.
const std::string& CloudStore::roleOf(const std::string& bucket) const {
    for (const auto& [role, name] : buckets_) {
        if (name == bucket) return role;
    }
    throw CloudError("NoSuchBucket", "The specified bucket does not exist", CloudError::kNotFound);
}

void CloudStore::putObject(const std::string& role, const std::string& key, std::string_view bytes,
                           std::string_view owner) {
    SqlSavepoint write(database_);
    // Must be read before the insert, whose triggers change the total at once; isOverAllStorage
    // needs both figures to tell growth from replacement.
    const std::int64_t before = storedBytesInAll();
    // An update changes only the bytes, so the first owner stays. RETURNING gives the row for an
    // insert and an update alike, and noteWritten then stops whoever is still reading the old
    // bytes.
    auto written = database_.select(
        "INSERT INTO objects VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET bytes = excluded.bytes RETURNING rowid",
        role, key, owner, bytes);
    while (written.step()) noteWritten(written.number(0));
    // Only its owner or the operator replaces an object, and the operator's writes are never refused.
    if (isOverQuota(owner)) {
        throw CloudError("EntityTooLarge", "The owner's storage is full", CloudError::kBadRequest);
    }
    if (isOverAllStorage(owner, before)) {
        throw CloudError("ServiceUnavailable", "The server's storage is full", CloudError::kBusy);
    }
    write.keep();
}

// Checked when something is written, so lowering it removes nothing. An owner who holds 150 under
// a limit of 100 cannot replace an object even with a smaller one until the total comes down to
// 100.
void CloudStore::limitEachOwnerTo(std::int64_t bytes) {
    quota_ = bytes;
}

void CloudStore::limitAllTo(std::int64_t bytes, std::function<void(std::int64_t stored)> whenFull) {
    allQuota_ = bytes;
    whenFull_ = std::move(whenFull);
}

std::int64_t CloudStore::storedBytesInAll() {
    // The table has its one row from the start, as coalesce turns the sum over an empty store into
    // 0. The triggers only update that row and would count nothing without it.
    auto stored = database_.select("SELECT bytes FROM stored_in_all");
    return stored.step() ? stored.number(0) : 0;
}

// A write that leaves the store no fuller than it was goes through, so that a player can still replace a park.
bool CloudStore::isOverAllStorage(std::string_view owner, std::int64_t before) {
    if (owner == kOperator) return false;
    const std::int64_t after = storedBytesInAll();
    // With a limit of 1000 and 1200 already stored, a write that leaves 1150 passes and one that
    // leaves 1201 is refused. Reaching the limit exactly is allowed.
    if (after <= allQuota_ || after <= before) return false;
    if (whenFull_) whenFull_(before);
    return true;
}

std::int64_t CloudStore::storedBytesOf(std::string_view owner) {
    auto stored = database_.select("SELECT bytes FROM stored WHERE owner = ?", owner);
    return stored.step() ? stored.number(0) : 0;
}

bool CloudStore::isOverQuota(std::string_view owner) {
    // Runs after the write, so the total already includes it. With a limit of 100 and 90 held,
    // replacing 20 bytes by 30 gives 100 and passes, while 31 gives 101 and is refused.
    return owner != kOperator && storedBytesOf(owner) > quota_;
}

std::string CloudStore::getObject(const std::string& role, const std::string& key) {
    auto object = database_.select("SELECT bytes FROM objects WHERE role = ? AND key = ?", role, key);
    if (!object.step()) throw CloudError("NoSuchKey", "The specified key does not exist.", CloudError::kNotFound);
    // Copied because the memory SQLite hands out lasts only until the statement steps on or ends.
    return std::string(object.bytes(0));
}

std::shared_ptr<StoredObject> CloudStore::findObject(const std::string& role, const std::string& key) {
    auto found = database_.select("SELECT rowid, length(bytes) FROM objects WHERE role = ? AND key = ?", role, key);
    if (!found.step()) throw CloudError("NoSuchKey", "The specified key does not exist.", CloudError::kNotFound);
    // The constructor is private and open to CloudStore as a friend, which std::make_shared could
    // not use.
    std::shared_ptr<StoredObject> object(new StoredObject(found.number(0), static_cast<std::size_t>(found.number(1))));
    // The first call sweeps an empty map and sets the mark to 64. If a later sweep leaves 10 live
    // readers, the next one waits for 84 entries, so the cost of sweeping stays small against the
    // number of finds.
    if (beingRead_.size() >= nextSweep_) {
        std::erase_if(beingRead_, [](const auto& reading) { return reading.second.expired(); });
        nextSweep_ = 2 * beingRead_.size() + 64;
    }
    beingRead_.emplace(object->row_, object);
    return object;
}

std::string CloudStore::readObject(const StoredObject& object, std::size_t offset, std::size_t most) {
    // The row number alone does not identify an object for long, so this check has to come before
    // each read.
    if (object.changed_)
        throw CloudError("InternalError", "The object changed while it was read", CloudError::kInternal);
    return database_.readBlob("objects", "bytes", object.row_, offset, most);
}

// A row that goes may be taken by another object, so its readers stop at once.
void CloudStore::noteWritten(std::int64_t objectRow) {
    const auto [first, last] = beingRead_.equal_range(objectRow);
    for (auto reading = first; reading != last; ++reading) {
        // The map holds weak pointers, so a reader that has gone gives null and is passed over.
        // Marked entries can be dropped, since one notice is enough and a new find registers
        // itself again.
        if (const auto object = reading->second.lock()) object->changed_ = true;
    }
    beingRead_.erase(first, last);
}

std::optional<std::string> CloudStore::ownerOf(const std::string& role, const std::string& key) {
    // Asked first, because the note in provisioned outlives the object. Without it, a provisioned
    // key that was deleted would look free to be taken by anybody.
    if (database_.select("SELECT 1 FROM provisioned WHERE place = ? AND name = ?", role, key).step()) {
        return std::string(kOperator);
    }
    auto object = database_.select("SELECT owner FROM objects WHERE role = ? AND key = ?", role, key);
    if (!object.step()) return std::nullopt;
    return std::string(object.bytes(0));
}

void CloudStore::deleteObject(const std::string& role, const std::string& key) {
    // The statement runs only as it is stepped, so the loop performs the deletion as well as
    // telling the readers. A key that does not exist gives no row and no error.
    auto removed = database_.select("DELETE FROM objects WHERE role = ? AND key = ? RETURNING rowid", role, key);
    while (removed.step()) noteWritten(removed.number(0));
}

std::vector<ListedObject> CloudStore::listObjects(const std::string& role, const std::string& prefix,
                                                  const std::string& from, int most) {
    // The search starts at the later of the two keys: prefix "a/" with from "a/5" starts at "a/5",
    // and with an empty from at "a/". std::max compares unsigned bytes, the same order that the
    // query sorts by. The key `from` itself is included.
    auto objects = database_.select(
        "SELECT key, length(bytes), owner FROM objects WHERE role = ?1 AND key >= ?2 "
        "AND substr(key, 1, length(?3)) = ?3 ORDER BY key LIMIT ?4",
        role, std::max(from, prefix), prefix, std::int64_t{most});
    std::vector<ListedObject> found;
    while (objects.step()) {
        found.push_back({std::string(objects.bytes(0)), objects.number(1), std::string(objects.bytes(2))});
    }
    return found;
}

void CloudStore::addOwner(std::string_view owner) {
    // A plain insert, so adding an owner twice breaks the primary key instead of passing silently
    // as in claimUser.
    database_.execute("INSERT INTO owners VALUES (?)", owner);
}

bool CloudStore::hasOwner(std::string_view owner) {
    return database_.select("SELECT 1 FROM owners WHERE owner = ?", owner).step();
}

std::optional<std::string> CloudStore::claimOf(std::string_view user) {
    auto claim = database_.select("SELECT owner FROM users WHERE user = ?", user);
    if (!claim.step()) return std::nullopt;
    return std::string(claim.bytes(0));
}

std::int64_t CloudStore::countUsersOf(std::string_view owner) {
    auto count = database_.select("SELECT count(*) FROM users WHERE owner = ?", owner);
    // A count without GROUP BY yields exactly one row, even for an owner with no users, so the
    // result of step needs no check.
    count.step();
    return count.number(0);
}

std::vector<UserWriter> CloudStore::writersNamedIn(const std::string& table, const std::string& field) {
    // For the field "userId" the path is $.userId.S, so a dot in the name would be read as a
    // further level. The item is cast to text for json_extract and the id back to a blob, because
    // SQLite never finds a text equal to a blob. Rows without the field give NULL and drop out. If
    // A wrote three rows naming u1 and B one, the result has two entries, with counts 3 and 1.
    auto writers = database_.select(
        "SELECT named.user, named.owner, count(*) FROM "
        "(SELECT CAST(json_extract(CAST(item AS TEXT), CAST(?2 AS TEXT)) AS BLOB) AS user, owner FROM items "
        "WHERE tbl = ?1) AS named "
        "WHERE named.user IS NOT NULL AND NOT EXISTS (SELECT 1 FROM users WHERE users.user = named.user) "
        "GROUP BY named.user, named.owner",
        table, "$." + field + ".S");
    std::vector<UserWriter> found;
    while (writers.step()) {
        const std::string_view owner = writers.bytes(1);
        found.push_back({std::string(writers.bytes(0)), std::string(owner), writers.number(2)});
    }
    return found;
}

void CloudStore::writeTogether(const std::function<void()>& writes) {
    // Savepoints nest, so putObject may be called inside: what it kept is still undone if a later
    // write throws and keep is not reached.
    SqlSavepoint write(database_);
    writes();
    write.keep();
}

bool CloudStore::hasBoundOldUsers() {
    // SQLite keeps this number in the file's header and starts it at 0, so a store counts as
    // unbound until markOldUsersBound has run.
    auto version = database_.select("SELECT user_version FROM pragma_user_version");
    return version.step() && version.number(0) >= kOldUsersBound;
}

void CloudStore::markOldUsersBound() {
    database_.script("PRAGMA user_version = 1");
}

std::string CloudStore::claimUser(std::string_view user, std::string_view owner) {
    // An existing claim makes the insert do nothing, and reading back tells who holds the id. If A
    // holds u1, a claim by B returns A, so the caller must compare the result with its own owner.
    // Either way a row exists afterwards, which is why value() can be used.
    database_.execute("INSERT OR IGNORE INTO users VALUES (?, ?)", user, owner);
    return claimOf(user).value();
}

}  // namespace velmora
