#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class RectTransform;
class UIController;
class UITrickBar;
class UITrickBox;
struct TrickInfo;

/// The trick setup: fills the eight slots of the queue from the tricks owned, buys levels, and chooses between
/// automatic and manual selection. It also holds the page on which the gacha is started.
class UIEditTrick : public Component {
public:
    void Init();
    void ShowTrick(bool isshow);
    bool IsActive() const;
    /// While the gacha page or a side panel is open it closes that instead, and answers false.
    bool IsCanBack();
    /// Stores the selection mode on show, when it is not the stored one.
    void SaveAM();
    /// Rebuilds the list of the tricks owned.
    void MakeList();
    /// Selects a slot and opens that list.
    void ShowInventory(int ind);
    void ShowGachaPage();

    Ref<UIController> uiController;
    Ref<GameObject> goTrick;

    Ref<GameObject> goTable;
    std::vector<Ref<UITrickBox>> tableTricks;
    Ref<GameObject> traSelector;
    Ref<Label> txTotal;
    Ref<Button> btnLvUp;
    Ref<Button> btnNewTrick;
    int currentSelectIndex = 0;

    Ref<GameObject> goInventory;
    Ref<GameObject> goListContentAir;
    std::vector<Ref<UITrickBar>> listUtbAir;

    Ref<Button> btnTglAuto, btnTglManual;
    Ref<GameObject> goAuto, goManual;
    /// Each greys out its toggle while the other mode is chosen.
    Ref<GameObject> goTglBgAuto, goTglBgManual;
    Ref<GameObject> goHowManual, goTxHowJp, goTxHowEn;
    Ref<Button> btnHowOk, btnHowOkDont;

    Ref<GameObject> goGacha;
    Ref<Button> btnGet1, btnGet11;
    Ref<Label> txGet1X, txGet11X;
    Ref<Button> btnGachaData, btnGachaDataX;
    Ref<GameObject> goGachaList;
    Ref<Label> txGachaList;

private:
    void start() override;

    void setInfo();
    void addBar(const TrickInfo& trick);
    void showTotal();
    void markQueuedBars();
    void showSelection(bool isShown);
    void tapSlot(int slot);
    void tapBar(const TrickInfo& trick);
    void placeInSelectedSlot(const TrickInfo& trick);

    void askLevelUp();
    void buyLevelUp(const TrickInfo& trick, int price);
    void raiseToMaximum(const TrickInfo& trick);

    void showMode(bool isManual);
    void chooseMode(bool isManual);
    void openHowTo();
    void closeHowTo();

    void initGachaPage();
    void closeGachaPage();
    void showOdds(bool isShown);
    void showPrices();
    int priceOf(int draws) const;
    void requestDraw(int draws);
};

}  // namespace velmora
