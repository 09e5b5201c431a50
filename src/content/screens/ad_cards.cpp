/*
 * Registers a template for each advertisement format and adds the components that hold the
 * advertisements. When a template is built, its root gets a canvas and an `Ad`, and the card's
 * nodes are then bound to the fields of that `Ad`. The two full-screen cards share one poster
 * layout, while the banner has its own small strip without a close button.
 */
#include "content/screens/ad_cards.h"

#include "content/screens/kit.h"
#include "flow/ads/ad_mob_interstitial.h"
#include "flow/ads/ad_mob_reward.h"
#include "flow/ads/admob_banner.h"
#include "flow/ui_controller.h"
#include "platform/ads/ad_service.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

Node AdMark() {
    return Box(kClear, {Phrase("ads.label").textSize(24)})
        .border(2, kText)
        .radius(8)
        .untouchable()
        .row(0)
        .padding(12, 2);
}

// `key` names two phrases: "ads.build" gives the headline and "ads.buildDetail" the line below it.
// A new poster needs both texts.
Node Poster(Ad& ad, Color top, Color bottom, const char* icon, const std::string& key) {
    const Node emblem = Box(kText.withAlpha(0.12f), {Icon(icon, 200).color(kAccent)}).radius(kRound).size(320, 320);
    return Gradient(top, bottom,
                    {Column({emblem, Phrase("ads.title").textSize(44).color(kAccent), Phrase(key).textSize(88),
                             Phrase(key + "Detail").textSize(40).regular()})
                         .align(0.5f)
                         .at(kCentre, {0, -40}),
                     AdMark().at(kTopLeft, {kMargin, kMargin}),
                     IconButton(icons::kClose).at(kTopRight, {-kMargin, 24}).as(ad.btnCloseAd, "btnCloseAd")})
        .radius(0)
        .fill(-2);
}

Node Interstitial(Ad& ad) {
    return Poster(ad, Color::hex(0x1b6fa8), Color::hex(0x101c3a), icons::kConstruction, "ads.build");
}

Node RewardedVideo(Ad& ad) {
    const Node scooter = Icon(icons::kElectricScooter, 84).at(kTopRight, {42, -92});
    // The scooter is a child of the box bound to `ad.progress` and anchored to its top right
    // corner, so it travels with the end of the bar.
    const Node track = Box(kSunken, {Box(kAccent, {scooter}).fill().as(ad.progress)}).height(18).grow();
    // The seconds and the check mark share one square of fixed size, so swapping one for the other
    // does not change the length of the track.
    const Node status =
        Group({Text().textSize(56).as(ad.txSecondsLeft), Icon(icons::kCheckCircle, 84).color(kGood).as(ad.goRewarded)})
            .size(96, 96);
    return Poster(ad, Color::hex(0x7a2c9c), Color::hex(0x1c1238), icons::kEmojiEvents, "ads.battle")
        .with({Row({track, status}).gap(48).at(kBottom, {0, -72}).width(1400)});
}

// `Ad` is unused, but the parameter stays so that the signature fits `AddCard`.
Node Banner(Ad& /*ad*/) {
    return Gradient(Color::hex(0x1b6fa8), Color::hex(0x143566),
                    {Icon(icons::kConstruction, 56).color(kAccent), Phrase("ads.build").textSize(30).left().grow(),
                     AdMark()})
        .untouchable()
        .row(16)
        .padding(20, 0)
        .at(kTopLeft, {kMargin, 24})
        .size(640, 100);
}

void AddCard(Resources& resources, Ad::Format format, Node (*card)(Ad&)) {
    // Captured by copy, since the template can be built after `AddCard` has returned and
    // references to its parameters would dangle.
    const auto build = [=](GameObject& root) {
        MakeCanvas(root, format == Ad::Format::Banner ? Depth::Sticks : Depth::Advertisements);
        // The component must exist before `card` runs, because the nodes bind to its fields. The
        // card starts hidden and is reached through `ad.card`.
        auto& ad = root.add<Ad>();
        ad.format = format;
        card(ad).as(ad.card).hidden().build(root);
    };
    resources.add(AdService::templatePath(format), Template{build});
}

}  // namespace

void RegisterAdCards(Resources& resources) {
    AddCard(resources, Ad::Format::Interstitial, Interstitial);
    AddCard(resources, Ad::Format::RewardedVideo, RewardedVideo);
    AddCard(resources, Ad::Format::Banner, Banner);
}

void AddAdHolders(Scene& scene, UIController& hub) {
    // The interstitial gets an object of its own and is not stored in the hub, unlike the other
    // two.
    scene.create("AdMobInterstitial").add<AdMobInterstitial>();
    hub.admobReward = hub.object().add<AdMobReward>();
    hub.admobBanner = hub.object().add<AdmobBanner>();
}

}  // namespace velmora
