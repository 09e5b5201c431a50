/*
 * Extends the common scene into the solo park by building the menu's screens and storing most of
 * them in the hub, through which other code reaches them. `BuildCommonScene` has to run first,
 * since it creates the hub that nearly all the later calls need. The splash, the mission screens
 * and the advertisement holders are built without a result being stored here.
 */
#include "content/rider/effects.h"
#include "content/scenes/scenes.h"
#include "content/screens/ad_cards.h"
#include "content/screens/common_screens.h"
#include "content/screens/edit_park_screen.h"
#include "content/screens/mission_screens.h"
#include "content/screens/online_screens.h"
#include "content/screens/outfit_screen.h"
#include "content/screens/trick_screen.h"
#include "flow/tricks/ui_edit_trick.h"
#include "flow/tricks/ui_gacha.h"
#include "flow/ui_class.h"
#include "flow/ui_controller.h"
#include "flow/ui_ex.h"
#include "flow/ui_header.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_setting.h"
#include "online/screens/ui_other_park.h"
#include "online/screens/ui_pop_go_park.h"
#include "online/screens/ui_visitor.h"
#include "online/word_filter.h"
#include "park/editor/ui_edit_park.h"
#include "platform/scene/scene.h"
#include "rider/camera/camera_controller.h"
#include "rider/look/picture_controller.h"
#include "rider/look/ui_edit_skater.h"

namespace velmora {

void BuildSoloPark(Scene& scene) {
    UIController& hub = BuildCommonScene(scene);
    BuildSplash(scene);
    // Lives on the hub's own object, as it has nothing to show.
    hub.wordFilter = hub.object().add<WordFilter>();
    hub.uiHeader = BuildHeader(scene, hub);
    hub.uiMainMenu = BuildMainMenu(scene, hub);
    hub.uiEx = BuildExchange(scene, hub);
    hub.uiSetting = BuildSettings(scene, hub);
    hub.uiClass = BuildClassPanel(scene);
    hub.uiOtherPark = BuildParkBrowser(scene, hub);
    hub.uiVisitor = BuildVisitorScreen(scene, hub);
    hub.uiPopGoPark = BuildGoParkPopup(scene, hub);
    hub.uiEditTrick = BuildTrickScreen(scene, hub);
    hub.uiGacha = BuildGachaScreen(scene, hub);
    hub.uiEditSkater = BuildOutfitScreen(scene, hub);
    // Sits on the camera's object, so it relies on the camera controller that the common scene
    // stored in the hub.
    hub.pictureController = hub.cameraController->object().add<PictureController>();
    // Takes no scene, unlike the other screens, and gets by with what the hub refers to.
    hub.uiEditPark = BuildEditParkScreen(hub);
    BuildMissionList(scene, hub);
    BuildMissionRun(scene, hub);
    AddAdHolders(scene, hub);
}

}  // namespace velmora
