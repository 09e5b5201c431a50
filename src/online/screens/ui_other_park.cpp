/*
 * Runs the park browser's two tabs and hands a tapped park to the popup. Opening a tab shows its
 * page, and if its list is missing or due again, builds empty thumbnails and asks `connect` to
 * fill them. The parks themselves are read from the lists in `DB`, matched to thumbnails by
 * position. That shared index is what ties a button, its picture and its park together.
 */
#include "online/screens/ui_other_park.h"

#include <fmt/format.h>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "online/screens/ui_pop_go_park.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kNewThumbnails = 48;
constexpr int kPickThumbnails = 24;
constexpr float kOtherTabAlpha = 0.5f;

void ShowTab(bool isShown, GameObject& page, GameObject& mark, Label& caption) {
    page.setActive(isShown);
    mark.setActive(isShown);
    caption.style.color.a = isShown ? 1 : kOtherTabAlpha;
}

}  // namespace

void UIOtherPark::awake() {
    btnTabNew->onClick = [this] { toTabNew(); };
    btnTabPick->onClick = [this] { toTabPick(); };
}

void UIOtherPark::start() {
    // The shift is relative, so running it twice would move the panel twice as far.
    RectOf(*goOther).anchoredPosition.x -= DB::instance().WideMargin;
}

void UIOtherPark::ShowOtherParks(bool isShow) {
    goOther->setActive(isShow);
    if (isShow) toTabPick();
}

bool UIOtherPark::IsActive() const {
    return goOther->activeSelf();
}

void UIOtherPark::toTabNew() {
    showPage(true);
    // "Loaded" means that the thumbnails exist, which is so from `MakeList` on, before a reply has
    // come. The time kept in `DB` is what brings a second load.
    if (IsLoadedNewList() && !DB::instance().IsTimeUpdateParkList()) return;
    MakeList(*goContentNew, imgThms, kNewThumbnails, "imgThms");
    load(true, imgThms);
}

void UIOtherPark::toTabPick() {
    showPage(false);
    if (IsLoadedPickList()) return;
    MakeList(*goContentPick, imgThmsPick, kPickThumbnails, "imgThmsPick");
    load(false, imgThmsPick);
}

void UIOtherPark::showPage(bool isNew) {
    ShowTab(isNew, *goNew, *goMarkNew, *txTabNew);
    ShowTab(!isNew, *goPick, *goMarkPick, *txTabPick);
}

void UIOtherPark::load(bool isNew, const Thumbnails& thumbnails) {
    // Holds the dialog and not `this`, so the end of a download does not depend on the browser.
    // Only the newest parks record whether they loaded, because `toTabPick` never asks for that.
    const auto finish = [dialog = uiController->dialog, isNew](bool isSuccess) {
        isSuccess ? dialog->RemoveDialogLoading() : dialog->PutDialogOk(tr("cloud.failed"));
        if (isNew) DB::instance().SetTimeUpdateParkList(isSuccess);
    };
    uiController->dialog->PutDialogLoading();
    DB::instance().connect->GetOtherUsers(isNew, thumbnails, [finish] { finish(true); }, [finish] { finish(false); });
}

void UIOtherPark::MakeList(GameObject& goList, Thumbnails& listImg, int num, const std::string& name) {
    // Loops over a copy of the child list, so that destroying a child cannot disturb the loop.
    for (GameObject* old : std::vector(goList.children())) old->destroy();
    goList.getInParent<ScrollView>()->scrollTo(0);
    listImg.clear();
    for (int index = 0; index < num; ++index) {
        GameObject& thumbnail = app().scene().instantiate(kThumbnailTemplate, &goList);
        auto& button = *thumbnail.getInChildren<Button>();
        button.object().setName(fmt::format("{}[{}]", name, index));
        // The index is captured and not the park, as the parks are not known yet. It must equal
        // the image's position in `listImg`, which holds because the list was cleared and gets one
        // entry per pass.
        button.onClick = [this, index] { openPark(index); };
        listImg.emplace_back(thumbnail.getInChildren<UIImage>());
    }
}

void UIOtherPark::openPark(std::size_t index) {
    const auto open = [this, index](const auto& parks, const Thumbnails& thumbnails) {
        // There may be fewer parks than thumbnails: with 30 parks, a tap on index 35 does nothing.
        if (index >= parks.size()) return;
        const auto& park = parks[index];
        UIPopGoPark& popup = *uiController->uiPopGoPark;
        // The popup is shared with the visitor list, so its opener sets this action anew before
        // showing it.
        popup.ActChangePark = [this] { ShowOtherParks(false); };
        // The texture may still be empty if its download has not ended. The popup then fetches the
        // picture itself.
        popup.ShowPopup(true, park.OwnerName, park.OwnerDisplayName, park.OwnerWear, park.OwnerTrick,
                        thumbnails[index]->texture);
    };
    const DB& db = DB::instance();
    // A button does not know its tab, so the page on show decides which list the index refers to.
    goNew->activeSelf() ? open(db.ListParkInfoNew, imgThms) : open(db.ListParkInfoPick, imgThmsPick);
}

}  // namespace velmora
