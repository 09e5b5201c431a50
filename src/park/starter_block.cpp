#include "park/starter_block.h"

#include <array>

#include "platform/math/random.h"

namespace velmora {
namespace {

using enum SideStyle;

constexpr int kBlockKind = 2;
constexpr float kBlockHalfWidth = 6;

/// Lengths are for a block of height 1.
struct SideShape {
    int sideKind;
    int cornerKind;
    float depthScale;
    /// From the block's edge to the object's centre.
    float offset;
    float heightScale;
    /// Of the unscaled object.
    float width;
    /// A piece at least this wide has something in its middle.
    float widthForSpot;
    /// How far from an unscaled corner's centre the rail along its edge stands.
    float cornerSpotReach;
};

constexpr SideShape kSideShapes[] = {
    {5, 6, 1, 2, 1, 4, 24, 0},             // SteepBank
    {5, 7, 1.5f, 3, 1, 4, 24, 0},          // Bank
    {5, 7, 2, 4, 1, 4, 24, 0},             // GentleBank
    {8, 11, 1, 2.5f, 1, 4, 24, 2.5f},      // Kicker
    {9, 12, 1, 2.5f, 0.75f, 4, 24, 2.5f},  // WideQuarter
    {10, 13, 1, 1.5f, 0.6f, 4, 24, 2.5f},  // TallQuarter
    {17, 18, 1, 4, 1, 8, 32, 4},           // LongRamp
    {30, 31, 1, 2, 1, 4, 12, 2},           // Stairs
    {32, 33, 1, 4, 1, 8, 12, 4},           // LongStairs
};
constexpr float kOuterKickerStretch = 1.5f;
constexpr SideStyle kWideStyles[] = {Bank, GentleBank, LongRamp};

/// The sides in the order in which they are built; each is followed by the corner of the same yaw.
struct Side {
    float yaw;
    Vec3 outward;
    /// From the side's last piece toward its first.
    Vec3 towardFirst;
};
constexpr Side kSides[] = {{180, {0, 0, 1}, {-1, 0, 0}},
                           {270, {1, 0, 0}, {0, 0, 1}},
                           {0, {0, 0, -1}, {1, 0, 0}},
                           {90, {-1, 0, 0}, {0, 0, -1}}};

bool IsBank(SideStyle style) {
    return style <= GentleBank;
}

bool IsCurved(SideStyle style) {
    return style >= Kicker && style <= TallQuarter;
}

/// Whether a rail stands on the seam between a corner and the side that is of another style.
bool HasSeamSpot(SideStyle corner, SideStyle before, SideStyle after) {
    const SideStyle other = before == corner ? after : before;
    return before != after && (corner != Stairs || other == SteepBank);
}

class BlockPlanner {
public:
    BlockPlanner(Vec3 centre, float height, bool isMiddle, Random& random)
        : centre_(centre), height_(height), isMiddle_(isMiddle), random_(random) {}

    std::vector<Jib> plan() {
        drawSize();
        const Vec3 scale{(sizeX_ + 1) / 2.0f, height_, (sizeZ_ + 1) / 2.0f};
        half_ = horizontal(scale) * kBlockHalfWidth;
        objects_.push_back({.idPrefab = kBlockKind, .pos = centre_, .sca = scale});

        const std::array counts = {drawCount(sizeX_), drawCount(sizeZ_), drawCount(sizeX_), drawCount(sizeZ_)};
        std::array<std::vector<SideStyle>, 4> styles;
        for (std::size_t i = 0; i < 4; ++i) styles[i] = generateSideJibs(kSides[i], counts[i]);
        for (std::size_t i = 0; i < 4; ++i) generateKadoJibs(i, styles[i].back(), styles[(i + 1) % 4].front());
        addTopSpot();
        for (const InfoUwamonoPosition& spot : spots_) objects_.push_back(generateUwamono(spot, height_, random_));
        return std::move(objects_);
    }

private:
    int draw(float multiplier) { return static_cast<int>(random_.value() * multiplier); }
    int drawCount(int size) { return draw(static_cast<float>(size + 1) / 2.001f) + 1; }

    /// Never large both ways.
    void drawSize() {
        sizeZ_ = draw(5.999f);
        sizeX_ = draw(5.999f);
        if (sizeZ_ > sizeX_) {
            if (sizeX_ >= 3) sizeX_ = draw(2.999f);
            if (sizeZ_ < 3) ++sizeZ_;
            sizeX_ = std::max(sizeX_, 1);
        } else {
            if (sizeZ_ <= 2) {
                ++sizeX_;
            } else {
                sizeZ_ = draw(2.999f);
            }
            sizeZ_ = std::max(sizeZ_, 1);
        }
    }

    /// With its scales and offset made those of this block.
    SideShape shapeOf(SideStyle style) const {
        SideShape shape = kSideShapes[static_cast<int>(style)];
        const float stretch = style == Kicker && !isMiddle_ ? kOuterKickerStretch : 1;
        shape.depthScale *= stretch * height_;
        shape.offset *= stretch * height_;
        shape.heightScale *= height_;
        return shape;
    }

    float halfExtent(Vec3 direction) const { return std::abs(dot(half_, direction)); }
    /// From the block's centre to that of a piece of that style on that side.
    Vec3 outTo(const Side& side, SideStyle style) const {
        return side.outward * (halfExtent(side.outward) + shapeOf(style).offset);
    }

    /// A side of few pieces has none that would leave it hard to get onto the block.
    SideStyle drawStyle(int count) {
        const auto style = static_cast<SideStyle>(draw(8.999f));
        const bool tooHard =
            (count <= 2 && style == TallQuarter) || (count == 1 && (style == WideQuarter || style >= Stairs));
        return tooHard ? kWideStyles[draw(2.999f)] : style;
    }

    std::vector<SideStyle> generateSideJibs(const Side& side, int count) {
        constexpr float kSeamClearance = 0.1f;
        const float width = 2 * halfExtent(side.towardFirst) / static_cast<float>(count);
        std::vector<SideStyle> styles;
        bool besideLongStairs = false;
        for (int i = 0; i < count; ++i) {
            const SideStyle style = styles.emplace_back(drawStyle(count));
            const SideShape shape = shapeOf(style);
            const Vec3 position = centre_ + outTo(side, style) + side.towardFirst * (width * ((count - 1) / 2.0f - i));
            objects_.push_back({.idPrefab = shape.sideKind,
                                .pos = position,
                                .rot = {0, side.yaw, 0},
                                .sca = {width / shape.width, shape.heightScale, shape.depthScale}});
            if (width >= shape.widthForSpot) spots_.push_back({position, style, side.yaw});
            if (besideLongStairs && (style == Bank || style == GentleBank)) continue;
            if (i > 0 && style != SteepBank && style != Stairs) {
                spots_.push_back({position + side.towardFirst * (width / 2 - kSeamClearance), style, side.yaw});
            }
            besideLongStairs = style == LongStairs;
        }
        return styles;
    }

    /// The corner between two sides, where their styles allow one.
    void generateKadoJibs(std::size_t index, SideStyle before, SideStyle after) {
        if ((IsBank(before) && IsCurved(after)) || (IsCurved(before) && IsBank(after))) return;
        const bool followsBefore = before == Bank || before == GentleBank || before == Kicker || before == LongRamp;
        const SideStyle style = followsBefore ? before : after;
        if (!IsBank(style)) {
            addLargeCorner(index, style, before, after);
        } else if (before != LongStairs && after != LongStairs) {
            addBankCorner(index, style, before == LongRamp ? SteepBank : before, after == LongRamp ? SteepBank : after);
        }
    }

    /// It is stretched to meet the sides on both hands.
    void addBankCorner(std::size_t index, SideStyle style, SideStyle before, SideStyle after) {
        const Side& side = kSides[index];
        objects_.push_back({.idPrefab = shapeOf(style).cornerKind,
                            .pos = centre_ + outTo(side, before) + outTo(kSides[(index + 1) % 4], after),
                            .rot = {0, side.yaw, 0},
                            .sca = {shapeOf(after).depthScale, height_, shapeOf(before).depthScale}});
    }

    void addLargeCorner(std::size_t index, SideStyle style, SideStyle before, SideStyle after) {
        const Side& side = kSides[index];
        const Side& next = kSides[(index + 1) % 4];
        const SideShape shape = shapeOf(style);
        const Vec3 position = centre_ + outTo(side, style) + outTo(next, style);
        objects_.push_back({.idPrefab = shape.cornerKind,
                            .pos = position,
                            .rot = {0, side.yaw + 90, 0},
                            .sca = {shape.depthScale, shape.heightScale, shape.depthScale}});
        if (style >= Stairs && before == after) spots_.push_back({position, style, side.yaw + 45});
        if (!HasSeamSpot(style, before, after)) return;

        const float reach = shape.cornerSpotReach * (shape.depthScale - 0.02f);
        if (style == after) {
            spots_.push_back({position - next.outward * reach, style, side.yaw});
        } else {
            spots_.push_back({position - side.outward * reach, style, side.yaw + 90});
        }
    }

    void addTopSpot() {
        const int longer = std::max(sizeX_, sizeZ_);
        if (sizeX_ == sizeZ_ || longer < 2 || longer > 4) return;
        spots_.push_back({centre_ + kUp * height_, Top, sizeZ_ > sizeX_ ? 0.0f : 90.0f});
    }

    Vec3 centre_;
    float height_;
    bool isMiddle_;
    Random& random_;
    int sizeX_ = 0;
    int sizeZ_ = 0;
    Vec3 half_;
    std::vector<Jib> objects_;
    std::vector<InfoUwamonoPosition> spots_;
};

}  // namespace

std::vector<Jib> PlanStarterBlock(Vec3 centre, float height, bool isMiddle, Random& random) {
    return BlockPlanner(centre, height, isMiddle, random).plan();
}

}  // namespace velmora
