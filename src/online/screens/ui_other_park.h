#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UIImage;

/// The park browser: a grid of park pictures on two tabs, the featured parks and the newest.
class UIOtherPark : public Component {
public:
    static constexpr const char* kThumbnailTemplate = "Prefab/ui/thmPark";

    /// Showing it opens the featured tab.
    void ShowOtherParks(bool isShow);
    bool IsActive() const;
    bool IsLoadedPickList() const { return !imgThmsPick.empty(); }
    bool IsLoadedNewList() const { return !imgThms.empty(); }

    Ref<UIController> uiController;
    Ref<GameObject> goOther;
    Ref<Button> btnTabNew, btnTabPick;
    Ref<Label> txTabNew, txTabPick;
    /// The lines that mark the tab on show.
    Ref<GameObject> goMarkNew, goMarkPick;
    Ref<GameObject> goNew, goPick;
    Ref<GameObject> goContentNew, goContentPick;

private:
    using Thumbnails = std::vector<Ref<UIImage>>;

    void awake() override;
    void start() override;

    /// Loads again when the list is older than half an hour, or could not be loaded.
    void toTabNew();
    /// Loads once in a scene.
    void toTabPick();
    void showPage(bool isNew);
    void load(bool isNew, const Thumbnails& thumbnails);
    void MakeList(GameObject& goList, Thumbnails& listImg, int num, const std::string& name);
    void openPark(std::size_t index);

    Thumbnails imgThms;
    Thumbnails imgThmsPick;
};

}  // namespace velmora
