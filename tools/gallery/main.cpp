#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "gallery/studio.h"
#include "gallery/subjects.h"

int main(int argc, char** argv) {
    const auto subjects = velmora::Subjects();
    std::filesystem::path folder;
    std::vector<std::string> wanted;
    CLI::App commandLine(
        "Renders contact sheets of the game's models, and remakes the pictures that it ships of them.");
    commandLine.add_option("DIR", folder, "Each subject goes into DIR/WHAT/")->required();
    commandLine.add_option("WHAT", wanted, "The subjects; all of them when none is named")
        ->check(CLI::IsMember(subjects));
    try {
        commandLine.parse(argc, argv);
        for (const auto& [name, render] : subjects) {
            if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
            velmora::Studio studio(folder / name);
            render(studio);
        }
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-gallery: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
    return 0;
}
