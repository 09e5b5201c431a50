#pragma once

#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "rider/look/wardrobe.h"

namespace velmora {

inline constexpr float kHem = 0.825f;

/// The trunk of a top, to which its sleeves and neckline are fitted.
struct Bodice {
    int sex = kMan;
    /// The room between skin and cloth.
    float ease = 0.01f;
    float top = kNeckline;
    float hem = kHem;
    /// Half the width of the front opening, at the neck and at `closesAt`; below that it is shut.
    Vec2 opening{};
    float closesAt = 0;
    bool ribbedHem = false;

    Ring slice(float y) const;
    /// Degrees to either side of the front that are open.
    float gap(float y) const;
    /// Of its rings, from the top down.
    std::vector<float> heights() const;
};

/// From one side of the opening round the back to the other.
StitchRow RowOf(const Ring& ring, float gap, int sides);
StitchRow InSwatch(StitchRow row, int swatch);

void SculptBodice(Sculptor& sculptor, const Bodice& bodice);
/// The front of the shirt under an open garment, on the next material.
void SculptDesign(Sculptor& sculptor, int sex);

void SculptCrewNeck(Sculptor& sculptor, int sex);
void SculptCollar(Sculptor& sculptor, const Bodice& bodice);
void SculptHoodDown(Sculptor& sculptor, const Bodice& bodice, TopSwatch cloth);
void SculptHoodUp(Sculptor& sculptor);
void SculptDrawstrings(Sculptor& sculptor, const Bodice& bodice);

}  // namespace velmora
