/*
 * Builds the park browser, the visitor list and the popup for travelling to another park, and
 * registers the templates for their repeated elements. Each builder makes a canvas, adds the
 * component, hands it the hub and then builds nodes that fill the component's fields. The
 * templates are separate functions that set up a root object by themselves, since they are run on
 * an object that is handed to them. Sizes shared by a template and its screen are the constants at
 * the top.
 */
#include "content/screens/online_screens.h"

#include "content/figures/look.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "online/screens/ui_other_park.h"
#include "online/screens/ui_pop_go_park.h"
#include "online/screens/ui_visitor.h"
#include "platform/render/camera.h"
#include "platform/scene/application.h"
#include "rider/look/skater_edit.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr int kBrowserColumns = 4;
constexpr float kBrowserWidth = 1400;
// Four columns take 4 * 312 = 1248 of the 1400 units of the board, which leaves 152 for gaps and
// padding. Change the three values together.
constexpr float kThumbnailSide = 312;
constexpr float kVisitorsWidth = 940;
constexpr float kFaceSide = 104;
constexpr float kPictureSide = 540;
constexpr float kPreviewWidth = 400;

Node RoundedPicture() {
    return Picture().radius(kButtonRadius).fill();
}

/// Where a picture belongs: an icon stands in for it until it arrives.
Node Well(const char* icon, float side) {
    // The icon scales with the well: a side of 104 gives an icon of about 37 units, a side of 540
    // one of about 194.
    return Box(kSunken, {Icon(icon, side * 0.36f).color(kHairline)}).size(side, side);
}

// The park browser

Node Tab(std::string key, Ref<Label>& caption, Ref<GameObject>& mark) {
    // The accent bar under the caption is 280 - 2 * 28 = 224 units wide. It is untouchable so that
    // a press on it still reaches the tab, and `spanWidth` follows `at`, which would reset it.
    return Tappable(Box(kSunken, {Phrase(std::move(key)).textSize(40).as(caption),
                                  Box(kAccent).untouchable().at(kBottom).spanWidth(28, 28).height(8).as(mark)}))
        .size(280, 92);
}

Node Page(Ref<GameObject>& content) {
    // `content` is bound to the grid inside, to which entries are added. The caller binds the
    // scroll view round it, which is what gets shown or hidden.
    return Scroll(Grid(kBrowserColumns).as(content)).grow();
}

void BuildThumbnail(GameObject& object) {
    // The root carries the size, because the well built below it is a child and gives the root
    // none.
    object.add<RectTransform>().size = {kThumbnailSide, kThumbnailSide};
    Tappable(Well(icons::kMap, kThumbnailSide).with({RoundedPicture()})).build(object);
}

// The visitor list

Node Invitation() {
    return Column({Icon(icons::kConstruction, 140).color(kAccent), Title("visitors.invitation"),
                   Phrase("visitors.invitationBody").regular().color(kMuted).wrap()})
        .gap(28)
        .align(0.5f);
}

void BuildVisitorBar(GameObject& object) {
    // 104 + 28 = 132 units, which is the face plus the bar's padding of 14 above and below. A
    // change of that padding needs the same change here.
    object.add<RectTransform>().size.y = kFaceSide + 28;
    auto& bar = object.add<UIVisitorBar>();
    // The card's button covers the whole bar. The well round the face has a panel of its own and
    // is made untouchable so that it does not catch the press.
    Tappable(Card({Well(icons::kPerson, kFaceSide).untouchable().with({RoundedPicture().as(bar.imgFace)}),
                   Column({Text().textSize(42).left().as(bar.txName),
                           Text().textSize(kSmallText).regular().color(kMuted).left().as(bar.txTime)})
                       .gap(2)
                       .grow(),
                   CurrencyMark(Currency::Ex), Text().textSize(44).left().minWidth(90).as(bar.txEx),
                   Icon(icons::kChevronRight).color(kMuted)}))
        .padding(14)
        .fill()
        .as(bar.btnThis)
        .build(object);
}

// The popup

/// A rider and a camera of their own, which exist only while the popup is up. Gives what the camera sees.
TexturePtr BuildPreviewStage(UIPopGoPark& popup) {
    // Rider and camera are children of the popup's object, so they are switched on and off with
    // it.
    GameObject& rider = popup.object().createChild("Preview");
    rider.transform().setEulerAngles({0, 155, 0});
    popup.skaterEdit = AddPreviewLook(rider);

    GameObject& eye = popup.object().createChild("PreviewCamera");
    eye.transform().setPosition({0, 1.15f, -4.2f});
    // The direction depends on where the camera stands, so the position is set first. The camera
    // looks slightly down, from a height of 1.15 to one of 0.92.
    eye.transform().lookAt({0, 0.92f, 0});
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 29;
    camera.cullingMask = MaskOf(Layer::Preview);
    camera.background = kClear;
    // One and a half times the units of the portrait, 600 by 810. The proportions stay those of
    // 400 by 540, so stretching the picture in `Portrait` does not distort it.
    return camera.renderIntoTexture(kPreviewWidth * 1.5f, kPictureSide * 1.5f);
}

Node Portrait(TexturePtr view) {
    const auto stretch = [](GameObject& object) { object.require<UIImage>().stretches = true; };
    return Box(kRaised, {Picture(std::move(view)).also(stretch).fill()}).size(kPreviewWidth, kPictureSide);
}

Node NotPublished() {
    return Card({Icon(icons::kLock).color(kMuted), Phrase("browser.notPublished").color(kMuted)})
        .justify(0.5f)
        .height(kTarget);
}

void BuildParkPicture(GameObject& object) {
    // The same side as the well bound to `goPictureFrame`, so a picture placed there covers its
    // icon.
    object.add<RectTransform>().size = {kPictureSide, kPictureSide};
    Widget::addTo<UIImage>(object).radius = kButtonRadius;
}

}  // namespace

UIOtherPark& BuildParkBrowser(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "OtherParks", Depth::Screens);
    auto& browser = canvas.add<UIOtherPark>();
    browser.uiController = hub;
    // Both pages grow in the same column. The second starts hidden, so the first has all the
    // remaining height; with both active they would share it.
    WideBoard({Row({Heading(icons::kPublic, "menu.otherParks").grow(),
                    Tab("browser.pick", browser.txTabPick, browser.goMarkPick).as(browser.btnTabPick, "btnTabPick"),
                    Tab("browser.new", browser.txTabNew, browser.goMarkNew).as(browser.btnTabNew, "btnTabNew")}),
               Page(browser.goContentPick).as(browser.goPick, "goPick"),
               Page(browser.goContentNew).as(browser.goNew, "goNew").hidden()},
              kBrowserWidth)
        .spanHeight(kHeaderHeight, kMargin)
        .as(browser.goOther)
        .hidden()
        .build(canvas);
    return browser;
}

UIVisitor& BuildVisitorScreen(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "Visitors", Depth::Screens);
    // The whole canvas is switched off here, before the component is added, and the board itself
    // is not hidden. Showing the screen therefore means activating the canvas, unlike in the
    // browser, where the board is switched.
    canvas.setActive(false);
    auto& visitors = canvas.add<UIVisitor>();
    visitors.uiController = hub;
    Board({Row({Heading(icons::kGroup, "menu.visitors").grow(), Phrase("visitors.total").color(kMuted),
                Text().textSize(kTitleText).as(visitors.txVisitorNum)}),
           Divider(), Scroll(Column().gap(12).as(visitors.goListContent)).grow(),
           Invitation().at(kCentre).spanWidth(60, 60).as(visitors.goClose)})
        .at(kMidRight, {-2 * kMargin, 0})
        .width(kVisitorsWidth)
        .spanHeight(2 * kMargin, 2 * kMargin)
        .build(canvas);
    return visitors;
}

UIPopGoPark& BuildGoParkPopup(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "GoPark", Depth::OverScreens);
    canvas.setActive(false);
    auto& popup = canvas.add<UIPopGoPark>();
    popup.uiController = hub;
    popup.goPop = canvas;
    // The park label follows the name as one phrase: "Ann's park", with no gap before the apostrophe.
    Scrim({Board({Row({Row({Text().textSize(60).as(popup.txName),
                            Phrase("browser.parkOf").textSize(40).color(kMuted).as(popup.rectTxPark)})
                           .gap(0)
                           .align(1),
                       Spacer(), IconButton(icons::kClose).size(88, 88).as(popup.btnClosePop, "btnClosePop")})
                      .gap(4),
                  Row({Portrait(BuildPreviewStage(popup)), Well(icons::kMap, kPictureSide).as(popup.goPictureFrame)}),
                  MainKey({Icon(icons::kElectricScooter, 60), Phrase("browser.go").textSize(44)})
                      .as(popup.btnGoPark, "btnGoPark"),
                  NotPublished().as(popup.goNotOpen)})
               .width(kPreviewWidth + kGap + kPictureSide + 72)
               .at(kCentre, {0, 50})})
        .build(canvas);
    return popup;
}

void RegisterOnlineScreens(Resources& resources) {
    // Each name is tied to the function that furnishes one instance, so these must be registered
    // before anything asks for the templates.
    resources.add(UIOtherPark::kThumbnailTemplate, Template{BuildThumbnail});
    resources.add(UIVisitorBar::kTemplate, Template{BuildVisitorBar});
    resources.add(UIPopGoPark::kPictureTemplate, Template{BuildParkPicture});
}

}  // namespace velmora
