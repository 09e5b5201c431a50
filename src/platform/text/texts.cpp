/*
 * Merges the catalogue files into one map of Japanese and English texts when the service is made,
 * and picks the language at each look-up, so a change of language needs no reload.
 */
#include "platform/text/texts.h"

#include <nlohmann/json.hpp>

#include "platform/storage/data_files.h"

namespace velmora {

Texts::Texts() {
    for (const std::string& file : ListDataFiles("texts")) {
        const auto catalogue = nlohmann::json::parse(ReadDataFile(file));
        for (const auto& [key, text] : catalogue.items()) {
            // A key met again in a later file replaces the earlier entry. An object that lacks
            // either language throws here.
            entries_[key] = text.is_string() ? Entry{text, text} : Entry{text.at("ja"), text.at("en")};
        }
    }
}

const std::string& Texts::get(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) throw MissingResourceError("texts/" + std::string(key));
    return isJapanese() ? entry->second.japanese : entry->second.english;
}

std::string FormatText(std::string_view key, fmt::format_args arguments) {
    return fmt::vformat(app().service<Texts>().get(key), arguments);
}

}  // namespace velmora
