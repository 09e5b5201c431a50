/*
 * Plans starter blocks and whole starter parks from fixed seeds and checks where each piece lands,
 * how it is scaled and how it is turned. The expected values come from the kRows table, whose row
 * numbers serve as side indices in the corner and rail tests. Those two tests go through
 * PlanBlock, which plans a block, reads the side indices back from the finished pieces and sorts
 * the corner pieces to the four corners. The tests of single top objects call generateUwamono
 * directly, with a generator chosen for its first draw.
 */
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "park/park_generator.h"
#include "park/starter_block.h"
#include "platform/math/random.h"

namespace velmora {
namespace {

/// One row of the side table, before the block's height is applied.
struct SideRow {
    int sideKind, cornerKind;
    // Depths, offsets and the height factor are multiples of the block's height; a middle block
    // reads the middle pair, other blocks the outer pair. The width divisor turns a piece's x
    // scale into the length it covers: with a divisor of 4, a scale of 1.5 covers 6 units.
    float middleDepth, middleOffset, outerDepth, outerOffset, heightFactor, widthDivisor;
};

// The order matters, because a row's position is the side index that Corner, PlannedBlock and the
// reach table use. The first three rows share side kind 5 and differ in depth and offset, so the
// kind alone does not identify a row.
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

// An absolute tolerance, used for lengths, scales and degrees alike.
constexpr float kNear = 1e-3f;

bool Near(float a, float b) {
    return std::abs(a - b) < kNear;
}

/// From a block's centre outward, by the yaw of the side.
Vec3 Outward(float yaw) {
    // Folding lets callers pass a yaw plus a quarter turn: 270 + 90 = 360 becomes 0 and gives -z.
    // A yaw that matches none of the three tests below is taken for 90.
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
    // Parity picks middle or outer and the remainder by 5 picks the height, so 300 seeds run each
    // of the ten combinations 30 times. Seed 7, for example, is an outer block of height 2.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const bool isMiddle = seed % 2 == 0;
        const float height = 1 + 0.5f * static_cast<float>(seed % 5);
        const std::vector<Jib> block = PlanStarterBlock(centre, height, isMiddle, random);
        // The block's top has to come first, since the half extents below, and those in PlanBlock,
        // are read from the front element.
        ASSERT_EQ(block.front().idPrefab, 2);
        const Vec3 half = horizontal(block.front().sca) * 6.0f;
        std::map<int, float> sideLength;
        for (const Jib& jib : block) {
            const float yaw = jib.rot.y;
            if (sideKinds.contains(jib.idPrefab)) {
                const Vec3 out = Outward(yaw);
                // How far the piece's centre lies beyond the block's edge. With a block scale of 1
                // around x = 50, a piece of yaw 270 at x = 58 gives 8 - 6 = 2, the offset of row 0
                // at height 1.
                const float offset = dot(jib.pos - centre, out) - std::abs(dot(half, out));
                const auto matches = [&](const SideRow& row) {
                    const float depth = isMiddle ? row.middleDepth : row.outerDepth;
                    const float shift = isMiddle ? row.middleOffset : row.outerOffset;
                    // Kind, depth, offset and height must agree within a single row; matching them
                    // separately would accept a mix of two rows.
                    return row.sideKind == jib.idPrefab && Near(jib.sca.z, depth * height) &&
                           Near(offset, shift * height) && Near(jib.sca.y, row.heightFactor * height);
                };
                const auto* row = std::ranges::find_if(kRows, matches);
                // Fatal, because the row is dereferenced on the next line for its width divisor.
                ASSERT_NE(row, std::end(kRows)) << "side kind " << jib.idPrefab << " seed " << seed;
                sideLength[static_cast<int>(yaw)] += jib.sca.x * row->widthDivisor;
            } else if (cornerKinds.contains(jib.idPrefab) && jib.idPrefab >= 11) {
                // Corner kinds from 11 up are square, with the same depth in x and z, so one row
                // has to explain both.
                const auto matches = [&](const SideRow& row) {
                    const float depth = (isMiddle ? row.middleDepth : row.outerDepth) * height;
                    return row.cornerKind == jib.idPrefab && Near(jib.sca.x, depth) && Near(jib.sca.z, depth) &&
                           Near(jib.sca.y, row.heightFactor * height);
                };
                EXPECT_NE(std::ranges::find_if(kRows, matches), std::end(kRows)) << "corner " << jib.idPrefab;
            } else if (cornerKinds.contains(jib.idPrefab)) {
                // Kinds 6 and 7 join two sides that may differ in depth, so x and z are checked
                // apart. At height 2 each may be 2, 3 or 4.
                for (const float depth : {jib.sca.x, jib.sca.z}) {
                    EXPECT_TRUE(Near(depth, height) || Near(depth, 1.5f * height) || Near(depth, 2 * height)) << seed;
                }
                EXPECT_FLOAT_EQ(jib.sca.y, height);
            }
        }
        // Each side's pieces together run its whole length.
        for (const auto& [yaw, length] : sideLength) {
            // A quarter turn from the outward direction points along the side, so the half extent
            // on that axis, doubled, is the length to cover.
            const Vec3 along = Outward(static_cast<float>(yaw) + 90);
            EXPECT_NEAR(length, 2 * std::abs(dot(half, along)), 0.01f) << seed << " yaw " << yaw;
        }
        // A side gets an entry when its first piece is found, so a side without pieces would
        // escape the loop above and shows up here instead.
        EXPECT_EQ(sideLength.size(), 4);
    }
}

/// A top object on a spot at (10, 0, 20), with the generator's draw falling above a half or not.
Jib TopObject(SideStyle base, float yaw, float height, bool isDrawHigh) {
    // Tries seeds in turn until the first draw falls on the wanted side of a half, so the tests
    // need no knowledge of which seed gives which draw.
    for (std::uint64_t seed = 1;; ++seed) {
        Random random(seed);
        // The draw is taken from a copy, which leaves the generator itself unspent:
        // generateUwamono then makes the very draw that was tested.
        if ((Random(random).value() > 0.5f) == isDrawHigh)
            return generateUwamono({{10, 0, 20}, base, yaw}, height, random);
    }
}

TEST(StarterPark, EachTopObjectHasTheKindAndTiltOfWhatItStandsOn) {
    using enum SideStyle;
    struct Pick {
        int kind;
        float tilt;
    };
    // By the side index under the spot, the block's top last. The first pick is for a draw above a half.
    const struct {
        SideStyle base;
        // The yaw counts as a number and not just as a direction: LongStairs at 0 expects kind 26,
        // but at 360 kind 27, although both face the same way.
        float yaw;
        Pick high, low;
    } cases[] = {
        {SteepBank, 0, {20, -20.5f}, {25, -20.5f}},
        {Bank, 90, {21, -14}, {26, -14}},
        {GentleBank, 180, {21, -10.5f}, {26, -10.5f}},
        {Kicker, 270, {21, -14}, {21, 0}},
        {WideQuarter, 0, {36, -20.5f}, {36, 0}},
        {TallQuarter, 90, {36, -20.5f}, {36, -20.5f}},
        {LongRamp, 180, {21, -14}, {21, 0}},
        {Stairs, 270, {25, -20.5f}, {25, -20.5f}},
        {Stairs, 45, {26, -14}, {26, -14}},
        {Stairs, 360, {26, -14}, {26, -14}},
        {LongStairs, 0, {26, -10.5f}, {26, -10.5f}},
        {LongStairs, 135, {27, -8}, {27, -8}},
        {LongStairs, 360, {27, -8}, {27, -8}},
        {Top, 90, {28, 0}, {28, 0}},
    };
    for (const auto& c : cases) {
        for (const bool isDrawHigh : {true, false}) {
            const Jib jib = TopObject(c.base, c.yaw, 2, isDrawHigh);
            const Pick& pick = isDrawHigh ? c.high : c.low;
            const std::string where =
                fmt::format("on {} at {}, draw high {}", static_cast<int>(c.base), c.yaw, isDrawHigh);
            EXPECT_EQ(jib.idPrefab, pick.kind) << where;
            // The yaw has to come through unfolded, so a spot at 360 must not yield 0.
            EXPECT_EQ(jib.rot, Vec3(pick.tilt, c.yaw, 0)) << where;
        }
    }
}

TEST(StarterPark, ATopObjectSitsOnItsSpotByItsKindItsTiltAndTheBlockHeight) {
    using enum SideStyle;
    // On a spot at (10, 0, 20) that faces +x.
    const struct {
        SideStyle base;
        bool isDrawHigh;
        float height;
        // With +x as forward, any standing back shows in x alone. The flat bar on WideQuarter
        // stands at 8, which is 2 behind its spot, and the tilted one at 4, which is 6 behind.
        Vec3 pos, sca;
    } cases[] = {
        {Kicker, false, 2.5f, {10, 0, 20}, {1, 2.05f, 2.5f}},
        {Kicker, true, 2.5f, {10, -1.8f, 20}, {1, 2.05f, 2.5f}},
        {SteepBank, true, 1.5f, {10, -0.8f, 20}, {1, 1.35f, 1.5f}},
        {SteepBank, false, 2.5f, {10, 0.125f, 20}, {2, 2, 2}},
        {Bank, false, 1.5f, {10, -0.125f, 20}, {1.5f, 1.5f, 1.5f}},
        {Bank, false, 2, {10, -0.25f, 20}, {2, 2, 2}},
        {WideQuarter, false, 2.5f, {8, 2.42f, 20}, {2.5f, 2.5f, 2.5f}},
        {WideQuarter, true, 2.5f, {4, 2.2f, 20}, {2.5f, 2.5f, 2.5f}},
        {Top, false, 2.5f, {10, 0.75f, 20}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const Jib jib = TopObject(c.base, 90, c.height, c.isDrawHigh);
        const std::string where = fmt::format("kind {} at {} on a block of {}", jib.idPrefab, jib.rot.x, c.height);
        EXPECT_LT(distance(jib.pos, c.pos), kNear) << where;
        EXPECT_LT(distance(jib.sca, c.sca), kNear) << where;
    }
}

/// The rails, ledges and bars that stand on the blocks and what rings them.
const std::set<int> kTopKinds = {20, 21, 25, 26, 27, 28, 36};

bool IsOneOf(int index, std::initializer_list<int> indices) {
    return std::ranges::find(indices, index) != indices.end();
}

/// One corner of a block, and the pieces of the two sides that meet there.
struct Corner {
    float yaw;
    /// Its side of the block's centre along x and z.
    float sx, sz;
    /// The side indices of the last piece of the side of the corner's yaw and of the first piece of the next side.
    int jn, je;
    // The pieces of a corner kind that lie beyond both edges meeting here; empty where the plan
    // leaves the corner open.
    std::vector<Jib> objects;

    /// The side index whose corner kind stands there.
    int index() const { return IsOneOf(jn, {1, 2, 3, 6}) ? jn : je; }
};

struct PlannedBlock {
    Vec3 centre;
    float height;
    bool isMiddle;
    // Horizontal half extents, measured from the block's centre to its edges.
    Vec3 half;
    std::vector<Jib> objects;
    std::vector<Corner> corners;

    // The index must be a row of kRows, 0 to 8. Row 1 on an outer block of height 2 gives 1.5 * 2
    // = 3.
    float depth(int index) const { return (isMiddle ? kRows[index].middleDepth : kRows[index].outerDepth) * height; }
    float offset(int index) const { return (isMiddle ? kRows[index].middleOffset : kRows[index].outerOffset) * height; }
    /// Where a top object's spot lies, seen from above; a flat bar stands back from its own.
    Vec3 spotOf(const Jib& top) const {
        const Vec3 forward{sinDeg(top.rot.y), 0, cosDeg(top.rot.y)};
        // Undoes the setback of kind 36, so that its spot can be compared like that of the other
        // kinds. At yaw 90 a flat bar at x = 8 and a tilted one at x = 4 both lead back to x = 10.
        return horizontal(top.pos) + (top.idPrefab == 36 ? forward * (top.rot.x == 0 ? 2.0f : 6.0f) : Vec3{});
    }
};

// Derives height and position from the seed just as the first test does, so a seed means the same
// block in both. The height and isMiddle must be set before indexOf runs, because it compares
// depths through them.
PlannedBlock PlanBlock(std::uint64_t seed) {
    PlannedBlock block{
        .centre = {50, 0, -30}, .height = 1 + 0.5f * static_cast<float>(seed % 5), .isMiddle = seed % 2 == 0};
    Random random(seed);
    block.objects = PlanStarterBlock(block.centre, block.height, block.isMiddle, random);
    block.half = horizontal(block.objects.front().sca) * 6.0f;
    const auto indexOf = [&](const Jib& piece) {
        for (int index = 0; index < static_cast<int>(std::size(kRows)); ++index) {
            // Depth tells apart the rows that share kind 5. Top objects and corner pieces match no
            // row and get -1, which endOf uses to pass over them.
            if (kRows[index].sideKind == piece.idPrefab && Near(piece.sca.z, block.depth(index))) return index;
        }
        return -1;
    };
    // The piece of the side of that yaw that lies farthest along `toward`.
    const auto endOf = [&](float yaw, Vec3 toward) {
        const Jib* end = nullptr;
        for (const Jib& jib : block.objects) {
            const bool isPiece = indexOf(jib) >= 0 && Near(jib.rot.y, yaw);
            if (isPiece && (!end || dot(jib.pos, toward) > dot(end->pos, toward))) end = &jib;
        }
        // Relies on the side having at least one piece, which the first test checks by counting
        // four sides.
        return indexOf(*end);
    };
    // The corner of yaw 180 lies at (+x, +z), 270 at (+x, -z), 0 at (-x, -z) and 90 at (-x, +z); the side of yaw 180
    // is the +z edge, 270 the +x edge, 0 the -z edge and 90 the -x edge.
    for (const auto& [yaw, sx, sz] :
         {std::tuple{180.0f, 1.0f, 1.0f}, {270.0f, 1.0f, -1.0f}, {0.0f, -1.0f, -1.0f}, {90.0f, -1.0f, 1.0f}}) {
        const int onZEdge = endOf(sz > 0 ? 180 : 0, {sx, 0, 0});
        const int onXEdge = endOf(sx > 0 ? 270 : 90, {0, 0, sz});
        // At 180 and 0 the side of the corner's own yaw is a z edge, at 270 and 90 an x edge.
        // Corner 270 therefore takes jn from the +x edge and je from the -z edge.
        const bool isZFirst = yaw == 180 || yaw == 0;
        Corner corner{yaw, sx, sz, isZFirst ? onZEdge : onXEdge, isZFirst ? onXEdge : onZEdge, {}};
        for (const Jib& jib : block.objects) {
            const Vec3 out = jib.pos - block.centre;
            const bool isCorner = std::ranges::find(kRows, jib.idPrefab, &SideRow::cornerKind) != std::end(kRows);
            // A corner piece is offset past the block on both axes, while a side piece passes one
            // edge. With half extents of 6, corner 180 collects what lies beyond x = 56 and z =
            // -24.
            if (isCorner && out.x * sx > block.half.x && out.z * sz > block.half.z) corner.objects.push_back(jib);
        }
        block.corners.push_back(corner);
    }
    return block;
}

TEST(StarterPark, EachCornerTakesTheKindOfTheSideThatLeadsIntoIt) {
    int smallCorners = 0, largeCorners = 0, none = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const PlannedBlock block = PlanBlock(seed);
        const float h = block.height;
        for (const Corner& c : block.corners) {
            const std::string where = fmt::format("seed {}, corner {} between {} and {}", seed, c.yaw, c.jn, c.je);
            // Indices 0 to 2 next to 3 to 5, in either order, leave the corner open.
            const bool isBankAgainstCurve = (IsOneOf(c.jn, {0, 1, 2}) && IsOneOf(c.je, {3, 4, 5})) ||
                                            (IsOneOf(c.je, {0, 1, 2}) && IsOneOf(c.jn, {3, 4, 5}));
            const int k = c.index();
            // Index 8 leaves the corner open only when the other side decides it: jn 8 with je 0
            // gives k = 0 and nothing stands there, but jn 0 with je 8 gives k = 8 and a corner is
            // expected.
            if (isBankAgainstCurve || ((c.jn == 8 || c.je == 8) && k <= 2)) {
                EXPECT_TRUE(c.objects.empty()) << where;
                ++none;
                continue;
            }
            ASSERT_EQ(c.objects.size(), 1) << where;
            const Jib& corner = c.objects.front();
            EXPECT_EQ(corner.idPrefab, kRows[k].cornerKind) << where;
            Vec3 pos, sca, rot;
            if (k <= 2) {
                // Next to a side of index 6, a small corner is reckoned with row 0: the depth
                // factor is 1 in both, but the offset factor is 2 instead of 4.
                const int a = c.je == 6 ? 0 : c.je;
                const int b = c.jn == 6 ? 0 : c.jn;
                const bool isZFirst = c.yaw == 180 || c.yaw == 0;
                // Each axis takes the offset of the side on that edge. The scale below needs no
                // such swap, because it is in the corner's own axes and the yaw turns it into
                // place.
                const float reachX = block.half.x + block.offset(isZFirst ? a : b);
                const float reachZ = block.half.z + block.offset(isZFirst ? b : a);
                pos = block.centre + Vec3{c.sx * reachX, 0, c.sz * reachZ};
                sca = {block.depth(a), h, block.depth(b)};
                rot = {0, c.yaw, 0};
                ++smallCorners;
            } else {
                // A large corner takes its reach, depth and height from row k alone, whatever the
                // other side is.
                pos = block.centre +
                      Vec3{c.sx * (block.half.x + block.offset(k)), 0, c.sz * (block.half.z + block.offset(k))};
                sca = {block.depth(k), h * kRows[k].heightFactor, block.depth(k)};
                rot = {0, c.yaw + 90, 0};
                ++largeCorners;
            }
            EXPECT_LT(distance(corner.pos, pos), kNear) << where;
            EXPECT_LT(distance(corner.sca, sca), kNear) << where;
            // Compares directions, not numbers: an expected 270 + 90 = 360 agrees with a corner
            // turned 0, since 0 - 360 + 720 leaves no remainder.
            EXPECT_TRUE(Near(std::fmod(corner.rot.y - rot.y + 720, 360), 0)) << where << " turned " << corner.rot.y;
        }
    }
    // These counts make sure that the seeds really reached all three branches.
    EXPECT_GT(smallCorners, 100);
    EXPECT_GT(largeCorners, 100);
    EXPECT_GT(none, 50);
}

TEST(StarterPark, ARailAtALargeCornerRunsAlongTheEdgeThatTheTableGivesIt) {
    // By the corner's yaw: the x-spot's sign and yaw, then the z-spot's.
    const struct {
        float yaw;
        // The signs point from the corner back towards the block: corner 270 lies at +x and -z, so
        // its x sign is -1 and its z sign 1.
        float xSign, xYaw, zSign, zYaw;
    } table[] = {{0, 1, 0, 1, 90}, {90, 1, 180, -1, 90}, {180, -1, 180, -1, 270}, {270, -1, 360, 1, 270}};
    // Its reach along the edge, by the corner's side index.
    const std::map<int, float> reach = {{3, 2.5f}, {4, 2.5f}, {5, 2.5f}, {6, 4}, {7, 2}, {8, 4}};
    std::set<std::pair<float, bool>> seen;
    int diagonals = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const PlannedBlock block = PlanBlock(seed);
        for (const Corner& c : block.corners) {
            if (c.objects.size() != 1) continue;
            const int k = c.index();
            if (k <= 2) continue;
            const Jib& corner = c.objects.front();
            const auto topAt = [&](Vec3 spot) -> const Jib* {
                for (const Jib& jib : block.objects) {
                    // Spots are compared on the ground plane, since a top object's own height
                    // depends on its kind and tilt.
                    if (kTopKinds.contains(jib.idPrefab) && distance(block.spotOf(jib), spot) < kNear) return &jib;
                }
                return nullptr;
            };
            const std::string where = fmt::format("seed {}, corner {} between {} and {}", seed, c.yaw, c.jn, c.je);
            // Where two sides of index 7 or two of index 8 meet, a top object stands on the corner
            // itself, turned halfway between the two sides.
            if (k >= 7 && c.jn == c.je) {
                const Jib* diagonal = topAt(horizontal(corner.pos));
                ASSERT_TRUE(diagonal) << where;
                EXPECT_FLOAT_EQ(diagonal->rot.y, c.yaw + 45) << where;
                ++diagonals;
            }
            // Index 7 next to anything but 0 or 7 is exempt from the edge check.
            const bool isCutOff =
                k == 7 && ((c.jn == 7 && !IsOneOf(c.je, {0, 7})) || (c.je == 7 && !IsOneOf(c.jn, {0, 7})));
            if (c.jn == c.je || isCutOff) continue;
            const auto& row = *std::ranges::find(table, c.yaw, &std::remove_cvref_t<decltype(table[0])>::yaw);
            // True when the deciding index belongs to the side on the x edge, which is je at yaw 0
            // and 180 and jn at 90 and 270.
            const bool isX = (c.yaw == 0 || c.yaw == 180) ? k == c.je : k == c.jn;
            // For index 3 on an outer block of height 2 the depth is 3, so the spot lies 2.5 *
            // 2.98 = 7.45 from the corner's centre.
            const float d = reach.at(k) * (block.depth(k) - 0.02f);
            const Vec3 spot = horizontal(corner.pos) + (isX ? Vec3{row.xSign * d, 0, 0} : Vec3{0, 0, row.zSign * d});
            const Jib* top = topAt(spot);
            ASSERT_TRUE(top) << where << (isX ? " x-spot" : " z-spot");
            EXPECT_FLOAT_EQ(top->rot.y, isX ? row.xYaw : row.zYaw) << where << (isX ? " x-spot" : " z-spot");
            seen.insert({c.yaw, isX});
        }
    }
    EXPECT_EQ(seen.size(), 8) << "every row of the table, both spots";
    EXPECT_GT(diagonals, 0);
}

TEST(StarterPark, HasFiveBlockHeightsAndTheSetPiecesInTheCorners) {
    const std::set<int> setPieces = {500, 503, 504, 505, 506, 507, 508, 509, 510};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const std::vector<Jib> park = PlanStarterPark(random);
        // A multiset, so a height that came twice would fail; exact comparison works because
        // halves have exact float values.
        std::multiset<float> heights;
        std::map<std::pair<float, float>, int> corners;
        for (const Jib& jib : park) {
            if (jib.idPrefab == 2) heights.insert(jib.sca.y);
            // Keyed by position, so the count below is of distinct places at least 55 out on both
            // axes.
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
