#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/cloud_rows.h"
#include "platform/scene/component.h"

namespace velmora {

class ConnectDynamoDB;
class ConnectLambda;
class ConnectLocal;
class ConnectStrage;
class UIController;
class UIImage;

/// The account and storage facade: it logs the player in, and through it the rules and screens save progress and
/// reach the cloud. Every scene has one, on the object "Connector"; callers find it as `DB::connect`.
///
/// Any action may be empty. Local saves run their success action before they return and never their failure
/// action. Cloud operations run one of the two in a later frame, or neither once the scene is gone.
class Connect : public Component {
public:
    // Login

    /// Fetches the server's time, registers or loads the player, and runs one of the two login actions.
    /// Without the server's time neither runs: a dialog says so, and its OK quits the game.
    Routine AutoLogin();
    /// Switches on what waits for a login: error reports and the list of parks that record no visits.
    void setGameInfoConst();
    /// Capital letters when `isNoNumber`, else small letters and digits.
    static std::string GenRandomString(int length, bool isNoNumber);

    // Local saves

    void SaveUnlockWear(const Action& actSuccess, const Action& actFailed) const;
    void SaveTrick(const Action& actSuccess, const Action& actFailed) const;
    void SaveX(const Action& actSuccess, const Action& actFailed) const;
    void SaveUnlockJib(const Action& actSuccess, const Action& actFailed) const;
    /// Both kinds of X, and the coins.
    void SaveChangeParam(const Action& actSuccess, const Action& actFailed) const;
    /// Writes nothing: EX is saved as it is earned.
    void SaveEx(const Action& actSuccess, const Action& actFailed) const;
    void SaveBattleResult(const Action& actSuccess, const Action& actFailed) const;
    void SaveCoin() const;
    bool SaveEditSkater() const;
    bool ChangeDisplayName() const;

    // The record of a visit to another player's park

    /// Adds EX to the record, starting one for the current park when there is none.
    void Visit(int ex);
    /// Sends the record's running total, if it has changed since it was last sent.
    void SaveVisit();
    void ClearVisitCache();

    // Cloud

    void GetUtcTime(const Action& actSuccess, const Action& actFailed) const;
    /// Does nothing before the login has succeeded.
    void ErrorReport(const std::string& condition, const std::string& stackTrace, const std::string& gameMode) const;
    /// Uploads the player's face ("f_") or park ("p_") picture; `actEnd` runs whatever the outcome.
    void SaveThumbnail(const std::string& prefix, std::string jpeg, const Action& actEnd) const;
    /// Uploads the own park's layout file.
    void SaveParkJson(const Action& actSuccess, const Action& actFailed) const;
    /// Enters the own park in the park lists, and tells the player how that went.
    void SendParkInfo() const;
    /// Fills `DB::ListParkInfoNew` or `DB::ListParkInfoPick` and runs one action; the parks' pictures follow.
    void GetOtherUsers(bool isNew, const std::vector<Ref<UIImage>>& imgThms, const Action& actSuccess,
                       const Action& actFailed) const;
    /// Downloads "pj_battle_N.json" into `DBJib::JsonParkBattle`, or "pj_" + user id + ".json" into `JsonParkOther`.
    void GetParkJson(const std::string& fileName, const Action& actSuccess, const Action& actFailed) const;
    /// The image changes when the picture arrives, and stays as it is when none does.
    void GetFaceImage(const Ref<UIImage>& imgObj, const std::string& userName, bool isBot) const;
    /// `actSuccess` runs when the picture has arrived in the image, and nothing when it does not.
    void GetParkImage(const Ref<UIImage>& imgObj, const std::string& userName, const Action& actSuccess = {}) const;
    /// Claims a gift, and tells the player how that went.
    void Compensation() const;

    // Battle

    /// Draws the nine bots of a new battle room into `DB::BotStock`, and runs one action before it returns.
    void AutoGetBotPlayers(const Action& actSuccess, const Action& actFailed) const;
    /// A made-up name of 3 to 7 characters.
    static std::string genRandomName();

    void awake() override;
    void update() override;

    Ref<UIController> _uic;
    Ref<ConnectLocal> connectLocal;
    Ref<ConnectDynamoDB> connectDynamoDB;
    Ref<ConnectStrage> connectStrage;
    Ref<ConnectLambda> connectLambda;
    Action ActionSuccessLogin;
    Action ActionFailedLogin;

private:
    void showClockFailure() const;
    void registerPlayer() const;
    void loadPlayer() const;
    void finishLogin(bool isSuccessLogin);

    bool isReport = false;
    std::optional<DDBVisit> visitCache;
    int savedVisitEx = 0;
};

}  // namespace velmora
