/*
 * Plays reward videos, interstitials and the banner on the playtest's clock and checks when each
 * may appear and what a video pays. Many waits lie just short of a limit and then just past it, so
 * they have to change together with the limits.
 */
#include "flow/ads/ad_mob_reward.h"
#include "menus/menu_fixture.h"
#include "platform/ads/ad_service.h"
#include "platform/device/device.h"

namespace velmora {
namespace {

class Ads : public MenuFixture {
protected:
    bool isBannerShown() {
        // The banner object may not exist yet, which counts as not shown.
        const GameObject* banner = play.game().scene().find("Banner");
        return banner && banner->require<Ad>().isOnScreen();
    }

    /// Closes it again.
    bool showsInterstitial(float span) {
        hub().ShowInterstitial(span);
        if (!canTap("btnCloseAd")) return false;
        play.run("key Escape\nwait 0.5");
        EXPECT_TRUE(canTap("btnOllie"));
        return true;
    }
};

TEST_F(Ads, AVideoPaysOnlyWhenWatchedToItsEndAndFiveTimesInASeries) {
    openMenu();
    // Closed after 4 seconds, the video pays nothing and no other is ready at once. Watched for
    // 5.2 seconds it pays 50, so five of them bring 100 to 350.
    play.run("tap btnEx\ntap btnAddEx\ntap btnYes\nwait 4");
    EXPECT_TRUE(hub().IsOnVideo());
    play.run("tap btnCloseAd\nwait 2\nexpect /player/ex == 100");
    EXPECT_FALSE(hub().IsOnVideo());
    play.tap("btnAddEx");
    EXPECT_EQ(dialog(), tr("ads.noVideo"));
    play.run("tap btnOk\nwait 2");

    for (int video = 1; video <= 5; ++video) {
        play.run("tap btnAddEx\ntap btnYes\nwait 5.2\ntap btnCloseAd\ntap btnOk\nwait 3.5");
        EXPECT_EQ(db().CurrentEx, 100 + 50 * video);
        EXPECT_FALSE(canTap("btnAddEx"));
        play.run("tap BtnBack\ntap btnEx");
    }
    EXPECT_FALSE(canTap("btnAddEx"));

    restart();
    openMenu();
    play.run("tap btnEx\nexpect /player/ex == 350");
    EXPECT_FALSE(canTap("btnAddEx"));
}

TEST_F(Ads, InterstitialsKeepTheirDistance) {
    EXPECT_FALSE(showsInterstitial(120));
    EXPECT_TRUE(showsInterstitial(90));
    // 58 seconds stay short of the span of 60, and 2 more complete it.
    play.wait(58);
    EXPECT_FALSE(showsInterstitial(60));
    play.wait(2);
    EXPECT_TRUE(showsInterstitial(60));
}

TEST_F(Ads, TheBannerComesAfterThreeMinutesAndGivesWayToTheMenu) {
    db().RemoveBots();
    play.wait(170);
    EXPECT_FALSE(isBannerShown());
    // 170 seconds plus at most 11 enclose the three minutes.
    ASSERT_TRUE(play.until([this] { return isBannerShown(); }, 11));
    openMenu();
    // After the menu closes, the banner stays away for 4.5 seconds and is back by 5.5.
    play.run("wait 10\nkey Escape\nwait 4.5");
    EXPECT_FALSE(isBannerShown());
    play.wait(1);
    EXPECT_TRUE(isBannerShown());

    play.game().scene().load("SoloPark");
    play.wait(1);
    EXPECT_FALSE(isBannerShown());
}

TEST_F(Ads, AFailedVideoIsRetriedFourTimesAndOnlyWithANetwork) {
    int retries = 0;
    bool reachable = true;
    // Each retry first asks whether the device is reachable. A single no ends the series, so the
    // count then stops at 1.
    app().service<Device>().isReachable = [&] {
        ++retries;
        return reachable;
    };
    app().service<AdService>().initialise("");
    hub().admobReward->RequestRewardBasedVideo();
    play.wait(30);
    EXPECT_EQ(retries, 4);
    EXPECT_EQ(hub().admobReward->Phase, AdMobReward::AdPhase::LOADING);

    reachable = false;
    retries = 0;
    play.game().scene().load("SoloPark");
    play.wait(30);
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace velmora
