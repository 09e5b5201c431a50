#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;

/// The buttons of the menu, each of which leads to a screen or a park.
class UIMainMenu : public Component {
public:
    /// Binds the buttons, fills their texts, and tells of the visits since the last login.
    void Init();
    void ShowBtns(bool isShow);
    bool IsActive() const;
    /// Shows the current EX.
    void SetExOnBtn();
    /// Offers the parks other than that with this id.
    void SwitchMainBtns(int idm);
    void ToGoMission();

    Ref<UIController> uiController;
    Ref<GameObject> goMainBtns;
    Ref<Button> btnEditSkater, btnEditTrick, btnEditPark;
    Ref<Button> btnGoMy, btnGoMission, btnGoOther, btnGoOnline;
    Ref<Button> btnClass, btnSetting, btnVisitor, btnEx;
    Ref<Label> txClass, txVisitor, txEx;
    Ref<GameObject> goInfoVisit;
    Ref<Label> txInfoVisit;
    Ref<Button> btnCloseInfoVisit;

private:
    void start() override;

    void bindButtons();
    /// An action that hides the menu, then opens something else.
    Action leadingTo(Action open);
    void toMyPark();
    void toOtherParks();
    void toEditPark();

    // ui_main_menu_battle.cpp
    void offerBattle();
    void fetchBattlePark();
    void reportFailure();
    void leaveRoomService();
    void goBattle();
};

}  // namespace velmora
