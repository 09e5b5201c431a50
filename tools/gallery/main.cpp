/*
 * Reads an output folder and optional subject names from the command line, then renders the chosen
 * subjects in the order of the list, not that of the arguments. Unknown names are refused while
 * parsing.
 */
#include <CLI/CLI.hpp>

#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "platform/program/program.h"

int main(int argc, char** argv) {
    const auto subjects = velmora::Subjects();
    std::filesystem::path folder;
    std::vector<std::string> wanted;
    CLI::App commandLine(
        "Renders contact sheets of the game's models, and remakes the pictures that it ships of them.");
    commandLine.add_option("DIR", folder, "Each subject goes into DIR/WHAT/")->required();
    commandLine.add_option("WHAT", wanted, "The subjects; all of them when none is named")
        ->check(CLI::IsMember(subjects));
    return velmora::RunProgram(commandLine, argc, argv, [&] {
        for (const auto& [name, render] : subjects) {
            if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
            // A new studio per subject keeps floors and figures out of the next one's pictures.
            velmora::Studio studio(folder / name);
            render(studio);
        }
        return 0;
    });
}
