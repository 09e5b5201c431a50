#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

/// A failure of the database or of the disk under it.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(sqlite3* database);

    /// The file is not, or no longer, a sound database.
    bool damaged() const { return damaged_; }

private:
    bool damaged_;
};

/// One run of a prepared statement. What it returns is valid until the next step.
class SqlStatement {
public:
    explicit SqlStatement(sqlite3_stmt* statement);

    void bind(int index, std::string_view bytes);
    void bind(int index, std::int64_t number);

    /// False when there is no further row.
    bool step();
    std::string_view bytes(int column) const;
    std::int64_t number(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// An SQLite file. Values reach it as bound parameters only. Everything throws SqliteError.
class SqlDatabase {
public:
    explicit SqlDatabase(const std::filesystem::path& file);

    /// Runs several statements that take no values.
    void script(const char* sql);

    /// Starts a statement. `sql` must be a literal: it is prepared once, and found again by its address.
    template <class... Values>
    SqlStatement select(const char* sql, const Values&... values) {
        SqlStatement statement(prepared(sql));
        int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    template <class... Values>
    void execute(const char* sql, const Values&... values) {
        select(sql, values...).step();
    }

    /// Up to `most` bytes from `offset` on of a blob in a table's row, read without the rest of it.
    std::string readBlob(const char* table, const char* column, std::int64_t row, std::size_t offset, std::size_t most);

private:
    sqlite3_stmt* prepared(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

/// Undoes what was written while it lived, unless it was kept. It may begin inside a transaction, or another one.
class SqlSavepoint {
public:
    explicit SqlSavepoint(SqlDatabase& database);
    SqlSavepoint(const SqlSavepoint&) = delete;
    SqlSavepoint& operator=(const SqlSavepoint&) = delete;
    ~SqlSavepoint();

    void keep();

private:
    SqlDatabase& database_;
    bool kept_ = false;
};

}  // namespace velmora
