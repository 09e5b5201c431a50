#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UIImage;

/// One mission's picture and figures, from which it is played or, for some, its park is ridden freely.
class UIPopMissionPark : public Component {
public:
    void Show(int idm);
    bool IsPop() const;
    void Close();

    Ref<UIController> uiController;
    Ref<GameObject> goPop;
    Ref<UIImage> imgThm;
    Ref<Label> txStage, txMisScore, txTime, txReward, txRecord;
    Ref<GameObject> goCrown, goNoPark, goDoubleBtn;
    Ref<Button> btnGoMis, btnDblMis, btnDblFree;

private:
    void awake() override;

    void toMission();
    void toFree();
    void changePark();

    int idTemp = 0;
};

}  // namespace velmora
