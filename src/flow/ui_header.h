#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class InputField;
class Label;
class UIController;

/// The bar above the menu, with the player's name, which can be changed there, and balances.
class UIHeader : public Component {
public:
    void Init();
    void ShowHeader(bool isShow);
    void ShowNameBtn(bool isShow);
    /// Shows the current name and balances.
    void ResetHeaderInfo();
    /// Opens the panel on which X is turned into coins.
    void ShowAddCoin();

    Ref<UIController> uiController;
    Ref<GameObject> goHeader;
    Ref<Label> txName, txX, txCoin;
    Ref<InputField> inputName;
    Ref<Button> btnName, btnNameBase, btnAddCoin;

private:
    void start() override;

    void changeName();
    void endEdit(const std::string& name);
    void exchangeCoins(int coins);
};

}  // namespace velmora
