/*
 * Connects the facade to its sibling components and carries out the local saves. A save takes no
 * data from its caller: values such as the coins, wear and display name are read from
 * `DB::instance()`, so they must be set there first. Write failures recorded by the preferences
 * reach the player later, through `update()`, and not through the failure actions.
 */
#include "state/connect.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "online/connect_dynamo_db.h"
#include "online/connect_strage.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "state/action.h"
#include "state/connect_lambda.h"
#include "state/connect_local.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {

void Connect::awake() {
    connectLocal = object().require<ConnectLocal>();
    connectDynamoDB = object().require<ConnectDynamoDB>();
    connectStrage = object().require<ConnectStrage>();
    connectLambda = object().require<ConnectLambda>();
    // A later scene starts without a login.
    if (!DB::instance().UserID.empty()) setGameInfoConst();
}

// Waits its turn: the dialog holds one message at a time.
void Connect::update() {
    // The dialog is tested first, so that while another message is open the failure is not taken
    // and waits for a later frame.
    if (!_uic->dialog->IsDialogActive() && prefs().takeWriteFailure())
        _uic->dialog->PutDialogOk(tr("save.writeFailed"));
}

void Connect::SaveUnlockWear(const Action& actSuccess, const Action& /*actFailed*/) const {
    // The save precedes the action, so that whatever the action starts finds it already made. The
    // saves below keep the same order.
    connectLocal->SaveUnlockWear();
    RunIfSet(actSuccess);
}

void Connect::SaveTrick(const Action& actSuccess, const Action& /*actFailed*/) const {
    connectLocal->SaveTrick();
    RunIfSet(actSuccess);
}

void Connect::SaveX(const Action& actSuccess, const Action& /*actFailed*/) const {
    connectLocal->SaveX();
    RunIfSet(actSuccess);
}

void Connect::SaveUnlockJib(const Action& actSuccess, const Action& /*actFailed*/) const {
    connectLocal->SaveUnlockJib();
    RunIfSet(actSuccess);
}

void Connect::SaveChangeParam(const Action& actSuccess, const Action& /*actFailed*/) const {
    connectLocal->SaveChangeParam();
    RunIfSet(actSuccess);
}

void Connect::SaveEx(const Action& actSuccess, const Action& /*actFailed*/) const {
    // Still runs the action, so callers can chain on this as on the other saves.
    RunIfSet(actSuccess);
}

void Connect::SaveBattleResult(const Action& actSuccess, const Action& /*actFailed*/) const {
    ZDatabase::WriteEnc(save_key::kRankHistory, DB::instance().CurrentRankHistory);
    RunIfSet(actSuccess);
}

void Connect::SaveCoin() const {
    ZDatabase::WriteEnc(save_key::kCoin, DB::instance().CurrentCoin);
}

bool Connect::SaveEditSkater() const {
    ZDatabase::WriteEnc(save_key::kWear, DB::instance().StrWear);
    // Says that the write was issued; a failure is not reported through this result.
    return true;
}

bool Connect::ChangeDisplayName() const {
    // Goes straight to the preferences, unlike the wear and coins, which pass through
    // `ZDatabase::WriteEnc`; the reading side has to match.
    prefs().setString(save_key::kDisplayName, DB::instance().UserDisplayName);
    return true;
}

}  // namespace velmora
