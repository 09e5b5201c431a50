#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/cloud/row.h"

namespace velmora {

/// Stores a row, replacing the one with the same keys.
struct SaveRow {
    std::string table;
    Row row;
};

/// Asks for the first page of the rows that share a hash key, in order of their range key.
struct QueryRows {
    std::string table;
    std::string hashKey;
    Attribute hashValue;
    int limit = 0;  ///< 0 for as many as fit on a page.
    bool descending = true;
};

/// Asks for the first page of a whole table.
struct ScanRows {
    std::string table;
};

struct GetObject {
    std::string bucket;
    std::string key;
};

/// Uploads a private object.
struct PostObject {
    std::string bucket;
    std::string key;
    std::string bytes;
};

/// Calls a cloud function with an empty payload.
struct InvokeFunction {
    std::string name;
};

using CloudRequest = std::variant<SaveRow, QueryRows, ScanRows, GetObject, PostObject, InvokeFunction>;

struct CloudReply {
    std::string error;      ///< Empty on success.
    std::vector<Row> rows;  ///< Of a query or scan.
    std::string bytes;      ///< Of an object or a function's result.
    int status = 0;         ///< The HTTP status of a refusal; 0 when no answer came, or none over HTTP.

    bool failed() const { return !error.empty(); }

    static CloudReply failure(std::string error, int status = 0) { return {std::move(error), {}, {}, status}; }
    static CloudReply ofRows(std::vector<Row> rows) { return {{}, std::move(rows), {}}; }
    static CloudReply ofBytes(std::string bytes) { return {{}, {}, std::move(bytes)}; }
};

using CloudCallback = std::function<void(CloudReply)>;

/// Whatever answers the game's cloud requests: the store in the data folder, or a server.
class CloudBackend {
public:
    CloudBackend() = default;
    CloudBackend(const CloudBackend&) = delete;
    CloudBackend& operator=(const CloudBackend&) = delete;
    virtual ~CloudBackend() = default;

    /// `done` runs exactly once, inside this call or a later `poll`.
    virtual void send(CloudRequest request, CloudCallback done) = 0;
    /// Moves the requests on without waiting.
    virtual void poll() {}
    /// The game's user id is known: from now on it belongs to this player's identity, where a server keeps track.
    virtual void nameUser(const std::string& /*userId*/) {}
    /// Runs `done`, inside this call or a later `poll`, with what proves the user id to the room service: empty where
    /// there is nothing to prove it with.
    virtual void roomPass(std::function<void(std::string pass)> done) { done({}); }
};

}  // namespace velmora
