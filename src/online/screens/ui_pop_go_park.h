#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class RectTransform;
class SkaterEdit;
class Texture;
class UIController;
class UIImage;

/// The popup that shows another player, their outfit and their park, and takes the player there.
class UIPopGoPark : public Component {
public:
    static constexpr const char* kPictureTemplate = "Prefab/ui/ParkPicture";

    /// `isOpen` says whether that player's park is published. Without a `sprite` its picture is fetched.
    void ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                   const std::string& trick, std::shared_ptr<Texture> sprite);
    bool IsPop() const;
    void ToPopClose();

    /// Of the player shown last: the bot in another player's park rides with them.
    std::string CurrentStrWear;
    std::string CurrentStrTrick;
    /// Closes the list that opened the popup. It runs only when the player does move.
    Action ActChangePark;

    Ref<UIController> uiController;
    Ref<GameObject> goPop;
    Ref<Label> txName;
    Ref<RectTransform> rectTxPark;
    Ref<GameObject> goPictureFrame;
    Ref<SkaterEdit> skaterEdit;
    Ref<Button> btnGoPark;
    Ref<Button> btnClosePop;
    Ref<GameObject> goNotOpen;

private:
    void awake() override;

    void showPlayer(const std::string& uname, const std::string& dname, const std::string& wear,
                    const std::string& trick);
    void showPark(bool isOpen, std::shared_ptr<Texture> sprite);

    void toChangePark();
    bool isAlreadyThere() const;
    void toOwnPark();
    void toOtherPark();
    void moveTo(const std::string& owner);

    std::string currentUserName;
    Ref<UIImage> imgPark;
};

}  // namespace velmora
