#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "park/park_generator.h"
#include "park/starter_block.h"
#include "platform/math/random.h"

namespace velmora {
namespace {

/// One row of the side table, before the block's height is applied.
struct SideRow {
    int sideKind, cornerKind;
    float middleDepth, middleOffset, outerDepth, outerOffset, heightFactor, widthDivisor;
};

constexpr SideRow kRows[] = {
    {5, 6, 1, 2, 1, 2, 1, 4},
    {5, 7, 1.5f, 3, 1.5f, 3, 1, 4},
    {5, 7, 2, 4, 2, 4, 1, 4},
    {8, 11, 1, 2.5f, 1.5f, 3.75f, 1, 4},
    {9, 12, 1, 2.5f, 1, 2.5f, 0.75f, 4},
    {10, 13, 1, 1.5f, 1, 1.5f, 0.6f, 4},
    {17, 18, 1, 4, 1, 4, 1, 8},
    {30, 31, 1, 2, 1, 2, 1, 4},
    {32, 33, 1, 4, 1, 4, 1, 8},
};

constexpr float kNear = 1e-3f;

bool Near(float a, float b) {
    return std::abs(a - b) < kNear;
}

/// From a block's centre outward, by the yaw of the side.
Vec3 Outward(float yaw) {
    yaw = std::fmod(yaw, 360.0f);
    if (Near(yaw, 180)) return {0, 0, 1};
    if (Near(yaw, 270)) return {1, 0, 0};
    if (Near(yaw, 0)) return {0, 0, -1};
    return {-1, 0, 0};
}

TEST(StarterPark, SidesAndCornersHaveTheKindsDepthsOffsetsAndHeightsOfTheirRows) {
    std::set<int> sideKinds, cornerKinds;
    for (const SideRow& row : kRows) {
        sideKinds.insert(row.sideKind);
        cornerKinds.insert(row.cornerKind);
    }
    const Vec3 centre{50, 0, -30};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const bool isMiddle = seed % 2 == 0;
        const float height = 1 + 0.5f * static_cast<float>(seed % 5);
        const std::vector<Jib> block = PlanStarterBlock(centre, height, isMiddle, random);
        ASSERT_EQ(block.front().idPrefab, 2);
        const Vec3 half = horizontal(block.front().sca) * 6.0f;
        std::map<int, float> sideLength;
        for (const Jib& jib : block) {
            const float yaw = jib.rot.y;
            if (sideKinds.contains(jib.idPrefab)) {
                const Vec3 out = Outward(yaw);
                const float offset = dot(jib.pos - centre, out) - std::abs(dot(half, out));
                const auto matches = [&](const SideRow& row) {
                    const float depth = isMiddle ? row.middleDepth : row.outerDepth;
                    const float shift = isMiddle ? row.middleOffset : row.outerOffset;
                    return row.sideKind == jib.idPrefab && Near(jib.sca.z, depth * height) &&
                           Near(offset, shift * height) && Near(jib.sca.y, row.heightFactor * height);
                };
                const auto* row = std::ranges::find_if(kRows, matches);
                ASSERT_NE(row, std::end(kRows)) << "side kind " << jib.idPrefab << " seed " << seed;
                sideLength[static_cast<int>(yaw)] += jib.sca.x * row->widthDivisor;
            } else if (cornerKinds.contains(jib.idPrefab) && jib.idPrefab >= 11) {
                const auto matches = [&](const SideRow& row) {
                    const float depth = (isMiddle ? row.middleDepth : row.outerDepth) * height;
                    return row.cornerKind == jib.idPrefab && Near(jib.sca.x, depth) && Near(jib.sca.z, depth) &&
                           Near(jib.sca.y, row.heightFactor * height);
                };
                EXPECT_NE(std::ranges::find_if(kRows, matches), std::end(kRows)) << "corner " << jib.idPrefab;
            } else if (cornerKinds.contains(jib.idPrefab)) {
                for (const float depth : {jib.sca.x, jib.sca.z}) {
                    EXPECT_TRUE(Near(depth, height) || Near(depth, 1.5f * height) || Near(depth, 2 * height)) << seed;
                }
                EXPECT_FLOAT_EQ(jib.sca.y, height);
            }
        }
        // Each side's pieces together run its whole length.
        for (const auto& [yaw, length] : sideLength) {
            const Vec3 along = Outward(static_cast<float>(yaw) + 90);
            EXPECT_NEAR(length, 2 * std::abs(dot(half, along)), 0.01f) << seed << " yaw " << yaw;
        }
        EXPECT_EQ(sideLength.size(), 4);
    }
}

TEST(StarterPark, HasFiveBlockHeightsAndTheSetPiecesInTheCorners) {
    const std::set<int> setPieces = {500, 503, 504, 505, 506, 507, 508, 509, 510};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const std::vector<Jib> park = PlanStarterPark(random);
        std::multiset<float> heights;
        std::map<std::pair<float, float>, int> corners;
        for (const Jib& jib : park) {
            if (jib.idPrefab == 2) heights.insert(jib.sca.y);
            if (std::abs(jib.pos.x) >= 55 && std::abs(jib.pos.z) >= 55) corners[{jib.pos.x, jib.pos.z}] = jib.idPrefab;
        }
        EXPECT_EQ(heights, (std::multiset<float>{1, 1.5f, 2, 2.5f, 3}));
        ASSERT_EQ(corners.size(), 4);
        EXPECT_TRUE(setPieces.contains(corners.at({55, -55})));
        EXPECT_TRUE(setPieces.contains(corners.at({-55, 55})));
        EXPECT_EQ(corners.at({55, 55}), 40);
        EXPECT_EQ(corners.at({-65, -65}), 511);
    }
}

}  // namespace
}  // namespace velmora
