#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The bar above the menu, with the player's name and balances.
class UIHeader : public Component {
public:
    /// Shows the current name and balances.
    void ResetHeaderInfo();
    void ShowAddCoin();
};

}  // namespace velmora
