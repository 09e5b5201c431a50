/*
 * Places the player's line on the class scale and writes the name, class and progress beside it.
 */
#include "flow/ui_class.h"

#include <fmt/core.h>

#include "platform/ui/label.h"
#include "state/db.h"

namespace velmora {

void UIClass::SetClassInfo(int classIndex, float percent) {
    constexpr float kClassHeight = 56;
    const auto index = static_cast<std::size_t>(classIndex);
    // Class 4 at 50 percent gives -(0 + 28) = -28.
    goLine->anchoredPosition.y = -(linePosY.at(index) + percent * kClassHeight / 100);
    txName->setText(DB::instance().UserDisplayName);
    txNum->setText(fmt::format("[ {} ]  -  {}%", StrClasses.at(index), percent));
}

}  // namespace velmora
