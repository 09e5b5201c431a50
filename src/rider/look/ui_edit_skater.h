#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "rider/look/outfit_choices.h"

namespace velmora {

class Button;
class CameraController;
class Label;
class SkaterEdit;
class UIController;

/// The outfit editor. Every pick shows on the player's rider at once; those not owned add up to an unpaid total, and
/// are bought at the checkout or taken back on leaving. Cursors and prices are always read off the look on show.
class UIEditSkater : public Component {
public:
    /// Opens or closes the editor. Closing it in anything that is not owned puts the saved outfit back on.
    void ShowRootMenu(bool isStart);
    /// The root panel is shown.
    bool IsActive() const;
    /// A category's list is open.
    bool IsThmActive() const;
    /// Closes the open list.
    void BackRoot();
    /// Puts the cursors, price tags and total on that outfit.
    void SetAllSelector(const Outfit& texs);
    bool hasUnpaidPicks() const;

    Ref<UIController> uiController;
    Ref<GameObject> goWearRoot;
    /// In the order of `OutfitCategory`.
    std::vector<Ref<Button>> btnsWearSelect;

    Ref<GameObject> goThms;
    Ref<Label> txCategory;
    Ref<GameObject> goWakuBtnsTex, goWakuBtnsColors, goWakuBtnsType;
    /// Shared by all categories. An item or type button holds a picture, and a colour button is a panel.
    std::vector<Ref<Button>> btnsTex, btnsColor, btnsType;
    /// The item, colour and type cursors.
    std::array<Ref<GameObject>, 3> eachSelectors;
    /// Marks the design that shows under the chosen garment and is not owned.
    Ref<Button> btnInnerSelector;
    std::map<Palette, std::vector<Color>> palettes;

    std::vector<Ref<GameObject>> priceTags;
    std::vector<Ref<Label>> prices;
    Ref<GameObject> priceTagSelect, priceTagSelectInner;
    Ref<Label> priceSelect, priceSelectInner;
    Ref<Button> BtnCheck;
    Ref<Label> txCheckNum;

private:
    void awake() override;
    void start() override;

    SkaterEdit& look() const;

    // Each opens or closes one category's list.
    void toPersons(bool isOpen);
    void toHeads(bool isOpen);
    void toTops(bool isOpen);
    void toPants(bool isOpen);
    void toShoes(bool isOpen);
    void toDecks(bool isOpen);
    void toList(OutfitCategory category, bool isOpen);
    /// `closeUp` is the framing while the list is open; without one the camera stays.
    void showList(OutfitCategory category, bool isOpen, void (CameraController::*closeUp)());
    /// The category of the list that was opened last.
    OutfitCategory getCurrentType() const { return category_; }

    void changeTex(int n);
    void changeColor(int n);
    void changeType(int n);
    void check();
    void purchase();
    void takeBack();

    void showLook();
    void showItems(Choice items);
    void setPriceTags(Choice items);
    void showColors(Choice colors, Palette palette);
    void showTypes(Choice types, int item);
    void showDesignMark();
    void setCheckBtn();
    int unpaidTotal() const;

    OutfitCategory category_ = kOutfitPerson;
    Outfit shown_;
    bool showsPickPrice_ = false;  ///< An item has been picked since the list opened: its price shows unless owned.
    /// What the man and the woman wore when the editor was opened.
    std::array<Outfit, 2> defaultCordinate;
};

}  // namespace velmora
