#pragma once

#include "platform/scene/component.h"

namespace velmora {

class UIImage;
class Label;
struct JibStockInfo;

/// One kind in the editor's catalogue. Under its picture stands its size, or how many are left, or the price of one
/// more.
class UIParkJibAddThm : public Component {
public:
    void SetNum(const JibStockInfo& jsi);

    /// The kind.
    int id = 0;
    Ref<UIImage> picture;
    /// The coin, with the price.
    Ref<GameObject> goCoin;
    Ref<Label> txCoinNum;
    Ref<Label> txHaveNum;
};

}  // namespace velmora
