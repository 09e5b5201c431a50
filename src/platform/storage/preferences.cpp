/*
 * Keeps texts and integers in memory and stores them as one JSON object. Changes only set a flag;
 * commit() writes the file at the end of a frame with a requested flush, on a pause and on
 * destruction. A file that is not a JSON object is moved aside on loading, and one with unusable
 * entries is copied aside before it is first overwritten.
 */
#include "platform/storage/preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace velmora {
namespace {

using nlohmann::json;

bool IsInt(const json& value) {
    // An integer beyond the range of int changes when narrowed, so the two sides differ:
    // 3000000000 would become -1294967296. 3.0 is refused because it is stored as a floating-point
    // number.
    return value.is_number_integer() && value.get<double>() == value.get<int>();
}

}  // namespace

Preferences::Preferences() : lock_(app().dataDir()), file_(app().dataDir() / "prefs.json") {
    // Runs with the folder lock already held, so a second instance is turned away before it reads
    // anything.
    if (std::filesystem::exists(file_)) load();
}

Preferences::~Preferences() {
    commit();
}

void Preferences::load() {
    // With exceptions off, broken JSON gives a discarded value. That is no object either, so one
    // test covers it and a file that holds, say, a list.
    const json stored = json::parse(ReadFile(file_).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        const auto aside = SetFileAside(file_);
        // Going on would let a later commit overwrite the file, so the start is given up.
        if (!aside) throw StartupError(fmt::format("cannot read {}, nor set it aside", file_.string()));
        LogWarning(fmt::format("The preferences cannot be read; they are kept as {}", aside->string()));
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            // Stored directly and not through set(), so that loading alone does not count as a
            // change.
            entries_.emplace(key, value.get<std::string>());
        } else if (IsInt(value)) {
            entries_.emplace(key, value.get<int>());
        } else {
            LogWarning(fmt::format("The preference \"{}\" is neither a text nor an integer", key));
            keepFileAside();
        }
    }
}

std::string Preferences::getString(std::string_view key) const {
    const auto entry = entries_.find(key);
    // An entry of the other type is treated like a missing one.
    const auto* text = entry == entries_.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto entry = entries_.find(key);
    const auto* number = entry == entries_.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

void Preferences::set(std::string_view key, Value value) {
    const auto entry = entries_.find(key);
    // Setting an equal value causes no write.
    if (entry != entries_.end() && entry->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::remove(std::string_view key) {
    // Uses |= so that removing an unknown key does not forget an earlier change.
    changed_ |= entries_.erase(std::string(key)) > 0;
}

void Preferences::removeAll() {
    entries_.clear();
    changed_ = true;
}

void Preferences::keepFileAside() {
    damaged_ = true;
    changed_ = true;
}

bool Preferences::takeWriteFailure() {
    // Reports a failure once: the first call after it gives true, the next gives false.
    return writeFailed_ && !std::exchange(failureTaken_, true);
}

void Preferences::endFrame() {
    if (flushRequested_) commit();
}

void Preferences::onPause(bool paused) {
    if (paused) commit();
}

void Preferences::commit() {
    flushRequested_ = false;
    if (!changed_) return;
    // After a failed write changed_ stays true, so the next commit tries again. The flush request
    // is already cleared, so this does not happen on every frame.
    changed_ = !write();
    if (!changed_) return;
    writeFailed_ = true;
    LogWarning(fmt::format("Cannot write {}", file_.string()));
}

bool Preferences::write() {
    std::error_code unknown;
    // The copy is made once, before the first overwrite. If it fails, nothing is written and the
    // original stays as it is.
    if (damaged_ && !copiedAside_ && std::filesystem::exists(file_, unknown)) {
        copiedAside_ = CopyFileAside(file_).has_value();
        if (!copiedAside_) return false;
    }
    json stored = json::object();
    for (const auto& [key, value] : entries_) {
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // Invalid UTF-8 is replaced, because dump() would otherwise throw, and commit() also runs in
    // the destructor, where an exception ends the program.
    return ReplaceFile(file_, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

}  // namespace velmora
