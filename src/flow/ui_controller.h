#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

class AdMobReward;
class AdmobBanner;
class Button;
class CameraController;
class Connect;
class MissionManager;
class ParkEditor;
class PictureController;
class ProgressManager;
class RectTransform;
class Skater;
class UIClass;
class UIRank;
class UIDialog;
class UIEditPark;
class UIEditSkater;
class UIEditTrick;
class UIEx;
class UIGacha;
class UIHeader;
class UIMainMenu;
class UIMissionPark;
class UIOtherPark;
class UIPopGoPark;
class UIPopMissionPark;
class UISetting;
class UIVisitor;
class WordFilter;

/// The screen hub of a scene. Components reach each other through it; it switches between the riding view and the
/// menu, opens and closes the screens, and runs the back key.
class UIController : public Component {
public:
    /// Takes the park scene's first local rider, binds the screens and opens the riding view.
    void Init(Skater& rider);
    /// Takes each later local rider.
    void SetS(Skater& rider);

    // Riding view and menu

    void OpenSkate();
    /// Quits the game when nobody is logged in.
    void OpenMenu();
    void toMain();
    void ShowSkateUI(bool isShow);
    void ShowBattleUI();
    /// The back key and the back button.
    void back();
    /// The riding display is hidden, and not for the gacha.
    bool IsMenu() const;
    bool IsMenuToSkater();

    // Screens

    void OpenEditSkater(bool isOpen);
    void OpenEditTrick(bool isOpen);
    void OpenEditPark(bool isOpen);
    void OpenMission(bool isOpen);
    void OpenOtherPark();
    void SetParkList();
    void OpenVisitors();
    /// Asks whether other players' parks may be ridden in shared rooms.
    void ConfirmMO(Action actYes, Action actNo);
    /// Takes the face picture; the back key rests for the half second that this lasts.
    void CaptureFace();
    void SetSelector();
    bool IsTrickShow() const;
    bool IsOnEditSkater() const;
    bool IsOnOtherList() const;

    // The gacha

    /// Opens its page in the trick setup, which must be on show.
    void ShowGacha();
    /// Asks, draws `len` tricks for `cost` X, and sets the stage in the own park.
    void StartGacha(int len, int cost);
    /// Back from the stage to the trick setup.
    void EndGacha();

    // Parks and riders

    /// Moves to the own park (0), another player's (1) or a mission's (3). `isMyMul` shares the own park as a room.
    void GoOtherPark(int parkId, bool isMyMul);
    /// Leaves the room service and makes a local rider where the shared one stood.
    void DisconnectMultiplay();
    /// Returns to the own park from a visit, whose record it sends, or from a mission.
    void goHome();
    /// Runs the action at once, or in a shared room once the player has agreed to leave it.
    void outsideRoom(const Action& action);
    void RemoveSkaters();

    // Advertisements

    static constexpr float kSpanAtParkChange = 60;

    /// Shows one if more than `span` seconds have passed since the last.
    void ShowInterstitial(float span);
    static void ShowInterstitialAfterBattle();
    /// Starts the time between interstitials afresh.
    static void ReWaitInter();
    /// A video is loaded, and the player has not had the series' share.
    static bool IsEnableAdBtn();
    /// Offers a video for EX.
    void ReqAdMovie();
    bool IsOnVideo() const;
    /// Hides the banner until the player has ridden for its full wait again.
    void ReWaitBanner();
    /// Hides the banner for the chat input.
    void TempHideBanner();
    /// Before the battle scene is loaded.
    void ResetAd();

    Ref<Skater> skater;
    Ref<CameraController> cameraController;
    Ref<UIDialog> dialog;
    Ref<UIHeader> uiHeader;
    Ref<UIGacha> uiGacha;
    Ref<PictureController> pictureController;
    Ref<UIClass> uiClass;
    Ref<UIRank> uiRank;
    Ref<UIVisitor> uiVisitor;
    Ref<UIEx> uiEx;
    Ref<UISetting> uiSetting;
    Ref<Connect> connect;
    Ref<MissionManager> missionManager;
    Ref<WordFilter> wordFilter;
    Ref<ProgressManager> progressManager;
    Ref<ParkEditor> parkEditor;
    Ref<AdMobReward> admobReward;
    Ref<AdmobBanner> admobBanner;
    Ref<GameObject> goUiOnSkate;
    Ref<RectTransform> rectUiJoyStick;
    Ref<RectTransform> rectUiJoyStickOllie;
    Ref<GameObject> goUiBattle;
    Ref<UIMainMenu> uiMainMenu;
    Ref<UIPopGoPark> uiPopGoPark;
    Ref<UIPopMissionPark> uiPopMisPark;
    Ref<UIMissionPark> uiMissionPark;
    Ref<UIEditSkater> uiEditSkater;
    Ref<UIEditTrick> uiEditTrick;
    Ref<UIEditPark> uiEditPark;
    Ref<UIOtherPark> uiOtherPark;
    Ref<Button> BtnBack;
    Ref<Button> BtnMenu;

    /// Where the rider stands while the menu is open.
    Vec3 PosBackSkater;

private:
    void awake() override;
    void update() override;

    void holdRiderStill();
    static void pauseBots();
    void checkReview();
    void switchBots();
    void switchRoom(bool isMyMul);

    void lowerPreviewedRider();
    void enterGachaStage(int len);

    void initAds();
    void handleVideoEnd();
    void getReward();
    void runBannerTimer();
    bool allowsBanner() const;
    void hideBannerForMenu();

    void leaveMainMenu();
    bool closeOpenScreen();
    bool closePanel(const Component& panel);
    bool backInSettings();
    bool backInParkEditor();
    bool closeOnlineScreen();
    void closeParkBrowser();
    bool backInTrickSetup();
    bool closeMissions();
    bool backInOutfitEditor();
    void keepOutfit();
    void askToQuit();

    bool onCapture = false;
    /// Seconds of riding towards the banner.
    float timeWaitBanner = 0;
};

}  // namespace velmora
