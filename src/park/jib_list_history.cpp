/*
 * Keeps the undo history as a list of steps, with cntUndo as a cursor counted back from its end. A
 * new change first cuts off the undone steps.
 */
#include <algorithm>

#include "park/jib_list.h"

namespace velmora {
namespace {

std::vector<Jib> Snapshots(const EditStep& step, Jib UnReAct::* side) {
    std::vector<Jib> snapshots;
    for (const UnReAct& change : step) snapshots.push_back(change.*side);
    return snapshots;
}

}  // namespace

void JibList::stackAction(const Jib& frm, const Jib& to) {
    discardUndone();
    actions.push_back({{frm, to}});
}

void JibList::joinLastActions() {
    // Needs two steps; the older one's changes stay in front.
    const EditStep last = std::move(actions.back());
    actions.pop_back();
    actions.back().insert(actions.back().end(), last.begin(), last.end());
}

void JibList::ResetAction() {
    actions.clear();
    cntUndo = 0;
}

std::vector<Jib> JibList::Undo() {
    if (!IsUndo()) return {};
    ++cntUndo;
    // With 5 steps and none undone, this gives step 4 and leaves cntUndo at 1; Redo then gives
    // step 4 again.
    return Snapshots(actions[actions.size() - cntUndo], &UnReAct::fromStatus);
}

std::vector<Jib> JibList::Redo() {
    if (!IsRedo()) return {};
    --cntUndo;
    return Snapshots(actions[actions.size() - 1 - cntUndo], &UnReAct::toStatus);
}

void JibList::discardUndone() {
    actions.resize(actions.size() - cntUndo);
    cntUndo = 0;
}

// No step before the last one that needs the object can be reached without it.
void JibList::forgetHistoryOf(int deployId) {
    discardUndone();
    const auto last = std::find_if(actions.rbegin(), actions.rend(), [deployId](const EditStep& step) {
        return std::ranges::any_of(step, [deployId](const UnReAct& act) { return act.toStatus.idDeploy == deployId; });
    });
    // base() lies just past the step found, so that step goes with the older ones; with none found
    // nothing is erased.
    actions.erase(actions.begin(), last.base());
}

}  // namespace velmora
