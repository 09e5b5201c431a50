/*
 * Dresses a bot, either from an outfit text or by random draws. Both ways change the rider's
 * SkaterEdit and end in finishDressing, which forces the rider to idle. They go through `skater`,
 * which Init sets, so Init must run first.
 */
#include <algorithm>

#include "battle/bots/skater_ai.h"
#include "rider/look/skater_edit.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::string_view kPlainWomanOutfit = "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0";

/// A draw below `bound` that no earlier row took gives that person.
struct PersonBand {
    float bound;
    int person;
};

// The bounds must rise, as upper_bound needs, and a draw must stay below 1 to find a row. Each
// person's share is the gap to the bound before: 0.1 for the first five, 0.25 for the last two.
constexpr PersonBand kPersonBands[] = {
    {0.1f, kRobot},          {0.2f, kSkeleton}, {0.3f, kBear}, {0.4f, kLowDetailMan},
    {0.5f, kLowDetailWoman}, {0.75f, kMan},     {1, kWoman},
};

constexpr float kOtherSkinChance = 0.2f;

/// 0 to `count` - 1.
int Pick(int count) {
    return app().random().integer(0, count - 1);
}

void DressHumanAtRandom(SkaterEdit& look) {
    // Draws 1 to 9, leaving out colour 0.
    if (app().random().chance(kOtherSkinChance)) look.ChangeColorPersons(1 + Pick(9));
    look.ChangeHeads(Pick(10));
    look.ChangeColorHeads(Pick(10));
    look.ChangeTops(Pick(10));
    look.ChangeColorTops(Pick(10));
    look.ChangePants(Pick(4));
    look.ChangeShoes(Pick(2));
}

}  // namespace

// Most accounts wear one of the two plain outfits, for which the cheap models do.
void SkaterAI::SetAvatar(const std::string& wear) {
    SkaterEdit& look = *skater->skedi;
    // The texts are compared character by character, so the same outfit written differently takes
    // the general way below.
    if (wear == kDefaultOutfitText) {
        look.ChangePersons(kLowDetailMan, SkaterEdit::kKeep);
    } else if (wear == kPlainWomanOutfit) {
        look.ChangePersons(kLowDetailWoman, SkaterEdit::kKeep);
    } else {
        look.SetAllTex(DB::GetHashByStrWear(wear));
    }
    finishDressing();
}

void SkaterAI::SetAvatarRandom() {
    SkaterEdit& look = *skater->skedi;
    // A draw of 0.45 passes the bound 0.4 and stops at 0.5, kLowDetailWoman.
    const int person = std::ranges::upper_bound(kPersonBands, app().random().value(), {}, &PersonBand::bound)->person;
    look.ChangePersons(person, SkaterEdit::kKeep);
    if (IsHuman(person)) {
        DressHumanAtRandom(look);
    } else if (person < kPlayerPersonCount) {
        look.ChangeColorPersons(Pick(5));
    }
    if (person < kPlayerPersonCount) look.ChangeDecks(Pick(10));
    look.DesideBody();
    finishDressing();
}

void SkaterAI::finishDressing() {
    skater->SetReceiver();
    skater->skst->ToState(SkaterState::State::IDLE, true);
}

}  // namespace velmora
