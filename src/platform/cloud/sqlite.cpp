/*
 * Wraps SQLite so that handles have owners and failures are thrown as SqliteError. SqlDatabase
 * prepares a statement once and lends it to an SqlStatement, which binds values, steps through the
 * rows and resets it at the end for the next run. Because that statement is shared, two runs of
 * the same literal must not overlap. SqlSavepoint sends its commands through the same database
 * object.
 */
#include "platform/cloud/sqlite.h"

#include <algorithm>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// The error is read from the connection, so this must follow the failed call before another one
// replaces its message.
void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK) throw SqliteError(database);
}

// SQLite gives its journal files the mode of the database, so they are kept from other users too.
void KeepToOwner(const std::filesystem::path& file) {
    // Creating the file here gives a new database its narrow mode before SQLite writes to it. If
    // this fails, sqlite3_open is left to report the problem.
    const int created = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
    std::error_code absent;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::permissions(file.string() + suffix,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, absent);
    }
}

}  // namespace

SqliteError::SqliteError(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)),
      damaged_(sqlite3_errcode(database) == SQLITE_NOTADB || sqlite3_errcode(database) == SQLITE_CORRUPT) {}

// The deleter resets and does not finalize, because the statement belongs to the database's cache.
SqlStatement::SqlStatement(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

void SqlStatement::bind(int index, std::string_view bytes) {
    // A null pointer would bind NULL in place of an empty value.
    const char* data = bytes.empty() ? "" : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view may end after this call.
    // They are bound as a blob, which SQLite never finds equal to a TEXT value.
    Check(sqlite3_db_handle(statement_.get()),
          sqlite3_bind_blob64(statement_.get(), index, data, bytes.size(), SQLITE_TRANSIENT));
}

void SqlStatement::bind(int index, std::int64_t number) {
    Check(sqlite3_db_handle(statement_.get()), sqlite3_bind_int64(statement_.get(), index, number));
}

bool SqlStatement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

std::string_view SqlStatement::bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

std::int64_t SqlStatement::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

// The statements are declared after the connection and so destroyed before it. sqlite3_close needs
// that, as it refuses while statements remain.
SqlDatabase::SqlDatabase(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    KeepToOwner(file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // means that it is closed when the check throws.
    database_.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
}

void SqlDatabase::script(const char* sql) {
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

std::string SqlDatabase::readBlob(const char* table, const char* column, std::int64_t row, std::size_t offset,
                                  std::size_t most) {
    sqlite3_blob* opened = nullptr;
    const int result = sqlite3_blob_open(database_.get(), "main", table, column, row, 0, &opened);
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, sqlite3_blob_close);
    Check(database_.get(), result);
    const auto size = static_cast<std::size_t>(sqlite3_blob_bytes(blob.get()));
    // With 10 bytes stored, an offset of 8 and a `most` of 5 give 2 bytes.
    std::string bytes(offset < size ? std::min(most, size - offset) : 0, '\0');
    Check(database_.get(),
          sqlite3_blob_read(blob.get(), bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(offset)));
    return bytes;
}

sqlite3_stmt* SqlDatabase::prepared(const char* sql) {
    // If preparing throws, the slot stays empty and the next call tries again.
    auto& slot = statements_.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
    if (!slot) {
        sqlite3_stmt* statement = nullptr;
        Check(database_.get(), sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        slot.reset(statement);
    }
    return slot.get();
}

SqlSavepoint::SqlSavepoint(SqlDatabase& database) : database_(database) {
    // Nested savepoints share this name, and SQLite takes the latest one, so they must end in
    // reverse order.
    database_.execute("SAVEPOINT write");
}

SqlSavepoint::~SqlSavepoint() {
    if (kept_) return;
    try {
        // Rolling back undoes the writes but leaves the savepoint open, so it must be released
        // too.
        database_.execute("ROLLBACK TO write");
        database_.execute("RELEASE write");
    } catch (const SqliteError&) {
        // The disk failed under the write too, and the database has undone it already.
    }
}

void SqlSavepoint::keep() {
    // The flag is set only after the release worked; if that throws, the destructor still rolls
    // back.
    database_.execute("RELEASE write");
    kept_ = true;
}

}  // namespace velmora
