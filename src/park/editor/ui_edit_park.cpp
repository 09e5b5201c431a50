/*
 * Runs the buttons and boards of the park editor. What is shown depends on three things: whether
 * an object is selected, whether the texture board is open, and what jibList can undo or redo.
 * Init connects the buttons, StartDesign opens a session and toEnd closes it. Select and
 * SelectEndUI follow the editor's own selection, and the end of a selection may begin on either
 * side. showButtons switches the whole set, after which showSaveOrPublish picks between the two
 * buttons that exclude each other.
 */
#include "park/editor/ui_edit_park.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "park/editor/gizmo_rules.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "rider/camera/camera_controller.h"
#include "state/db.h"

namespace velmora {
namespace {

using ModeCursor = ParkEditor::ModeCursor;

constexpr Color kOpenTabColor{0, 0.02f, 0.08f, 0.71f};
constexpr Color kClosedTabColor{0, 0.02f, 0.08f, 0.55f};

// Both ends of a range belong to it: 35 and 40 open the rail tab, 41 the bank tab. The ground tab
// is never the first.
UIEditPark::TextureTab FirstTabFor(int kind) {
    constexpr int kContainerKind = 44;
    constexpr std::pair<int, int> kRailKinds[] = {{25, 29}, {35, 40}, {65, 66}, {71, 71}, {508, 510}};
    for (const auto& [first, last] : kRailKinds) {
        if (kind >= first && kind <= last) return UIEditPark::kRailTab;
    }
    return kind == kContainerKind ? UIEditPark::kContainerTab : UIEditPark::kBankTab;
}

void Highlight(const Button& button, bool chosen) {
    // The button must have a child of this name, since the result is used unchecked.
    button.object().findChild(UIEditPark::kHighlightName)->setActive(chosen);
}

}  // namespace

void UIEditPark::start() {
    const DB& db = DB::instance();
    const float margin = db.IsWide ? db.WideMargin : 0;
    // These shifts add to the present positions, so a second run would move the parts again.
    for (const GameObject* part : {&*RightBoard, &*AddBoard, &btnRedo->object()})
        RectOf(*part).anchoredPosition.x -= margin;
    btnUndo->rect().anchoredPosition.x += margin;

    // The bars frame the square of the screen's full height that the picture is taken from. On a screen narrower
    // than the canvas's shape the canvas is higher, and so that square is wider in its units.
    const float halfPicture = static_cast<float>(app().screen().height) / 2 / app().service<Ui>().pixelsPerUnit();
    // With a screen 1080 pixels high and 2 pixels to a unit, the bars stand at -270 and 270.
    rectBlackL->anchoredPosition.x = -halfPicture;
    rectBlackR->anchoredPosition.x = halfPicture;
}

void UIEditPark::Init() {
    bindButtons();
    // The number is captured by value, because the loop's variable is gone by the time of a press.
    for (int tab = 0; tab < kTabCount; ++tab) btnsTabTex[tab]->onClick = [this, tab] { toChangeTexTab(tab); };
    // A swatch's place in this array is also the number handed to the editor as its texture.
    for (int id = 0; id < std::ssize(btnsThmTex); ++id) btnsThmTex[id]->onClick = [this, id] { toChangeTex(id); };
    initCatalogue();
}

void UIEditPark::bindButtons() {
    btnMove->onClick = [this] { toMove(); };
    btnRot->onClick = [this] { toRot(); };
    btnScale->onClick = [this] { toScale(); };
    btnTexAll->onClick = [this] { toTexAll(); };
    btnTexEach->onClick = [this] { toTexEach(); };
    btnAdd->onClick = [this] { toAdd(); };
    btnRemove->onClick = [this] { toRemove(); };
    btnCopy->onClick = [this] { toCopy(); };
    btnRelease->onClick = [this] { toRelease(); };
    btnReserve->onClick = [this] { toReserve(); };
    btnUndo->onClick = [this] { toUndo(); };
    btnRedo->onClick = [this] { toRedo(); };
    btnEnd->onClick = [this] { toEnd(); };
    btnCapture->onClick = [this] { toCapture(); };
    btnCaptureCancel->onClick = [this] { toCaptureCancel(); };
}

void UIEditPark::StartDesign() {
    RightBoard->setActive(true);
    onNoSelectBoard->setActive(true);
    onSelectBoard->setActive(false);
    goOutline->setActive(false);
    parkEditor->InitDesign();
    showButtons(true);
    // Needed besides showButtons, which switches the board around undo and redo but not those two
    // buttons.
    showHistoryButtons();
    cameraController->SetDesignPosition(parkEditor->GetDistancePark());
}

void UIEditPark::toEnd() {
    LogInfo("toEnd");
    parkEditor->End();
    // Hidden only after the editor has ended: ending a selection can close the texture board, and
    // that switches the undo board on again.
    for (const auto& board : {TextureBoard, AddBoard, addPop, RightBoard, goOutline, UndoRedoBoard})
        board->setActive(false);
    cameraController->SetMenuPosition();
    uiController->OpenEditPark(false);
}

// Takes one step back for each call, and the first check that holds wins. While the undo button is
// on, that step is an undo, and the editor closes only when nothing else applies. During
// publishing the call is ignored.
void UIEditPark::BackAction() {
    if (publishing_) return;
    if (btnUndo->object().activeSelf()) return toUndo();
    if (captureBoard->activeSelf()) return toCaptureCancel();
    if (AddBoard->activeSelf()) return toAdd();
    if (TextureBoard->activeSelf()) return EndTex();
    if (onSelectBoard->activeSelf()) return SelectEndUI();
    toEnd();
}

void UIEditPark::Select() {
    onNoSelectBoard->setActive(false);
    onSelectBoard->setActive(true);
    goOutline->setActive(true);
    cameraController->SetGlow(false);
    btnRot->object().setActive(true);
    // Reads SelectIdp, so the editor must have set the kind before it calls this.
    btnScale->object().setActive(IsScalable(parkEditor->SelectIdp));
    showHistoryButtons();
}

void UIEditPark::SelectEndUI() {
    // This also ends the mutual call with the editor's SelectEnd.
    if (onNoSelectBoard->activeSelf()) return;
    // Switched on before the editor is called below, because the check above reads this board when
    // that call comes back.
    onNoSelectBoard->setActive(true);
    onSelectBoard->setActive(false);
    goOutline->setActive(false);
    cameraController->SetGlow(true);
    // If the editor began the ending, this runs its SelectEnd again inside the first call, with
    // the object already cleared.
    parkEditor->SelectEnd();
    TapGround();
    // EndTex refreshes these two buttons only if the texture board was open, so they are brought
    // up to date here in any case.
    showSaveOrPublish();
}

void UIEditPark::TapGround() {
    EndTex();
    showHistoryButtons();
}

void UIEditPark::showButtons(bool isshow) {
    for (const auto& button :
         {btnEnd, btnTexAll, btnAdd, btnRemove, btnMove, btnRot, btnCopy, btnTexEach, btnReserve, btnRelease}) {
        button->object().setActive(isshow);
    }
    UndoRedoBoard->setActive(isshow);
    // Kept out of the loop because some kinds cannot be scaled, and the button must stay hidden
    // for them.
    btnScale->object().setActive(isshow && IsScalable(parkEditor->SelectIdp));
    // The loop has just switched on both btnReserve and btnRelease; this leaves one of them.
    if (isshow) showSaveOrPublish();
}

void UIEditPark::showSaveOrPublish() {
    // Texture changes have a flag of their own beside the history, and either is enough to count
    // as unsaved.
    const bool unsaved = isChangeTex || parkEditor->jibList->IsUndo();
    btnReserve->object().setActive(unsaved);
    btnRelease->object().setActive(!unsaved);
}

void UIEditPark::showHistoryButtons() {
    btnUndo->object().setActive(parkEditor->jibList->IsUndo());
    btnRedo->object().setActive(parkEditor->jibList->IsRedo());
}

void UIEditPark::showTool(ModeCursor mode) {
    // Both modes light the same button, as setCursor shows the move gizmo for both.
    Highlight(*btnMove, mode == ModeCursor::DIRECT || mode == ModeCursor::MOVE_X);
    Highlight(*btnRot, mode == ModeCursor::ROT_X);
    Highlight(*btnScale, mode == ModeCursor::SCALE_X);
}

void UIEditPark::toTex(Button& pressed) {
    if (TextureBoard->activeSelf()) return EndTex();
    showButtons(false);
    // The pressed button stays visible among the hidden ones, so that a second press can close the
    // board.
    pressed.object().setActive(true);
    TextureBoard->setActive(true);
    toChangeTexTab(FirstTabFor(parkEditor->SelectIdp));
}

void UIEditPark::EndTex() {
    // Ground taps and selections call this too. Without the check they would switch every button
    // on even when no board was open.
    if (!TextureBoard->activeSelf()) return;
    showButtons(true);
    TextureBoard->setActive(false);
}

void UIEditPark::toChangeTexTab(int ti) {
    // Remembered for toChangeTex, which applies a pressed swatch to the tab that is open.
    nowTabTex = ti;
    for (int tab = 0; tab < kTabCount; ++tab) {
        btnsTabTex[tab]->object().require<Panel>().style.color = tab == ti ? kOpenTabColor : kClosedTabColor;
        Highlight(*btnsTabTex[tab], tab == ti);
    }
    // The tabs before the rail tab share one board.
    texBankBoard->setActive(ti < kRailTab);
    texRailBoard->setActive(ti == kRailTab);
    texCtnBoard->setActive(ti == kContainerTab);

    // Swatches have pictures of their own: a material's texture is loaded only when it is applied.
    const MaterialRange shown = ti == kGroundTab ? MaterialRange{0, kGroundCount} : kSlotMaterials[ti - kBankTab];
    // Loads pictures for the open tab alone. The end is not included: a range from 3 to 6 loads 3,
    // 4 and 5.
    for (int id = shown.first; id < shown.end; ++id) {
        const std::string name =
            ti == kGroundTab ? GroundTextureName(id) : JibTextureName(*parkEditor->jibList->JibMats.at(id));
        imgsThmTex[id]->texture = app().resources().load<Texture>(kJibSwatchFolder + name);
    }
}

void UIEditPark::toChangeTex(int id) {
    parkEditor->ToChangeTex(nowTabTex, id);
    // showSaveOrPublish reads this the next time the buttons are refreshed, which closing the
    // board does.
    isChangeTex = true;
}

void UIEditPark::toCopy() {
    // The check for a full park comes first and stops the rest, so a refusal there neither tries
    // the copy nor shows this message.
    if (!refuseWhenFull() && !parkEditor->Duplicate()) tell("editor.cannotCopy");
}

void UIEditPark::tell(std::string_view textKey) {
    uiController->dialog->PutDialogOk(tr(textKey));
}

}  // namespace velmora
