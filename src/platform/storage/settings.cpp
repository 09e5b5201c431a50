/*
 * Turns a JSON file into a flat table of texts by dotted name and answers look-ups from it. The
 * shipped file fixes which names exist; an override file or a single `set` can only replace values
 * under those names. Numbers stay texts until `number` parses them, so a value set as text serves
 * as well as one from a file.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/data_files.h"
#include "platform/storage/files.h"

namespace velmora {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// `{"a": {"b": 1, "c": [2]}}` gives "a.b" = "1" and "a.c" = "[2]". An array is kept whole as JSON
// text, and an empty object leaves no entry.
void Flatten(const nlohmann::json& group, const std::string& prefix, Values& values) {
    for (const auto& [name, value] : group.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + '.', values);
        } else {
            values[prefix + name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

Values ReadValues(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw StartupError(fmt::format("cannot read the settings file {}", file.string()));
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, a failed parse gives a discarded value, which is no object either, so
    // this one test also catches malformed text.
    if (!document.is_object()) throw StartupError(fmt::format("the settings file {} is no JSON object", file.string()));
    Values values;
    Flatten(document, "", values);
    return values;
}

}  // namespace

Settings Settings::shipped() {
    Settings settings;
    settings.values_ = ReadValues(DataPath("settings.json"));
    return settings;
}

void Settings::overrideFrom(const std::filesystem::path& file) {
    for (auto& [name, value] : ReadValues(file)) set(name, std::move(value));
}

void Settings::set(std::string_view name, std::string value) {
    const auto entry = values_.find(name);
    if (entry == values_.end()) throw StartupError(fmt::format("there is no setting \"{}\"", name));
    entry->second = std::move(value);
}

const std::string& Settings::text(std::string_view name) const {
    const auto entry = values_.find(name);
    if (entry == values_.end()) throw StartupError(fmt::format("there is no setting \"{}\"", name));
    return entry->second;
}

double Settings::number(std::string_view name) const {
    // The text "2.5" gives 2.5; "abc" fails to parse, and "true" parses but is no number, so both
    // throw.
    const auto value = nlohmann::json::parse(text(name), nullptr, false);
    if (!value.is_number()) throw StartupError(fmt::format("the setting \"{}\" is not a number", name));
    return value.get<double>();
}

}  // namespace velmora
