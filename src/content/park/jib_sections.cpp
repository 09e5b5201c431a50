/*
 * Describes each section as a list of single objects with their place, turn and scale. `SectionOf`
 * counts from the first section kind: the first twelve numbers call the designs one by one, and
 * later ones go to `Table`, which combines a way up with a thing on top. Symmetric layouts are
 * written once and repeated by `Around`. A section is built afresh on each call.
 */
#include "content/park/jib_sections.h"

#include "park/jib_kinds.h"
#include "platform/math/quat.h"

namespace velmora {
namespace {

using Parts = std::vector<SectionPart>;

Parts operator+(Parts first, const Parts& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The parts that many times, evenly round the pivot.
Parts Around(int times, const Parts& parts) {
    Parts all;
    for (int i = 0; i < times; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(times);
        // Works on a copy, so each turn starts from the part as written. Place and yaw turn
        // together, which keeps the part facing the pivot as before: with two times, a part at z =
        // 7.5 comes again at z = -7.5 with its yaw raised by 180.
        for (SectionPart part : parts) {
            part.position = Quat::euler(0, yaw, 0) * part.position;
            part.yaw += yaw;
            all.push_back(part);
        }
    }
    return all;
}

// The four-fold group gives a side and a corner per quarter turn, eight parts round the middle
// one. Ledge and rail then add three each, fifteen in all, with the far end piece turned by 180 to
// face the near one.
Section Funbox() {
    const Parts ledge = {{87, {2.5f, 0, -6}}, {21, {2.5f, 0, 0}, 0, {1, 1.4f, 1}}, {87, {2.5f, 0, 6}, 180}};
    const Parts rail = {{89, {-2.5f, 0, -6}}, {36, {-2.5f, 1.45f, 0}}, {89, {-2.5f, 0, 6}, 180}};
    return {"funbox", Parts{{1}} + Around(4, {{5, {0, 0, -6}, 0, {2, 1, 1}}, {6, {-6, 0, -6}}}) + ledge + rail};
}

Section KickerMound() {
    return {"kicker mound", Parts{{0, {}, 0, {0.5f, 1, 0.5f}}} +
                                Around(4, {{8, {0, 0, -3.5f}, 0, {0.5f, 1, 1}}, {11, {3.5f, 0, -3.5f}}})};
}

Section MiniRamp() {
    return {"mini ramp", Around(2, {{9, {0, 0, 7.5f}, 0, {3, 1, 1}}})};
}

Section JumpBox() {
    return {"jump box",
            {{8, {0, 0, -12.5f}, 0, {2, 1.4f, 1.4f}},
             {1, {0, 0, -5}, 0, {1, 1.4f, 1}},
             {5, {0, 0, 4}, 180, {2, 1.4f, 2.5f}},
             {80, {0, 0, 14}, 0, {2, 1, 1}},
             {29, {8, 0, 0}},
             {23, {-8, 0, 0}, 0, {1, 0.7f, 1}}}};
}

Section Plaza() {
    constexpr float kWide = 16.0f / 12;
    const Parts slopes = {
        {2, {}, 0, {kWide, 1, kWide}}, {32, {0, 0, -12}, 0, {2, 1, 1}}, {17, {0, 0, 12}, 180, {2, 1, 1}}};
    // The last number is the pitch: both rails tilt by 10.5 degrees to follow a slope.
    const Parts handrails = {{26, {-3, 0.3f, -11.8f}, 0, kOne, -10.5f}, {26, {3, 0.3f, -11.8f}, 0, kOne, -10.5f}};
    // Scale acts along a part's own axes, before its yaw. The first flank is stretched fourfold in
    // its own x and turned by 90, so it runs along z.
    const Parts flanks =
        Around(2, {{5, {-10, 0, 0}, 90, {4, 1, 1}}, {92, {6.5f, 1.5f, 4.5f}}, {95, {6.5f, 1.5f, -4.5f}}});
    return {"street plaza", slopes + handrails + flanks + Parts{{4, {0, 1.5f, 0}}}};
}

Section SpineRamp() {
    return {"spine ramp", Parts{{73, {}, 0, {2, 1, 1}}} + Around(2, {{10, {0, 0, 9.5f}, 0, {3, 1, 1}}})};
}

Section Horseshoe() {
    return {"horseshoe bowl",
            {{9, {0, 0, 8.5f}},
             {15, {-6.5f, 0, 6.5f}},
             {15, {6.5f, 0, 6.5f}, 90},
             {9, {-8.5f, 0, -2}, 270, {2, 1, 1}},
             {9, {8.5f, 0, -2}, 90, {2, 1, 1}},
             {12, {-8.5f, 0, -8.5f}},
             {12, {8.5f, 0, -8.5f}, 90}}};
}

Section Island() {
    // The factor 2 / 1.5 lifts a height of 1.5 to 2, where the part on top stands. Change one and
    // the other must follow.
    const Parts top = {{1, {}, 0, {1, 2 / 1.5f, 1}}, {69, {0, 2, 0}, 0, kOne * 0.7f}};
    return {"palm island", top + Around(4, {{9, {0, 0, -6.5f}, 0, {2, 1, 1}}, {12, {6.5f, 0, -6.5f}}})};
}

Section RailGarden() {
    const Parts wedges = {{75, {-9, 0, -12}}, {75, {-9, 0, 12}, 180}};
    return {"rail garden", wedges + Parts{{28, {-9, 0, 0}},
                                          {39, {-3, 0, 0}},
                                          {90, {3, 0, -6}, 0, {1, 1, 2}},
                                          {90, {3, 0, 6}, 0, {1, 1, 2}},
                                          {4, {9, 0, -9}},
                                          {82, {9, 0, 0}},
                                          {4, {9, 0, 9}}}};
}

Section PumpTrack() {
    Parts parts = {{78, {5, 0, -9}, 0, kOne * 2}, {79, {5, 0, 0}, 0, kOne * 2}, {78, {5, 0, 9}, 0, kOne * 2}};
    // Four pieces 6.5 apart, centred on z = 0.
    for (const float z : {-9.75f, -3.25f, 3.25f, 9.75f}) parts.push_back({77, {-5, 0, z}, 0, {2, 1.6f, 1.625f}});
    return {"pump track", parts};
}

Section HalfPipe() {
    const Parts middle = {{80, {}, 0, {1.5f, 1.5f, 2}}, {90, {}, 0, {1, 1.5f, 2}}};
    // Turning by 180 is not mirroring: the second copy of the last part stands at x = -11, z =
    // -16, in the opposite corner, with a yaw of 210.
    return {"half pipe", middle + Around(2, {{9, {0, 0, 13}, 0, {5, 2, 1.6f}}, {68, {11, 0, 16}, 30}})};
}

Section MegaLine() {
    Parts parts = {{17, {0, 0, -23}, 0, {2, 2, 1.25f}},
                   {2, {0, 0, -13.5f}, 0, {16.0f / 12, 2, 0.75f}},
                   {5, {0, 0, -3}, 180, {4, 2, 3}},
                   {71, {0, 0, 24.625f}, 0, kOne * 1.5f}};
    // Mirrors across x = 0 by flipping the sign of x and, where a part is angled, of its yaw.
    // `Around` would flip z too.
    for (const float side : {-1.0f, 1.0f}) {
        parts = parts + Parts{{36, {side * 6, 3, -13.5f}},
                              {27, {side * 6, 0.9f, -3.2f}, 180, kOne, -14},
                              {68, {side * 11, 0, 26}, side * 25, kOne * 1.4f},
                              {67, {side * 12.5f, 0, -13}, side * 60}};
    }
    return {"mega line", parts};
}

/// The remaining sections are tables 12 across: one of four ways up on both sides, and one of ten things on top.
Section Table(int number) {
    static constexpr SectionPart kWaysUp[] = {{5, {0, 0, -4}, 0, {3, 1, 1}},
                                              {8, {0, 0, -4}, 0, {3, 1, 0.8f}},
                                              {9, {0, 0, -4}, 0, {3, 0.75f, 0.8f}},
                                              {30, {0, 0, -4}, 0, {3, 1, 1}}};
    static constexpr int kOnTop[] = {35, 3, 20, 25, 92, 88, 90, 93, 97, 79};
    // The top stands at the table's height, 1.5.
    const Parts top = {{0, {}, 0, {3, 1, 1}}, {kOnTop[number / 4], {0, 1.5f, 0}}};
    return {"table", top + Around(2, {kWaysUp[number % 4]})};
}

// The position in this list is what a kind number means. Inserting or moving an entry gives other
// kinds a new design, and a longer list also shifts every table.
constexpr Section (*kDesigned[])() = {Funbox,    KickerMound, MiniRamp,   JumpBox,   Plaza,    SpineRamp,
                                      Horseshoe, Island,      RailGarden, PumpTrack, HalfPipe, MegaLine};

}  // namespace

Section SectionOf(int kind) {
    constexpr int kDesignedCount = std::size(kDesigned);
    // A kind below `kFirstSectionKind` would index before the array, so callers check first. The
    // kind 14 above it is past the twelve designs and becomes `Table(2)`.
    const int number = kind - kFirstSectionKind;
    return number < kDesignedCount ? kDesigned[number]() : Table(number - kDesignedCount);
}

}  // namespace velmora
