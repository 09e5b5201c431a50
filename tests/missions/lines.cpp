#include "lines.h"

#include <span>

#include "state/db.h"

namespace velmora {

using enum Leg::Move;

void Equip(Tricks tricks) {
    DBTrick& owned = DB::instance().dbTrick;
    if (tricks == Tricks::Practised) {
        for (const MissionInfo& cleared : std::span(DB::instance().dbMis.MissionInfoes).first(5)) {
            owned.AddExp(cleared.BaseAchieveEx + cleared.Reward);
        }
    }
    if (tricks < Tricks::Seasoned) return;
    const bool expert = tricks == Tricks::Expert;
    for (int slot = 0; slot < DBTrick::kQueueSlots; ++slot) {
        const int id = expert ? slot : 8 + slot;
        owned.Tricks[id] = 1;
        owned.TrickExps[id] = expert ? 1725 : 500;
        owned.queueTrickA[slot] = owned.GetTrickInfo(id);
    }
}

Proof TakenEarlier(const Proof& proof, Vec2 start, int jump, float metres, Vec2 flick) {
    Proof moved = proof;
    int count = 0;
    Vec2 from = start;
    for (std::vector<Leg>* legs : {&moved.line, &moved.lap}) {
        for (Leg& leg : *legs) {
            const Vec2 end{leg.x, leg.z};
            if (leg.move == Leg::Move::Jump && count++ == jump) {
                const Vec2 back = normalized(end - from) * metres;
                leg.x -= back.x;
                leg.z -= back.y;
                leg.flick = flick;
                return moved;
            }
            from = end;
        }
    }
    return moved;
}

const Proof kProofs[DBMission::kMissionCount] = {
    {0, Tricks::Beginner, {{Jump, 6.5f, 0}, {Hop, -80, 0}}},
    {1, Tricks::Beginner, {{Jump, 14, 0}, {Jump, -11, 0}, {Hop, -150, 0}}},
    // Down the roll-in and over to the rail beside it, off its end onto the bank, a full flip from the kicker's lip
    // onto the step-up, and a hop whenever he can.
    {2,
     Tricks::Beginner,
     {{Roll, 62, 3.5f}, {Jump, 55, 3.5f}, {Jump, 25, 3.5f}, {Jump, -40, 3.5f, {0, kFullThrow}}, {Hop, -300, 3.5f}}},
    // Flips at full throw off the funbox and the big launch, as a newcomer throws them.
    {3,
     Tricks::Beginner,
     {{Jump, 19, -8, {0, kFullThrow}}, {Jump, -2.5f, -8, {0, -kFullThrow}}, {Roll, -38, -2}, {Roll, -35, 8}},
     {{Jump, -16, 8},
      {Jump, 7, 8},
      {Roll, 40, 8},
      {Roll, 30, 8},
      {Jump, 16, 8},
      {Jump, -7, 8},
      {Roll, -40, 8},
      {Roll, -30, 8}}},
    {4, Tricks::Beginner, {{Jump, -310, 0}, {Roll, -283, 0}, {Hop, -283, -215}}, {{Hop, 330, -215}, {Hop, -283, -215}}},
    {5, Tricks::Practised, {{Jump, 69, 110.5f}}},
    {6, Tricks::Seasoned, {{Jump, 31, 64.3f}, {Jump, -13, 66}, {Jump, -54, 67}}},
    {7,
     Tricks::Seasoned,
     {{Jump, 178, 187}, {Jump, 149, 187}, {Jump, 119, 187}, {Jump, 97, 187}},
     {{Hop, 190, 180}, {Hop, 110, 180}}},
    {8,
     Tricks::Seasoned,
     {{Jump, 171, 125.5f}, {Roll, 108, 118}},
     {{Roll, 112, 105}, {Hop, 160, 105}, {Roll, 160, 108}, {Hop, 108, 108}}},
    {9, Tricks::Seasoned, {{Jump, 128, 133}, {Roll, 62, 124}}, {{Hop, 215, 122}, {Hop, 58, 123}}},
    {10, Tricks::Expert, {{Roll, 0, -0.9f}, {Jump, -10.5f, -0.15f}, {Jump, -37, 2.2f}, {Jump, -50, 4}}},
    // Down the roll-in at the start, not off its deck: its wave takes the rider to the ground without a take-off. So
    // too in the next.
    {11, Tricks::Expert, {{Roll, 12, 0}, {Jump, -36, 0}, {Hop, -200, 0}}},
    {12,
     Tricks::Expert,
     {{Roll, 18, 0},
      {Jump, -19.5f, 0},
      {Jump, -59, 0},
      {Jump, -92, 0},
      {Jump, -132, 0},
      {Jump, -161, 0},
      {Jump, -228, 0}}},
    {13,
     Tricks::Expert,
     {{Jump, 15, -1}, {Jump, 15, -52}, {Hop, 15, -135}},
     {{Roll, 0, -141}, {Roll, -18, -134}, {Jump, -18.8f, -78.5f}, {Hop, -18.8f, -10}}},
    {14, Tricks::Expert, {{Jump, 0, 55}, {Roll, 0, -100}}, {{Hop, -130, -100}, {Hop, 15, -100}}},
};

}  // namespace velmora
