#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace velmora {

class BattleManager;
class Button;
class Label;
class Skater;
class Texture;
class UIController;
class UIImage;

/// The battle's layer over the riding display: the live list, messages, the entry list, bumps and the results.
class UIBattle : public Component {
public:
    /// Stands for a name or a score that is not there yet.
    static constexpr const char* kBlank = "-----";

    /// Cyan for the player's own rider, white for all others.
    static Color ColorOf(const Skater& rider);

    void Init();

    /// Rows count from 1 in `SetList` and from 0 in `SetColor`; one that does not exist is ignored.
    void SetList(int r, const std::string& n, const std::string& s);
    void SetColor(int ind, Color cl);
    void ResetListBySkaters();
    void RemoveList();

    /// These two show for two seconds.
    void ShowMes(const std::string& mes, Color cl);
    void ShowBump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on, int res);

    /// Fills the entry list. From here on the battle cannot be left until it is over.
    void LoadEntryThumbnail();
    void ShowEntryList(bool isshow);
    bool IsShowEntryList() const;

    /// Takes names and scores from the live list, which must have been ranked in the same order.
    void ShowResult(const std::vector<int>& rankOrder);
    void ShowEndButton();

    void start() override;
    void update() override;

    Ref<BattleManager> battleManager;

    Ref<GameObject> goRankList;
    std::vector<Ref<Label>> txRanks, txNames, txScores;

    Ref<GameObject> goRankListR;
    std::vector<Ref<GameObject>> goResultRows;
    std::vector<Ref<Label>> txNamesR, txScoresR, txResultClass;
    std::vector<Ref<UIImage>> imgResultFaces;

    Ref<GameObject> goMessage;
    Ref<Label> txMessage;

    Ref<GameObject> goEntryList;
    std::vector<Ref<GameObject>> goEntrySlots;
    std::vector<Ref<UIImage>> imgEntryFaces;
    std::vector<Ref<Label>> txEntryNames, txEntryClass, txAchieves;

    Ref<GameObject> goBump;
    Ref<Label> txBumpMe, txBumpMeNum, txBumpYou, txBumpYouNum;
    Color colorBumpWin;
    Color colorBumpLose;

    Ref<Button> btnEnd;
    Ref<Button> btnLeave;

private:
    void showBriefly(GameObject& panel, const char* removal);
    void fillEntrySlot(std::size_t slot, const Skater& rider);
    void fillResultRow(std::size_t row, std::size_t place);
    std::shared_ptr<Texture> faceOf(const Skater& rider, std::size_t place) const;

    void leaveBattle();
    void endBattle();
    void leaveWithAdvertisement();
    void stopOwnRider();
    UIController& hub() const;

    /// Each rider's face in the entry list, by user name.
    std::map<std::string, Ref<UIImage>> dicImgThms;
};

}  // namespace velmora
