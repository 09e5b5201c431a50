#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UIImage;
struct VisitorInfo;

/// One row of the visitor list.
class UIVisitorBar : public Component {
public:
    static constexpr const char* kTemplate = "Prefab/ui/VisitorBar";

    void SetInfo(const VisitorInfo& visit, Action TapAction);

    Ref<UIImage> imgFace;
    Ref<Label> txName, txTime, txEx;
    Ref<Button> btnThis;
};

/// The list of the visits to the own park that the login fetched, or an invitation to publish the park.
class UIVisitor : public Component {
public:
    /// Fills the screen; once it has rows, they stay for the life of the scene.
    void SetInfo();
    void Show(bool isShow);
    bool IsActive() const;

    Ref<UIController> uiController;
    Ref<GameObject> goListContent;
    Ref<Label> txVisitorNum;
    /// Shown while the own park has never been published.
    Ref<GameObject> goClose;

private:
    void MakeList();
    void openVisitor(const VisitorInfo& visit);
};

}  // namespace velmora
