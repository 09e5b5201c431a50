/*
 * Runs a program inside one try block, so that failures of parsing and of the program itself both
 * end in an exit code.
 */
#include "platform/program/program.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace velmora {

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run) {
    try {
        commandLine.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        // CLI::Success is also a std::exception, so it has to be caught before the general
        // handler.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}

}  // namespace velmora
