/*
 * Maps the number of a park object to the function that draws it and to a short description. Both
 * public functions look the kind up through EntryOf, so they accept the same kinds and fail alike.
 * The table holds plain function pointers; the small templates above it bind measures and plans at
 * compile time, so that drawing functions with different parameters all fit the one signature.
 * Each drawing starts from a fresh shape.
 */
#include "content/park/shapes/jib_shapes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/park/shapes/furniture.h"
#include "content/park/shapes/platforms.h"
#include "content/park/shapes/props.h"
#include "content/park/shapes/rails.h"
#include "content/park/shapes/ramps.h"
#include "content/park/shapes/terrain.h"

namespace velmora {
namespace {

using Curve = Ramp::Curve;

// The starter park's generator and the bots' take-off points rely on these measures.
constexpr Ramp kBank{.curve = Curve::Straight, .run = 4, .height = 1.5f};
constexpr Ramp kKicker{.curve = Curve::Arc, .run = 4, .height = 1.5f, .deck = 1};
constexpr Ramp kWideQuarter{.curve = Curve::Quarter, .run = 4, .height = 2, .deck = 1};
constexpr Ramp kTallQuarter{.curve = Curve::Quarter, .run = 2.9f, .height = 2.5f, .deck = 0.1f};
constexpr Ramp kLongRamp{.curve = Curve::Arc, .run = 6, .height = 1.5f, .deck = 2};
constexpr Ramp kStairs{.curve = Curve::Steps, .run = 4, .height = 1.5f};
// Climbs the same 1.5 as kStairs over twice the run, so it is half as steep.
constexpr Ramp kLongStairs{.curve = Curve::Steps, .run = 8, .height = 1.5f};

// Run and deck add up to 12, the same as the width that the table gives these stairs.
constexpr Ramp kGrandStairs{.curve = Curve::Steps, .run = 9, .height = 3, .deck = 3};
constexpr Ramp kWedge{.curve = Curve::Straight, .run = 4, .height = 0.7f};
constexpr Ramp kSteepBank{.curve = Curve::Straight, .run = 3, .height = 2.5f, .deck = 1};
constexpr Ramp kWallRide{.curve = Curve::Quarter, .run = 4, .height = 6, .deck = 0.5f};
constexpr Ramp kVolcano{.curve = Curve::Arc, .run = 1.5f, .height = 0.8f, .deck = 0.5f};
constexpr float kRampWidth = 4;

// Section is a reference parameter, so it must name an object with static storage, like the
// constants above; a temporary or a local Ramp will not compile. Each pair of section and width
// becomes a function of its own, whose address goes into the table.
template <const Ramp& Section, int Width = static_cast<int>(kRampWidth)>
void Straight(JibShape& shape) {
    AddRamp(shape, Section, StraightPlan(Section, Width));
}

// PlanOf is called with the same section that AddRamp gets, so the plan and the profile cannot
// disagree about run, height or deck.
template <const Ramp& Section, RampPlan (*PlanOf)(const Ramp&)>
void Corner(JibShape& shape) {
    AddRamp(shape, Section, PlanOf(Section));
}

/// The corners of the flat bank are highest at (+x, +z), unlike all others.
template <RampPlan (*PlanOf)(const Ramp&)>
void BankCorner(JibShape& shape) {
    // The turn has to come before the drawing, because a pen's transform affects only what is
    // drawn after it. It turns the look, the solid, the run plate and the obstacles together, but
    // would not turn grind lines.
    shape.place({0, 0, 0}, 90);
    Corner<kBank, PlanOf>(shape);
}

// Size is a whole number chosen by the table, not derived from the section. It has to be looked at
// again when a run or deck changes: 9 is 4 more than the kicker's run plus deck, and 11 is 3 more
// than the long ramp's.
template <const Ramp& Section, int Size>
void BowlCorner(JibShape& shape) {
    AddRamp(shape, Section, BowlCornerPlan(Section, Size));
}

// Fits functions that take just a shape and one float. Default arguments are not part of a
// function's type, so one with a further defaulted parameter, such as AddLedge, cannot be passed
// here and needs a wrapper of its own.
template <void (*Add)(JibShape&, float), int Size>
void Sized(JibShape& shape) {
    Add(shape, Size);
}

template <int Length>
void Ledge(JibShape& shape) {
    // Length may stand in these braces because it is a compile-time constant; an int variable
    // would be a narrowing conversion and be rejected.
    AddLedge(shape, {1.2f, 1.5f, Length});
}

// Leaves the sides, rim and gradient at Platform's defaults: edge material, a steel rim and a
// level top. The plan must be convex and run from +x toward +z, as Platform asks.
void Upright(JibShape& shape, Outline plan, float height) {
    AddPlatform(shape, {.plan = std::move(plan), .height = height});
}

// The description views a string literal and the pointer refers to a function, so entries own
// nothing and the table can be constexpr.
struct Entry {
    int kind;
    std::string_view description;
    void (*draw)(JibShape&);
};

constexpr Entry kEntries[] = {
    {0, "block", Sized<AddBlock, 4>},
    {1, "block", Sized<AddBlock, 8>},
    {2, "block", Sized<AddBlock, 12>},
    {3, "grind box", [](JibShape& s) { AddGrindBox(s, {2, 0.7f, 4}); }},
    {4, "grind box", [](JibShape& s) { AddGrindBox(s, {2, 0.7f, 8}); }},
    {5, "bank", Straight<kBank>},
    {6, "bank hip", BankCorner<MitredCornerPlan>},
    {7, "round bank hip", BankCorner<RoundCornerPlan>},
    {8, "kicker", Straight<kKicker>},
    {9, "wide quarter pipe", Straight<kWideQuarter>},
    {10, "tall quarter pipe", Straight<kTallQuarter>},
    {11, "kicker hip", Corner<kKicker, RoundCornerPlan>},
    {12, "wide quarter hip", Corner<kWideQuarter, RoundCornerPlan>},
    {13, "tall quarter hip", Corner<kTallQuarter, RoundCornerPlan>},
    {14, "kicker bowl corner", BowlCorner<kKicker, 9>},
    {15, "wide bowl corner", BowlCorner<kWideQuarter, 9>},
    {16, "tall bowl corner", BowlCorner<kTallQuarter, 4>},
    {17, "long ramp", Straight<kLongRamp, 8>},
    {18, "long ramp hip", Corner<kLongRamp, RoundCornerPlan>},
    {19, "long bowl corner", BowlCorner<kLongRamp, 11>},
    {20, "ledge", Ledge<4>},
    {21, "ledge", Ledge<8>},
    {22, "ledge", Ledge<12>},
    {23, "ledge", Ledge<16>},
    {24, "ledge", Ledge<20>},
    {25, "handrail", Sized<AddHandrail, 4>},
    {26, "handrail", Sized<AddHandrail, 8>},
    {27, "handrail", Sized<AddHandrail, 12>},
    {28, "handrail", Sized<AddHandrail, 16>},
    {29, "handrail", Sized<AddHandrail, 20>},
    {30, "stairs", Straight<kStairs>},
    {31, "stair corner", Corner<kStairs, MitredCornerPlan>},
    {32, "long stairs", Straight<kLongStairs, 8>},
    {33, "long stair corner", Corner<kLongStairs, MitredCornerPlan>},
    {34, "grand stairs", Straight<kGrandStairs, 12>},
    {35, "flat bar", Sized<AddFlatBar, 4>},
    {36, "flat bar", Sized<AddFlatBar, 8>},
    {37, "flat bar", Sized<AddFlatBar, 12>},
    {38, "flat bar", Sized<AddFlatBar, 16>},
    {39, "flat bar", Sized<AddFlatBar, 20>},
    {40, "truss rail", Sized<AddTrussRail, 34>},
    {41, "bleachers", AddBleachers},
    {42, "planter", AddPlanter},
    {43, "stage", AddStage},
    {44, "container", AddContainer},
    {56, "roll-in", AddRollIn},
    {57, "big air", AddBigAir},
    {59, "warp gate", AddWarpGate},
    {60, "boost rail", Sized<AddBoostRail, 4>},
    {61, "boost rail", Sized<AddBoostRail, 8>},
    {62, "boost rail", Sized<AddBoostRail, 12>},
    {63, "full pipe", AddFullPipe},
    {64, "cradle", AddCradle},
    {65, "crater", AddCrater},
    {66, "vert ramp", AddVertRamp},
    {67, "tree", AddTreeProp},
    {68, "floodlight", AddFloodlightProp},
    {69, "palm", AddPalmProp},
    {70, "picnic table", AddPicnicTable},
    {71, "wall ride", Straight<kWallRide, 12>},
    {72, "trampoline", AddTrampoline},
    {73, "spine", AddSpine},
    {74, "pyramid", AddPyramid},
    {75, "wedge", Straight<kWedge>},
    {76, "steep bank", Straight<kSteepBank>},
    {77, "roller", AddRoller},
    {78, "dome", AddDome},
    {79, "volcano", [](JibShape& s) { AddRamp(s, kVolcano, MoundPlan(kVolcano, kVolcano.deck)); }},
    {80, "A-frame", AddAFrame},
    {81, "bank inner corner", Corner<kBank, MitredBowlCornerPlan>},
    {82, "manual pad", [](JibShape& s) { Upright(s, RectangleOutline({3, 4}), 0.3f); }},
    {83, "round block", [](JibShape& s) { Upright(s, EllipseOutline({2, 2}, 16), 1.5f); }},
    {84, "triangular block", [](JibShape& s) { Upright(s, {{-2, -2}, {2, 2}, {-2, 2}}, 1.5f); }},
    {85, "wall", [](JibShape& s) { Upright(s, RectangleOutline({4, 0.5f}), 4); }},
    {86, "pillar", [](JibShape& s) { Upright(s, RectangleOutline({1.2f, 1.2f}, 0.2f), 4); }},
    {87, "sloping ledge", [](JibShape& s) { AddLedge(s, {1.2f, 1.35f, 4}, 0.375f); }},
    {88, "kerb", [](JibShape& s) { AddLedge(s, {0.5f, 0.3f, 4}); }},
    {89, "sloping rail", [](JibShape& s) { AddShapedRail(s, {{-2, 0.6f}, {2, 2.1f}}); }},
    {90, "peaked rail", [](JibShape& s) { AddShapedRail(s, {{-2, 0.5f}, {0, 1.1f}, {2, 0.5f}}); }},
    {91, "pole jam", [](JibShape& s) { AddShapedRail(s, {{-2, 0}, {2, 1.3f}}); }},
    {92, "bench", AddBench},
    {93, "road barrier", AddRoadBarrier},
    {94, "fence", AddFence},
    {95, "hedge", AddHedge},
    {96, "traffic cones", AddTrafficCones},
    {97, "barrels", AddBarrels},
    {98, "flag arch", AddFlagArch},
    {99, "wedge hip", Corner<kWedge, MitredCornerPlan>},
};

// Searches from the front, so if two rows had the same kind the first would win. The result refers
// to a constant table and stays valid for the whole run of the program.
const Entry& EntryOf(int kind) {
    const auto* entry = std::ranges::find(kEntries, kind, &Entry::kind);
    // Reached by negative numbers, by those past the last row and by the gaps, for example 58.
    if (entry == std::end(kEntries)) throw std::out_of_range(fmt::format("no single park object of kind {}", kind));
    return *entry;
}

}  // namespace

JibShape DrawJibShape(int kind) {
    JibShape shape;
    // The lookup throws before anything is drawn, so a caller never receives an empty shape for an
    // unknown kind.
    EntryOf(kind).draw(shape);
    return shape;
}

std::string_view DescribeJibShape(int kind) {
    return EntryOf(kind).description;
}

}  // namespace velmora
