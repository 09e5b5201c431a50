/*
 * Builds the park editor's whole screen on one canvas: tools, undo and redo, materials, the
 * catalogue of objects, the purchase popup, the capture view and the camera's sliders. Small
 * builders return Nodes that point into UIEditPark or the camera; the last function builds them
 * all hidden, which fills those references and lists. It then links screen, camera, hub and park
 * editor to one another and adds the gizmos. The order of building matters, as several lists are
 * later told apart only by index.
 */
#include "content/screens/edit_park_screen.h"

#include "content/editor/gizmos.h"
#include "content/screens/kit.h"
#include "flow/ui_controller.h"
#include "park/editor/catalogue.h"
#include "park/editor/ui_edit_park.h"
#include "park/editor/ui_park_jib_add_thm.h"
#include "platform/storage/data_files.h"
#include "rider/camera/camera_controller.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kToolSize{176, 132};
/// What the column of tools takes at the right, and the boards that lie beside it.
constexpr float kToolsWidth = kMargin + kToolSize.x + kGap;
// What the tools and a margin at the left leave of a design width of 1920.
constexpr float kBoardWidth = 1920 - kToolsWidth - kMargin;
constexpr float kSwatchSide = 96;
constexpr int kCatalogueColumns = 7;
/// The park's picture is a square as high as the screen.
constexpr float kHalfPicture = 540;

Node Tool(const char* icon, const char* key) {
    // The calls after Tile override its own size, gap, padding and radius, which suit a larger
    // button.
    return Tile(icon, key).size(kToolSize.x, kToolSize.y).column(0).padding(8).radius(kButtonRadius);
}

/// A tool that the player is likely to want next.
Node MainTool(const char* icon, const char* key) {
    return Tool(icon, key).color(kAccent).textColor(kOnAccent);
}

Node Choosable(Node button) {
    // Highlight by default reaches 4 beyond its parent. Here it is set 4 inside, with a radius
    // smaller by the same 4 so that its corners stay parallel to the button's. It goes by a name
    // that UIEditPark defines, not by a reference, so the name must stay.
    return button.with({Highlight().radius(kButtonRadius - 4).fill(4).named(UIEditPark::kHighlightName).hidden()});
}

Node ToolColumn(UIEditPark& screen) {
    // Both columns stand in the same corner and would overlap if shown together, so the screen
    // gets a reference to each. They are const, and Node(...) makes the copy that the further
    // calls change.
    const Node withoutSelection = Column({
        Tool(icons::kAdd, "editor.add").as(screen.btnAdd, "btnAdd"),
        Tool(icons::kFormatPaint, "editor.paintAll").as(screen.btnTexAll, "btnTexAll"),
        MainTool(icons::kSave, "editor.save").as(screen.btnReserve, "btnReserve"),
        Tool(icons::kPublic, "editor.publish").as(screen.btnRelease, "btnRelease"),
        Tool(icons::kClose, "editor.end").as(screen.btnEnd, "btnEnd"),
    });
    const Node withSelection = Column({
        Choosable(Tool(icons::kOpenWith, "editor.move")).as(screen.btnMove, "btnMove"),
        Choosable(Tool(icons::kRotateRight, "editor.rotate")).as(screen.btnRot, "btnRot"),
        Choosable(Tool(icons::kZoomOutMap, "editor.scale")).as(screen.btnScale, "btnScale"),
        Tool(icons::kFormatPaint, "editor.paint").as(screen.btnTexEach, "btnTexEach"),
        Tool(icons::kContentCopy, "editor.copy").as(screen.btnCopy, "btnCopy"),
        Tool(icons::kDelete, "editor.remove").textColor(kBad).as(screen.btnRemove, "btnRemove"),
    });
    return Group({Node(withoutSelection).gap(12).at(kTopRight).as(screen.onNoSelectBoard),
                  Node(withSelection).gap(12).at(kTopRight).as(screen.onSelectBoard)})
        .at(kTopRight, {-kMargin, kMargin})
        .width(kToolSize.x)
        .as(screen.RightBoard);
}

Node HistoryButtons(UIEditPark& screen) {
    return Group({Tool(icons::kUndo, "editor.undo").at(kBottomLeft).as(screen.btnUndo, "btnUndo"),
                  Tool(icons::kRedo, "editor.redo").at(kBottomRight).as(screen.btnRedo, "btnRedo")})
        .fill(kMargin)
        .as(screen.UndoRedoBoard);
}

// Adds a button and its picture for each id from first up to, but not including, end: a range from
// 3 to 6 gives swatches for 3, 4 and 5. The id is not stored in the widgets. Button and picture
// are appended once per swatch, so equal indices in the two lists belong together.
Node Swatches(UIEditPark& screen, MaterialRange ids) {
    Nodes swatches;
    for (int id = ids.first; id < ids.end; ++id) {
        swatches.push_back(
            Tappable(Box(kHairline, {Picture().radius(12).fill(3).into(screen.imgsThmTex, "imgsThmTex")}))
                .radius(14)
                .size(kSwatchSide, kSwatchSide)
                .into(screen.btnsThmTex, "btnsThmTex"));
    }
    return Row(std::move(swatches)).gap(11).justify(0.5f);
}

Node TextureBoard(UIEditPark& screen) {
    Nodes tabs;
    // The order of the keys is the order of btnsTabTex: 0 is the ground and 4 the container.
    for (const char* key :
         {"editor.tab.ground", "editor.tab.bank", "editor.tab.edge", "editor.tab.rail", "editor.tab.container"}) {
        tabs.push_back(Choosable(Tappable(Box(kRaised, {Phrase(key).fill(12)})))
                           .size(260, 88)
                           .into(screen.btnsTabTex, "btnsTabTex"));
    }
    // All three rows append to the same two lists, so bank swatches come first, then rail, then
    // container; moving a row would shift the indices. The free space runs from kMargin to 1920 -
    // kToolsWidth, and its middle lies (kMargin - kToolsWidth) / 2 from the screen's middle, which
    // is the offset used below.
    return Board({Row(std::move(tabs)).gap(14).justify(0.5f),
                  Swatches(screen, kSlotMaterials[kBankSlot]).as(screen.texBankBoard),
                  Swatches(screen, kSlotMaterials[kRailSlot]).as(screen.texRailBoard),
                  Swatches(screen, kSlotMaterials[kContainerSlot]).as(screen.texCtnBoard)})
        .padding(20)
        .gap(14)
        .at(kTop, {(kMargin - kToolsWidth) / 2, kMargin})
        .width(kBoardWidth)
        .as(screen.TextureBoard);
}

TexturePtr CataloguePicture(int kind) {
    // The texture is given a function instead of pixels. It captures the kind by value, so it does
    // not depend on this call's variables. There is no substitute for a picture that fails to
    // decode.
    const auto read = [kind] { return DecodeImage(ReadDataFile(CataloguePicturePath(kind))).value(); };
    return std::make_shared<Texture>(read, Texture::Wrap::Clamp);
}

// Builds the slot straight into the grid instead of returning a Node, because the Node refers to
// the local references below and must be built while they still exist.
void AddCatalogueSlot(UIEditPark& screen, GameObject& grid, int slot) {
    Ref<UIImage> picture;
    Ref<GameObject> price;
    Ref<Label> coins;
    Ref<Label> stock;
    // The stock count and the price row share one spot at the bottom, so a slot has room to show
    // only one of them.
    GameObject& button =
        Tappable(Box(kRaised, {Picture(CataloguePicture(KindInSlot(slot)))
                                   .radius(kButtonRadius - 5)
                                   .at(kTop, {0, 6})
                                   .size(196, 147)
                                   .as(picture),
                               Text().textSize(30).at(kBottom, {0, -10}).as(stock),
                               Row({CurrencyMark(Currency::Coin, 38), Text().textSize(30).color(kCoin).as(coins)})
                                   .gap(8)
                                   .at(kBottom, {0, -10})
                                   .as(price)}))
            .size(208, 204)
            .into(screen.btnsThmObject, "btnsThmObject")
            .build(grid);
    // The local references are filled by the build above, so they can be copied only after it.
    auto& thumbnail = button.add<UIParkJibAddThm>();
    thumbnail.picture = picture;
    thumbnail.goCoin = price;
    thumbnail.txCoinNum = coins;
    thumbnail.txHaveNum = stock;
    screen.thmsAddObject.emplace_back(thumbnail);
}

Node Catalogue(UIEditPark& screen) {
    // Runs while the grid itself is being built, as the slots need a real parent object. The
    // screen is captured by reference, which holds because building ends before the screen's
    // builder returns.
    const auto addSlots = [&screen](GameObject& grid) {
        // Slots are added in rising order, so index i in btnsThmObject and thmsAddObject is slot
        // i.
        for (int slot = 0; slot < kCatalogueSlots; ++slot) AddCatalogueSlot(screen, grid, slot);
    };
    return Board({Row({Heading(icons::kConstruction, "editor.catalogue").grow(), CurrencyMark(Currency::Coin),
                       Text().as(screen.txCoinHeaderNum),
                       IconButton(icons::kAdd).size(88, 88).as(screen.btnCoinHeader, "btnCoinHeader")}),
                  Scroll(Grid(kCatalogueColumns).gap(18).also(addSlots)).named("catalogue").grow()})
        .at(kMidRight, {-kToolsWidth, 0})
        .width(kBoardWidth)
        .spanHeight(kMargin, kMargin)
        .as(screen.AddBoard);
}

Node AddPopup(UIEditPark& screen) {
    // The mark and the amount share a row with its own reference, so the price can be hidden as a
    // whole while the question stays.
    return Scrim({Board({Title("editor.place"),
                         Group({Picture().radius(kButtonRadius).size(520, 390).as(screen.imgAddPopThm)}).height(400),
                         Row({CurrencyMark(Currency::Coin),
                              Text().textSize(kTitleText).color(kCoin).as(screen.txAddPopCoinNum)})
                             .justify(0.5f)
                             .as(screen.goAddPopCoinThm),
                         Row({TextButton("common.no").grow().as(screen.btnAddPopNo, "btnAddPopNo"),
                              MainButton("common.yes").grow().as(screen.btnAddPopYes, "btnAddPopYes")})})
                      .width(760)})
        .as(screen.addPop);
}

/// From the edge of the picture to beyond that of the screen; `side` is -1 or 1.
Node SideBar(float side) {
    // Moving the pivot to the inner edge makes the bar grow outwards only: for side -1 it runs
    // from -540 to -2540 from the centre, for side 1 from 540 to 2540. The 2000 leaves plenty for
    // wide screens.
    return Box(kBlack.withAlpha(0.7f))
        .radius(0)
        .untouchable()
        .at(kCentre, {side * kHalfPicture, 0})
        .width(2000)
        .spanHeight()
        .layout([side](RectTransform& rect) { rect.pivot.x = side < 0 ? 1 : 0; });
}

Node CaptureBoard(UIEditPark& screen) {
    // The buttons stand over the right bar; the bars are untouchable so that they take no touches.
    return Group({SideBar(-1).as(screen.rectBlackL), SideBar(1).as(screen.rectBlackR),
                  Column({MainTool(icons::kPhotoCamera, "editor.capture").as(screen.btnCapture, "btnCapture"),
                          Tool(icons::kClose, "editor.cancel").as(screen.btnCaptureCancel, "btnCaptureCancel")})
                      .at(kMidRight, {-kMargin, 0})})
        .fill()
        .as(screen.captureBoard);
}

/// Orbits the camera. Its knob has an icon, and its track is not filled.
Node OrbitSlider(const char* icon, bool upright, float low, float high, float value) {
    // The 20 remains as the thickness: the span below replaces only the length along the slider's
    // direction.
    Node track = Box(kGlass).border(2, kText.withAlpha(0.3f)).size(20, 20);
    return Group({upright ? track.spanHeight() : track.spanWidth(),
                  Box(kText, {Icon(icon, 48).color(kPanel)}).radius(kTarget).border(3, kGlass).size(76, 76)})
        .size(kTarget, kTarget)
        .also([=](GameObject& object) {
            auto& slider = object.add<Slider>();
            // The knob is found as the last child, so it must stay behind the track in the list
            // above.
            slider.knob = RectOf(*object.children().back());
            slider.upright = upright;
            slider.minValue = low;
            slider.maxValue = high;
            // The value comes last, when the slider already has its knob, direction and range.
            slider.setValue(value);
        });
}

Node SelectionFrame(UIEditPark& screen) {
    // Four strips: a border would cost every pixel of the screen.
    constexpr float kWidth = 8;
    // A square that each edge stretches along one side, leaving 8 as the thickness. The frame
    // covers the whole screen, so its strips must not take touches.
    const Node strip = Box(kAccent).radius(0).untouchable().size(kWidth, kWidth);
    return Group({Node(strip).at(kTop).spanWidth(), Node(strip).at(kBottom).spanWidth(),
                  Node(strip).at(kMidLeft).spanHeight(), Node(strip).at(kMidRight).spanHeight()})
        .fill()
        .as(screen.goOutline);
}

}  // namespace

// Reads the hub's camera and park editor without a check, so both must be set before the call.
UIEditPark& BuildEditParkScreen(UIController& hub) {
    GameObject& canvas = NewCanvas(hub.object().scene(), "EditParkUI", Depth::Screens);
    auto& screen = canvas.add<UIEditPark>();
    CameraController& camera = *hub.cameraController;
    // The list's elements are const, so each is copied into board before it is hidden. The sliders
    // are children of this canvas, but their references belong to the camera.
    for (Node board :
         {SelectionFrame(screen),
          OrbitSlider(icons::k360, false, -1, 1, 0).at(kBottom, {0, -kMargin}).width(900).as(camera.sliderH, "sliderH"),
          OrbitSlider(icons::kHeight, true, 0.1f, 0.98f, 0.6f)
              .at(kMidLeft, {kMargin, 40})
              .height(520)
              .as(camera.sliderV, "sliderV"),
          ToolColumn(screen), HistoryButtons(screen), TextureBoard(screen), Catalogue(screen), AddPopup(screen),
          CaptureBoard(screen)}) {
        board.hidden().build(canvas);
    }
    camera.parkEditor = hub.parkEditor;
    screen.uiController = hub;
    screen.cameraController = camera;
    screen.parkEditor = hub.parkEditor;
    // The editor gets its way back to the screen before its gizmos are built.
    hub.parkEditor->uiEditPark = screen;
    BuildGizmos(*hub.parkEditor);
    return screen;
}

}  // namespace velmora
