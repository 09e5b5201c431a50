/*
 * Shows a trick's points and name during a jump, and the bonus and score after it. SetTrick and
 * PutScore write the same two labels and share the timer in showJumpTexts, which ends in
 * RemoveScore.
 */
#include <fmt/format.h>

#include "flow/ui_skate.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kJumpTextSeconds = 2;
constexpr Color kLandedColor{0, 1, 1, 1};

bool IsFirstRun() {
    return DB::instance().LoginCount <= 1;
}

}  // namespace

void UISkate::SetTrick(const TrickInfo& trickInfo, float nowScore, float mrat) {
    RemoveNext();
    // A trick worth 150 with an mrat of 0.5 shows 75 points.
    const int points = roundToInt(static_cast<float>(DB::instance().dbTrick.GetScore(trickInfo.ID)) * mrat);
    txTrick->setText(fmt::format(" + {}   {}", points, trickInfo.Name));
    txScore->style.color = kWhite;
    txScore->setText(std::to_string(roundToInt(nowScore)));
    showJumpTexts();
}

void UISkate::SetTrickNext(const TrickInfo& trickInfo) {
    txTrickNext->setText((IsFirstRun() ? "      >>  " : ">>  ") + trickInfo.Name);
    goBgTrickNameNext->setActive(true);
}

void UISkate::PutScore(bool isSmoots, float bonus, float score) {
    // Nothing to report, or a grind is still going on: the texts and their timer stay untouched.
    if (score == 0 || isGrinding()) return;
    if (isFallen()) return RemoveScore();
    goSmooth->setActive(isSmoots);
    // Rounds to two decimals: 1.256 becomes 126, then 1.26.
    txTrick->setText(fmt::format(" x {} ", roundToInt(bonus * 100) / 100.0));
    txScore->style.color = kLandedColor;
    txScore->setText(std::to_string(roundToInt(score)));
    // An earlier RemoveScore may have left a delayed call that would hide the next trick's name
    // too soon.
    cancelInvoke("RemoveNext");
    showJumpTexts();
}

void UISkate::RemoveScore() {
    for (const auto& panel : {goScore, goBgTrickName, goSmooth}) panel->setActive(false);

    // A new player gets longer to read which trick comes next.
    IsFirstRun() ? invoke("RemoveNext", kJumpTextSeconds, [this] { RemoveNext(); }) : RemoveNext();
}

void UISkate::RemoveNext() {
    goBgTrickNameNext->setActive(false);
}

void UISkate::PutMissionRecord(int rec) {
    // The text never shows a negative number, even though the panel is then hidden.
    txScoreMis->setText(std::to_string(std::max(rec, 0)));
    goScoreMis->setActive(rec >= 0);
    if (rec >= 0) btnHowto->object().setActive(false);
}

void UISkate::showJumpTexts() {
    goBgTrickName->setActive(true);
    goScore->setActive(true);
    // Without this, the timer of the previous text would hide the new one early.
    cancelInvoke("RemoveScore");
    invoke("RemoveScore", kJumpTextSeconds, [this] { RemoveScore(); });
}

}  // namespace velmora
