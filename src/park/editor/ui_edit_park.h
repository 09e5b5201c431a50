#pragma once

#include <vector>

#include "park/park_editor.h"

namespace velmora {

class Button;
class RectTransform;
class UIController;
class UIImage;
class UIParkJibAddThm;
class Label;

/// The screen of the park editor. `ParkEditor` does the editing; this calls it, and shows the buttons that apply.
class UIEditPark : public Component {
public:
    /// After the ground, one for each material slot.
    enum TextureTab { kGroundTab, kBankTab, kEdgeTab, kRailTab, kContainerTab, kTabCount };
    /// The child that marks a tool or a tab as the chosen one.
    static constexpr char kHighlightName[] = "highlight";

    // Boards (ui_edit_park.cpp)

    /// Binds the buttons and fills the catalogue.
    void Init();
    void StartDesign();
    /// The back key: undoes while there is something to undo, then closes one board at a time, then leaves.
    void BackAction();
    void Select();
    void SelectEndUI();
    void TapGround();
    /// Closes the texture board.
    void EndTex();
    void showHistoryButtons();
    /// Highlights the button of the gizmo that is shown.
    void showTool(ParkEditor::ModeCursor mode);

    // Catalogue (ui_edit_park_catalogue.cpp)

    void ResetHeaderCoin();
    /// The stock of a kind has changed.
    void UpdateAddBoardInfo(int idp);

    // Saving and publishing (ui_edit_park_publish.cpp)

    /// The park's picture is being framed or taken.
    bool OnCapture() const;

    Ref<CameraController> cameraController;
    Ref<UIController> uiController;
    Ref<ParkEditor> parkEditor;

    Ref<GameObject> RightBoard;
    Ref<GameObject> onNoSelectBoard;
    Ref<GameObject> onSelectBoard;
    /// A frame round the screen while something is selected.
    Ref<GameObject> goOutline;
    Ref<GameObject> UndoRedoBoard;
    Ref<Button> btnMove, btnRot, btnScale, btnCopy, btnRemove, btnTexEach;
    Ref<Button> btnAdd, btnTexAll, btnReserve, btnRelease, btnEnd;
    Ref<Button> btnUndo, btnRedo;

    Ref<GameObject> TextureBoard;
    Ref<GameObject> texBankBoard;
    Ref<GameObject> texRailBoard;
    Ref<GameObject> texCtnBoard;
    std::vector<Ref<Button>> btnsTabTex;
    /// By ground number or material id, as are their pictures.
    std::vector<Ref<Button>> btnsThmTex;
    std::vector<Ref<UIImage>> imgsThmTex;

    Ref<GameObject> AddBoard;
    /// By catalogue slot, as are their thumbnails.
    std::vector<Ref<Button>> btnsThmObject;
    std::vector<Ref<UIParkJibAddThm>> thmsAddObject;
    Ref<Label> txCoinHeaderNum;
    Ref<Button> btnCoinHeader;
    Ref<GameObject> addPop;
    Ref<UIImage> imgAddPopThm;
    Ref<GameObject> goAddPopCoinThm;
    Ref<Label> txAddPopCoinNum;
    Ref<Button> btnAddPopYes, btnAddPopNo;

    Ref<GameObject> captureBoard;
    Ref<Button> btnCapture, btnCaptureCancel;
    /// They hide what lies beside the picture.
    Ref<RectTransform> rectBlackL, rectBlackR;

private:
    void start() override;
    void bindButtons();
    void showButtons(bool isshow);
    void showSaveOrPublish();
    void toMove() { parkEditor->ToMove(); }
    void toRot() { parkEditor->ToRot(); }
    void toScale() { parkEditor->ToScale(); }
    void toRemove() { parkEditor->ToRemove(); }
    void toUndo() { parkEditor->ToUnRedo(true); }
    void toRedo() { parkEditor->ToUnRedo(false); }
    void toTexAll() { toTex(*btnTexAll); }
    void toTexEach() { toTex(*btnTexEach); }
    void toTex(Button& pressed);
    void toChangeTexTab(int ti);
    void toChangeTex(int id);
    void toCopy();
    void toEnd();
    void tell(std::string_view textKey);

    void initCatalogue();
    /// Says so when the park is full.
    bool refuseWhenFull();
    void toAdd();
    void addJibSelect(int slot);
    void toAddPopYes();
    void toAddPopNo();
    void exeAddJib();

    void toReserve();
    void toRelease();
    void setThumCap();
    void showEditBoards(bool shown);
    void toCapture();
    void toCaptureCancel();
    void capturePark();
    void endCap(int answersBefore);

    int nowTabTex = kGroundTab;
    /// The kind in the add popup.
    int idAdd = 0;
    /// The ground or a material has changed since the last save.
    bool isChangeTex = false;
    /// From the press of the capture button until the boards are back.
    bool publishing_ = false;
};

}  // namespace velmora
