/*
 * Plans a random starter park and places it through the editor. The plan is plain records: five
 * blocks, spaced according to their shuffled heights, then the corner pieces. `Generate` shows
 * each record with `AppearJib` and then poses the object that this leaves selected.
 */
#include "park/park_generator.h"

#include <array>

#include "park/park_editor.h"
#include "park/starter_block.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

constexpr int kSetPieceKinds[] = {500, 503, 504, 505, 506, 507, 508, 509, 510};
constexpr int kBankTab = 1;

/// Where each block lies from the middle one.
constexpr Vec3 kBlockDirections[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};

std::array<float, 5> ShuffledHeights(Random& random) {
    std::array heights = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
    // Swaps each place, from the last down, with one drawn from the places up to it, so every
    // height is used exactly once.
    for (int last = static_cast<int>(heights.size()) - 1; last > 0; --last) {
        std::swap(heights[random.integer(0, last)], heights[last]);
    }
    return heights;
}

/// The room that a block of that height takes, from its centre.
float ReachOf(float height) {
    return 5 * height + 22;
}

/// The set pieces in the park's four corners.
void generateNnJibs(std::vector<Jib>& park, Random& random) {
    const int first = random.pick(kSetPieceKinds);
    int second = random.pick(kSetPieceKinds);
    if (second == first) second = random.pick(kSetPieceKinds);
    park.push_back({.idPrefab = first, .pos = {55, 0, -55}, .rot = {0, -135, 0}});
    park.push_back({.idPrefab = second, .pos = {-55, 0, 55}, .rot = {0, -135, 0}});
    park.push_back({.idPrefab = 40, .pos = {55, 0, 55}, .rot = {0, 135, 0}});
    park.push_back({.idPrefab = 511, .pos = {-65, 0, -65}, .rot = {0, 225, 0}});
}

}  // namespace

std::vector<Jib> PlanStarterPark(Random& random) {
    const std::array heights = ShuffledHeights(random);
    std::vector<Jib> park;
    for (std::size_t block = 0; block < heights.size(); ++block) {
        // The middle block's direction is zero, so it stays at the origin. With heights 1 and 3
        // the reaches are 27 and 37, which puts the outer block 64 from the middle.
        const Vec3 centre = kBlockDirections[block] * (ReachOf(heights[0]) + ReachOf(heights[block]));
        const std::vector<Jib> objects = PlanStarterBlock(centre, heights[block], block == 0, random);
        park.insert(park.end(), objects.begin(), objects.end());
    }
    generateNnJibs(park, random);
    return park;
}

void ParkGenerator::Generate() {
    for (const Jib& planned : PlanStarterPark(app().random())) {
        editor->AppearJib(planned.idPrefab, false);
        editor->SelectTransform->setPose(planned.pos, Quat::euler(planned.rot));
        editor->SelectTransform->setLocalScale(planned.sca);
    }
    // Clearing the selection must come first: with one, `ToChangeTex` would paint only that object
    // instead of the whole park.
    editor->SelectTransform = nullptr;
    editor->ToChangeTex(kBankTab, kPlywoodMaterial);
}

}  // namespace velmora
