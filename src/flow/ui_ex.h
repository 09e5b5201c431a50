#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;

/// The EX exchange: coins or X for EX, dearer each time, and a video that earns EX.
class UIEx : public Component {
public:
    static constexpr int kCoinsOffered = 100;
    static constexpr int kXOffered = 10;

    /// Shows the EX, and the video button if a video can be watched.
    void SetExNum(bool isForceHideBtn);

    Ref<UIController> uiController;
    Ref<Button> btnExCoin;
    Ref<Label> txExCoin;
    Ref<Button> btnExX;
    Ref<Label> txExX;
    Ref<Label> txEx;
    Ref<Button> btnAddEx;

private:
    void awake() override;
    void start() override;

    void setPrice();
    void toChangeCoin();
    void toChangeX();
    void exchange(int kind, int price, const Action& gain, std::string_view messageKey);

    int priceCoin = 0;
    int priceX = 0;
};

}  // namespace velmora
