/*
 * Sculpts the skin of a figure: neck, arms with hands, whatever trunk and legs the clothes leave
 * bare, and the head. SculptHumanBody reads the clothing from the variant string and sets weights
 * and place for each part, as the sculptor keeps both between calls. Paired parts are modelled on
 * one side and mirrored. The face and nose come last because they use the next material, so skin
 * parts have to be sculpted before the material is advanced.
 */
#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

// Where the skin starts below each kind of sleeve: none, short, long.
constexpr std::array<float, 3> kBareArmFrom{kShoulderTop, -0.09f, kWrist + 0.05f};

Profile HeadProfile(int sex) {
    const float jaw = sex == kWoman ? 0.93f : 1;
    return {ScalpRing(0),
            ScalpRing(38),
            ScalpRing(66),
            ScalpRing(90),
            {.y = 1.415f, .width = 0.118f, .front = 0.121f, .back = 0.118f, .z = 0.01f},
            {.y = 1.375f, .width = 0.107f * jaw, .front = 0.117f, .back = 0.095f, .z = 0.012f},
            {.y = 1.342f, .width = 0.081f * jaw, .front = 0.096f, .back = 0.075f, .z = 0.022f},
            {.y = 1.320f, .width = 0.044f * jaw, .front = 0.056f, .back = 0.05f, .z = 0.044f},
            {.y = 1.313f, .width = 0, .z = 0.055f}};
}

// Size scales the middle rings alone; the bridge and the underside keep their place on the face.
// It uses the face's panel, so the painted face runs on over the nose.
void SculptNose(Sculptor& sculptor, int sex) {
    const float size = sex == kWoman ? 0.8f : 1;
    sculptor.loft({{.y = 1.436f, .width = 0.005f, .z = 0.123f},
                   {.y = 1.408f, .width = 0.014f * size, .front = 0.022f * size, .z = 0.127f},
                   {.y = 1.398f, .width = 0.018f * size, .front = 0.021f * size, .z = 0.126f},
                   {.y = 1.389f, .width = 0.007f, .z = 0.124f, .shade = 0.85f}},
                  kFacePanel.onFront(6));
}

// A dish that opens outward and a little forward.
void SculptEar(Sculptor& sculptor) {
    // The roll of -98 degrees turns the loft's upward axis outwards. Modelled for one side; the
    // caller mirrors it.
    sculptor.place = Mat4::trs({0.119f, 1.428f, 0.002f}, Quat::euler(0, -32, -98));
    // The first ring is the bottom of the dish at 0.005, the second its rim at 0.013, and the
    // third lies behind at -0.016, inside the head.
    sculptor.loft({{.y = 0.005f, .width = 0, .shade = 0.72f}, {0.013f, 0.029f, 0.021f}, {-0.016f, 0.022f, 0.018f}},
                  {.sides = 8, .patch = kPlainSkin});
    sculptor.place = {};
}

void SculptNeck(Sculptor& sculptor, int sex) {
    const float girth = sex == kWoman ? 0.036f : 0.043f;
    sculptor.weigh = NeckWeights;
    // Starts at y 1.37, inside the head, whose chin is at 1.313, so the join is hidden; the top is
    // darkened as if in the jaw's shadow.
    sculptor.loft({{.y = 1.37f, .width = girth + 0.004f, .shade = 0.75f},
                   {.y = 1.305f, .width = girth, .z = -0.003f, .shade = 0.9f},
                   {1.245f, girth + 0.012f}},
                  {.sides = 8, .patch = kPlainSkin});
}

// Modelled in the hand bone's own space and scaled there, so a smaller hand stays attached at the
// wrist. It replaces both weights and place, which is why the arm has to be sculpted before it.
void SculptHand(Sculptor& sculptor, int sex) {
    sculptor.weigh = Rigid(Bone::HandR);
    sculptor.place = SpaceOf(Bone::HandR) * Mat4::trs({}, {}, kOne * (sex == kWoman ? 0.9f : 1));
    sculptor.loft({{0.004f, 0.021f, 0.025f},
                   {.y = -0.035f, .width = 0.031f, .front = 0.042f, .x = 0.003f},
                   {.y = -0.072f, .width = 0.036f, .front = 0.045f, .x = 0.001f},
                   {.y = -0.094f, .width = 0.025f, .front = 0.038f, .x = -0.003f},
                   {.y = -0.099f, .width = 0, .front = 0.02f, .x = -0.004f}},
                  {.sides = 8, .patch = kFistPatch, .squareness = 0.25f});
    // The thumb is left out of simplified figures.
    if (sculptor.isDetailed()) {
        sculptor.strand({{{-0.006f, -0.012f, 0.018f}, 0.017f},
                         {{-0.024f, -0.038f, 0.044f}, 0.015f},
                         {{-0.031f, -0.066f, 0.04f}, 0.012f},
                         {{-0.031f, -0.076f, 0.034f}, 0}},
                        {.sides = 5, .patch = kPlainSkin});
    }
}

void SculptArm(Sculptor& sculptor, int sex, int sleeves) {
    const Profile arm = ArmProfile(sex);
    sculptor.weigh = ArmWeights;
    sculptor.place = ArmSpace();
    // Skin starts where the sleeve allows and runs to the wrist. Sleeves must be 0, 1 or 2; other
    // values throw. Under long sleeves the last 0.05 above the wrist is still made, so no gap
    // opens at the cuff.
    sculptor.loft(CutOf(arm, kBareArmFrom.at(sleeves), arm.back().y), {.sides = 10, .patch = kPlainSkin});
    SculptHand(sculptor, sex);
    sculptor.place = {};
}

}  // namespace

void SculptHumanBody(Sculptor& sculptor, int sex, std::string_view bodyVariant) {
    // The digits are read by position, '2' - '0' giving 2 for long sleeves. The string needs at
    // least four characters, since indexing a string_view isn't checked.
    const int sleeves = bodyVariant[1] - '0';
    const bool bareLegs = bodyVariant[3] == '0';

    SculptNeck(sculptor, sex);
    sculptor.pair([&] { SculptArm(sculptor, sex, sleeves); });
    // The hands left their own weights set, so these have to be put back before trunk and legs.
    sculptor.weigh = BodyWeights;
    if (sleeves == 0) {
        sculptor.loft(CutOf(TrunkProfile(sex), kNeckline, 1.11f), {16, kPlainSkin, kTrunkSquareness});
    }
    // From 0.64, above the hem of either pair of shorts (0.48 and 0.6), down to 0.1, below the
    // collars of the shoes, so both ends are covered.
    if (bareLegs) sculptor.pair([&] { sculptor.loft(CutOf(LegProfile(sex), 0.64f, 0.1f), kBareLegPanel.around(8)); });

    sculptor.weigh = Rigid(Bone::Head);
    if (sculptor.isDetailed()) sculptor.pair([&] { SculptEar(sculptor); });
    // The head and nose go on the following material, which carries the face; ears belong to the
    // skin and must come before this line.
    ++sculptor.material;
    sculptor.loft(HeadProfile(sex), kFacePanel.onFront(20));
    if (sculptor.isDetailed()) SculptNose(sculptor, sex);
}

}  // namespace velmora
