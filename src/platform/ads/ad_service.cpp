/*
 * Creates advertisements from one prefab per format, keeps them across scene loads and shares a
 * single rewarded video, made when first requested.
 */
#include "platform/ads/ad_service.h"

#include <array>

namespace velmora {

const char* AdService::templatePath(Ad::Format format) {
    // Indexed by Ad::Format, so the order must match the enum's.
    constexpr std::array kPaths{"Prefab/ads/Interstitial", "Prefab/ads/RewardedVideo", "Prefab/ads/Banner"};
    return kPaths.at(static_cast<std::size_t>(format));
}

Ad& AdService::create(Ad::Format format) {
    GameObject& object = app().scene().instantiate(templatePath(format));
    app().scene().keepAcrossLoads(object);
    return object.require<Ad>();
}

Ad& AdService::rewardedVideo() {
    if (!rewardedVideo_) rewardedVideo_ = create(Ad::Format::RewardedVideo);
    return *rewardedVideo_;
}

}  // namespace velmora
