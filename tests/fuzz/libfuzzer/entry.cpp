// velmora-fuzz --target=NAME [libFuzzer's flags and folders]. libFuzzer leaves flags with two dashes alone.

#include <cstdint>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "fuzz/targets.h"

namespace {

using namespace velmora::fuzz;

// libFuzzer's entry points carry no context.
Feed chosenFeed;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span<char*> arguments(*argv, *argc);
    for (const Target& target : kTargets) {
        if (std::ranges::count(arguments, fmt::format("--target={}", target.name)) > 0) chosenFeed = target.make();
    }
    if (chosenFeed) return 0;
    fmt::print(stderr, "Choose a target:\n");
    for (const Target& target : kTargets) fmt::print(stderr, "  --target={}\n", target.name);
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenFeed({reinterpret_cast<const char*>(data), size});
    return 0;
}
