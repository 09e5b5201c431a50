#pragma once

#include <array>

#include "platform/scene/component.h"

namespace velmora {

class Label;
class RectTransform;

/// The player's battle class on a scale from "N" up to "KING".
class UIClass : public Component {
public:
    static constexpr std::array StrClasses{"N", "G", "F", "E", "D", "C", "B", "A", "S", "KING"};
    /// The height of each class's line above the middle of the scale.
    static constexpr std::array<float, 10> linePosY{-224, -168, -112, -56, 0, 56, 112, 168, 224, 287};

    /// `classIndex` counts in `StrClasses`; `percent` is the progress towards the next class.
    void SetClassInfo(int classIndex, float percent);

    Ref<RectTransform> goLine;
    Ref<Label> txName;
    Ref<Label> txNum;
};

}  // namespace velmora
