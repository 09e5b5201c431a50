#pragma once

#include <string_view>

#include "content/figures/sculptor.h"

namespace velmora {

// Each of these sculpts one model round the skeleton at rest. The numbers are those of `Outfit`. They start with the
// sculptor's current material, and a second one follows it.

/// The skin that clothes of this body variant leave bare, then the face.
void SculptHumanBody(Sculptor& sculptor, int sex, std::string_view bodyVariant);
void SculptRobot(Sculptor& sculptor);
void SculptSkeleton(Sculptor& sculptor);
void SculptBear(Sculptor& sculptor);

void SculptHairstyle(Sculptor& sculptor, int sex, int head);
/// The hair that shows below a hat.
void SculptHairUnderHat(Sculptor& sculptor, int sex);
void SculptHat(Sculptor& sculptor, int head, int type);

/// The garment, then the design under it if that shows.
void SculptTop(Sculptor& sculptor, int sex, int top, int type, bool hoodUp);
void SculptPants(Sculptor& sculptor, int sex, int pants);
void SculptShoes(Sculptor& sculptor, bool thin);

}  // namespace velmora
