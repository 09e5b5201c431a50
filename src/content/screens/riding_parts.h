#pragma once

#include "content/screens/kit.h"

namespace velmora {

class UIController;
class UISkate;

/// The push stick and the trick stick, which is also the ollie button.
kit::Nodes Sticks(UISkate& display, UIController& hub);
/// The two pages of a new player's how-to, in a panel over the whole screen.
kit::Node HowTo(UISkate& display);
/// The hint that the trick stick spins in every direction.
kit::Node SpinHint();
/// The players of a shared room with their chat bubbles, and the chat button.
kit::Node PlayerList(UISkate& display);
kit::Node ChatInput(UISkate& display);

/// A key of the keyboard, as its cap shows it.
kit::Node KeyCap(std::string legend);

}  // namespace velmora
