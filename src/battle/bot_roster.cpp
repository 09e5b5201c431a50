/*
 * Loads the bot roster from bots.json into the name lists and the tables by class.
 */
#include "battle/bot_roster.h"

#include <nlohmann/json.hpp>

#include "platform/storage/data_files.h"

namespace velmora {

Bots::Bots() {
    const nlohmann::json roster = nlohmann::json::parse(ReadDataFile("bots.json"));
    roster.at("maleNames").get_to(SomeMaleNames);
    roster.at("femaleNames").get_to(SomeFemaleNames);
    for (const auto& [letter, accounts] : roster.at("accounts").items()) {
        // An unknown letter gives npos, for which at() throws.
        const std::size_t row = kClassLetters.find(letter);
        for (const nlohmann::json& account : accounts) {
            // Both tables grow together, so a slot means the same account in each.
            UserNames.at(row).push_back(account.at("id"));
            Wears.at(row).push_back(account.at("wear"));
        }
    }
}

}  // namespace velmora
