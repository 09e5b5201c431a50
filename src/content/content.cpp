/*
 * Gathers the registration of all content in one call, which hands the same Resources to each
 * content module in turn. The scenes are entered here directly, and the other modules enter their
 * own paths.
 */
#include "content/content.h"

#include "content/clips/clips.h"
#include "content/figures/catalogue.h"
#include "content/park/jib_templates.h"
#include "content/rider/rider_template.h"
#include "content/rig/scooter.h"
#include "content/scenes/scenes.h"
#include "content/screens/ad_cards.h"
#include "content/screens/mission_screens.h"
#include "content/screens/online_screens.h"
#include "content/screens/trick_rows.h"
#include "content/sounds/sounds.h"
#include "platform/scene/application.h"

namespace velmora {

void RegisterContent(Resources& resources) {
    // The build function is passed, not called, so no scene is made at this point. The string is
    // the key that the scene is looked up by, so whoever loads it must use the same spelling.
    resources.add("SoloPark", SceneTemplate{BuildSoloPark});
    resources.add("BattlePark", SceneTemplate{BuildBattlePark});
    RegisterMissionPictures(resources);
    RegisterAdCards(resources);
    RegisterEffects(resources);
    RegisterOnlineScreens(resources);
    RegisterMusic(resources);
    RegisterParkObjects(resources);
    RegisterClips(resources);
    RegisterScooter(resources);
    RegisterFigures(resources);
    RegisterTrickBar(resources);
    RegisterRider(resources);
}

}  // namespace velmora
