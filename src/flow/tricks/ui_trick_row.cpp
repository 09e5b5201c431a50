/*
 * Fills the rows that show a trick in the queue, in lists and among the gacha's results. Both
 * SetInfo methods call show first, because it stores the TrickId that levelText reads, and then
 * fill the labels of their own kind.
 */
#include "flow/tricks/ui_trick_row.h"

#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kEmptySlotAlpha = 0.5f;

}  // namespace

std::string StarsText(int stars) {
    std::string text = "★";
    // The first star is there from the start, so 0 and 1 both give a single star, and 3 gives "★ ★
    // ★".
    for (int star = 1; star < stars; ++star) text += " ★";
    return text;
}

void UITrickRow::awake() {
    button->onClick = [this] {
        // Both conditions are read at the tap, so ActTap and the gacha mark may be set after
        // awake.
        if (ActTap && takesTaps()) ActTap();
    };
}

void UITrickRow::show(const TrickInfo& trick, float lv) {
    TrickId = trick.ID;
    MotionName = trick.MotionName;
    ScoreAdded = DB::instance().dbTrick.GetScore(trick.ID);

    const bool isEmptySlot = trick.ID == DBTrick::kPlainHop;
    txTrickName->setText(trick.Name);
    txTrickName->style.color = kWhite.withAlpha(isEmptySlot ? kEmptySlotAlpha : 1);
    txScore->setText(std::to_string(ScoreAdded));

    const bool canRise = !isEmptySlot && lv < DBTrick::kMaxLevel;
    rectBarBg->scale = canRise ? 1 : 0;
    // The fraction is the progress: level 2.75 fills three quarters of the track. At the top
    // level, or for the plain hop, bar and track both vanish.
    rectBar->anchorMax.x = canRise ? lv - std::floor(lv) : 0;
}

std::string UITrickRow::levelText() const {
    if (TrickId == DBTrick::kPlainHop) return {};
    // The cast drops the fraction, so 3.9 reads as level 3.
    return tr("common.level", static_cast<int>(DB::instance().dbTrick.GetLv(TrickId, true)));
}

void UITrickBox::SetInfo(const TrickInfo& ti, float lv) {
    show(ti, lv);
    txLv->setText(levelText());
}

void UITrickBar::SetInfo(const TrickInfo& ti, float lv, bool onres) {
    show(ti, lv);
    onGachaResult = onres;
    const bool isEmptySlot = ti.ID == DBTrick::kPlainHop;
    txIconType->setText(isEmptySlot ? "" : std::string(ti.GetTypeText()));
    txStar->setText(isEmptySlot ? "" : StarsText(ti.Star));
    txScoreAdd->setText(levelText());
    txScoreAdd->style.color = colorAdd;
}

void UITrickBar::SetOnList(bool isOn) {
    goBarOnList->setActive(isOn);
}

}  // namespace velmora
