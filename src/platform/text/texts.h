#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/scene/application.h"

namespace velmora {

/// Every text that a player reads, from `data/texts/`. An entry is `"key": {"ja": "...", "en": "..."}`, or one
/// string for both languages; `{}` and `{0}` stand for arguments.
class Texts : public Service {
public:
    Texts();

    /// Throws `MissingResourceError` for an unknown key.
    const std::string& get(std::string_view key) const;
    bool has(std::string_view key) const { return entries_.contains(key); }

    /// Asked at every look-up. The player state points it at the language setting.
    std::function<bool()> isJapanese = [] { return false; };

private:
    struct Entry {
        std::string japanese;
        std::string english;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

std::string FormatText(std::string_view key, fmt::format_args arguments);

/// The text of `key` in the player's language.
template <class... Arguments>
std::string tr(std::string_view key, const Arguments&... arguments) {
    return FormatText(key, fmt::make_format_args(arguments...));
}

}  // namespace velmora
