/*
 * Feeds each file of a target's corpus folder to that target, followed by twenty mutants of the
 * file. The folder has the target's name, and a fault shows as an exception or a crash, which
 * fails the test.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/math/random.h"
#include "platform/storage/files.h"
#include "support/child_process.h"

namespace velmora::fuzz {
namespace {

constexpr int kMutantsOfEachInput = 20;

/// With one byte replaced by another of its own, and sometimes cut short.
std::string Mutant(std::string input, Random& random) {
    const auto anyPlace = [&] { return random.integer(0, static_cast<int>(input.size()) - 1); };
    const char byte = input[anyPlace()];
    input[anyPlace()] = byte;
    // The new length is a place within the text, so a cut takes off at least one byte and may
    // leave none.
    if (random.integer(0, 3) == 0) input.resize(anyPlace());
    return input;
}

using Corpus = testing::TestWithParam<Target>;

TEST_P(Corpus, NoInputBreaksTheTargetNorDoItsMutants) {
    const Feed feed = GetParam().make();
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/fuzz/corpus") / GetParam().name)) {
        SCOPED_TRACE(file.path().filename().string());
        const std::string input = ReadFile(file).value();
        feed(input);
        // Seeded afresh for each file, so a failing mutant comes back on the next run, whatever
        // order the folder is read in.
        Random random(1);
        for (int i = 0; i < kMutantsOfEachInput; ++i) feed(Mutant(input, random));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velmora::fuzz
