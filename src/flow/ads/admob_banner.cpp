/*
 * Creates the banner when it is first to be shown, and from then on shows or hides that same ad.
 * Hiding it before then creates nothing.
 */
#include "flow/ads/admob_banner.h"

#include "platform/ads/ad_service.h"

namespace velmora {

void AdmobBanner::Show(bool isshow) {
    OnShow = isshow;
    if (!banner_) {
        if (isshow) RequestBanner();
    } else if (isshow) {
        banner_->show();
    } else {
        banner_->hide();
    }
}

void AdmobBanner::RequestBanner() {
    banner_ = AdService::create(Ad::Format::Banner);
    banner_->load(app().settings().text("ads.units.banner"));
    OnShow = true;
}

void AdmobBanner::onDestroy() {
    if (banner_) banner_->object().destroy();
}

}  // namespace velmora
