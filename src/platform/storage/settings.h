#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// Something in the player's set-up keeps a program from starting. The text is one line, fit to show.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings of the build, by dotted name: "store.salt". Asking for one that does not exist throws.
class Settings {
public:
    /// Those of `data/settings.json`.
    static Settings shipped();

    /// Takes the values of a JSON file. Throws `StartupError` for a broken file or a name that is no setting.
    void overrideFrom(const std::filesystem::path& file);
    void set(std::string_view name, std::string value);

    const std::string& text(std::string_view name) const;
    double number(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace velmora
