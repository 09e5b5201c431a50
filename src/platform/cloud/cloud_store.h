#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/backend.h"
#include "platform/cloud/sqlite.h"

namespace velmora {

/// Bucket names by role. Objects are kept under the role, so renaming a bucket in the settings loses nothing.
using BucketNames = std::map<std::string, std::string>;

/// Who wrote rows that name a user id, and how many. The writer is empty for rows from before writers were kept.
struct UserWriter {
    std::string user;
    std::string owner;
    std::int64_t rows = 0;
};

/// An object as a listing shows it.
struct ListedObject {
    std::string key;
    std::int64_t size = 0;
    /// Who first stored it.
    std::string owner;
};

/// The keys of a table: a text, and perhaps a whole number that orders the rows of one text.
struct TableSchema {
    std::string hashKey;
    std::string rangeKey;  ///< Empty when the table has none.
    std::string expiry;    ///< The attribute that holds a row's last second; empty when rows stay.
};

/// An object found in the store, to be read a piece at a time as it was when it was found.
class StoredObject {
public:
    std::size_t size() const { return size_; }

private:
    friend class CloudStore;
    StoredObject(std::int64_t row, std::size_t size) : row_(row), size_(size) {}

    std::int64_t row_;
    std::size_t size_;
    bool changed_ = false;
};

/// Cloud tables and objects in one SQLite file: the store behind both the embedded cloud and velmora-server.
///
/// A write that has returned survives the end of the process. Refusals are thrown as CloudError, failures of the
/// disk as SqliteError. `now` is in seconds since 1970. Not for two threads at once.
class CloudStore {
public:
    /// Owns the provisioned objects.
    static constexpr std::string_view kOperator = "operator";

    /// Opens the store in a data folder and adds what it has not yet taken from the `provision` folder.
    /// A damaged file is set aside, and a new store begun.
    static std::unique_ptr<CloudStore> open(const std::filesystem::path& dataFolder,
                                            const std::filesystem::path& provision, const BucketNames& buckets);

    CloudStore(const std::filesystem::path& file, const std::filesystem::path& provision, BucketNames buckets);

    /// Expired rows stay until removeExpired takes them, but no query finds them.
    void putRow(const std::string& table, const Row& row, std::string_view owner = kOperator);
    /// Removes up to `most` rows whose time has passed, and says how many.
    int removeExpired(std::int64_t now, int most);
    /// The stored row that has the same keys as `keys`.
    std::optional<Row> findRow(const std::string& table, const Row& keys);
    void deleteRow(const std::string& table, const Row& keys);
    /// One page of rows, as the JSON of the provider's reply; `after` is the key on which the last page ended.
    std::string query(const QueryRows& request, const std::optional<Row>& after, std::int64_t now);
    std::string scan(const std::string& table, int limit, const std::optional<Row>& after, std::int64_t now);

    const std::string& roleOf(const std::string& bucket) const;
    const BucketNames& buckets() const { return buckets_; }
    /// An object keeps the owner that first stored it.
    void putObject(const std::string& role, const std::string& key, std::string_view bytes, std::string_view owner);
    std::string getObject(const std::string& role, const std::string& key);
    /// Finds an object without reading it.
    std::shared_ptr<StoredObject> findObject(const std::string& role, const std::string& key);
    /// Up to `most` of its bytes from `offset` on. Throws CloudError once it has been written or removed since it was
    /// found, so that no reader puts together pieces of two objects.
    std::string readObject(const StoredObject& object, std::size_t offset, std::size_t most);
    /// Empty when there is no such object. A provisioned object is the operator's even after it was deleted.
    std::optional<std::string> ownerOf(const std::string& role, const std::string& key);
    void deleteObject(const std::string& role, const std::string& key);
    /// Up to `most` of the role's objects whose keys begin with `prefix`, from the key `from` on, in the order of
    /// their keys' bytes.
    std::vector<ListedObject> listObjects(const std::string& role, const std::string& prefix, const std::string& from,
                                          int most);

    /// A write by anybody but the operator that would leave the writer holding more than this many bytes of rows and
    /// objects is refused, with the provider's error for it, and stores nothing. There is no limit at first.
    void limitEachOwnerTo(std::int64_t bytes);
    std::int64_t storedBytesOf(std::string_view owner);
    /// A write by anybody but the operator that would leave the whole store holding more than this many bytes of
    /// rows and objects, and more than it held, is refused with the provider's error for a service that cannot take
    /// it, and stores nothing; `whenFull` hears of each refusal, with what the store held. No limit at first.
    void limitAllTo(std::int64_t bytes, std::function<void(std::int64_t stored)> whenFull);
    std::int64_t storedBytesInAll();

    /// Remembers an object owner that the server has handed out.
    void addOwner(std::string_view owner);
    bool hasOwner(std::string_view owner);

    /// The owner that a user id belongs to.
    std::optional<std::string> claimOf(std::string_view user);
    /// How many user ids the owner holds.
    std::int64_t countUsersOf(std::string_view owner);
    /// The first owner to claim a user id keeps it; returns whoever holds it now.
    std::string claimUser(std::string_view user, std::string_view owner);
    /// The writers of the rows of a table whose text attribute `field` names a user id that nobody holds.
    std::vector<UserWriter> writersNamedIn(const std::string& table, const std::string& field);
    /// Runs the writes as one: all of them reach the disk, or none. A failure is thrown on.
    void writeTogether(const std::function<void()>& writes);
    /// Whether the user ids named in rows of a store from before claims were kept have been given to their writers.
    bool hasBoundOldUsers();
    void markOldUsersBound();

private:
    const TableSchema& schemaOf(const std::string& table) const;
    void readSchemas(const std::filesystem::path& file);
    void provisionObjects(const std::filesystem::path& folder);
    void provisionRows(const std::filesystem::path& folder);
    /// True the first time that it is asked about an item.
    bool claimForProvisioning(std::string_view place, std::string_view name);
    bool isOverQuota(std::string_view owner);
    bool isOverAllStorage(std::string_view owner, std::int64_t before);
    void noteWritten(std::int64_t objectRow);

    SqlDatabase database_;
    BucketNames buckets_;
    std::map<std::string, TableSchema> schemas_;
    std::int64_t quota_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t allQuota_ = std::numeric_limits<std::int64_t>::max();
    std::function<void(std::int64_t)> whenFull_;
    // The objects that are being read a piece at a time, by row; those whose readers are gone are swept out now and
    // then.
    std::multimap<std::int64_t, std::weak_ptr<StoredObject>> beingRead_;
    std::size_t nextSweep_ = 0;
};

}  // namespace velmora
