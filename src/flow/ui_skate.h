#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class ButtonUD;
class InputField;
class Label;
class RectTransform;
class Skater;
class UIPlayerBar;
struct TrickInfo;

/// The riding display: it carries the sticks and buttons to the local rider, and shows what the rider reports.
class UISkate : public Component {
public:
    /// Binds the display to a local rider, in place of the one before.
    void Init(Skater& rider);

    // Controls (ui_skate.cpp)

    /// Ends the surf ride, manual or run, and brings the action buttons back.
    void SkateBack();
    /// The same, but a manual goes on.
    void EndSurf();
    /// Shows or hides the return button.
    void ShowOtherBtns(bool isShow);
    void UpdateJoyPushVec();

    // Scores (ui_skate_score.cpp)

    /// `mrat` is the share of its points that the trick scores.
    void SetTrick(const TrickInfo& trickInfo, float nowScore, float mrat);
    void SetTrickNext(const TrickInfo& trickInfo);
    void PutScore(bool isSmoots, float bonus, float score);
    void RemoveScore();
    /// A negative record hides the panel.
    void PutMissionRecord(int rec);

    // EX, levels and hints (ui_skate_award.cpp)

    /// Shows the EX of a riding period, from `p` tricks and `s` points, and gives it to the queued tricks.
    /// With -1 for both it reports a failed save.
    void PutAddEx(int num, int p, int s);
    void ShowHowOllie(bool isshow);

    // The players of a shared room (ui_skate_chat.cpp)

    void ResetPlayerList(bool visible);
    void SwitchScorePosition(bool isDef);
    void ShowChatMessage(const std::string& uid, const std::string& mes);

    Ref<Skater> skater;
    Ref<ButtonUD> btnOllie, btnPush;
    Ref<Button> btnRun, btnReturn, btnCoffin, btnTailManual, btnNoseManual, btnSkateBack;
    Ref<GameObject> goHowOllie;

    /// The block of the jump's texts, and its two places: alone, and beside the player bars.
    Ref<RectTransform> rectAllScore, rectPosScoreDef, rectPosScoreMul;
    Ref<GameObject> goScore, goBgTrickName, goBgTrickNameNext, goSmooth, goScoreMis;
    Ref<Label> txScore, txTrick, txTrickNext, txScoreMis;

    Ref<GameObject> goEx, goLv;
    Ref<Label> txEx, txExDetail;
    Ref<Label> txLvTrick, txLvBefor, txLvAfter, txLvScoreBefor, txLvScoreAfter;

    Ref<Button> btnHowto, btnHowOk;
    Ref<GameObject> goHowto, goHowFirst, goHowSecond;

    std::vector<Ref<UIPlayerBar>> uiPlayerBars;
    /// Shown while the player is alone in a room.
    Ref<GameObject> ccon;
    Ref<GameObject> GoInputChat;
    Ref<InputField> inputTextChat;
    Ref<Button> btnChat, btnSend, btnInputClose;
    /// Messages refused for prohibited words.
    int CntWriteProhibit = 0;

private:
    void start() override;
    void fixedUpdate() override;

    void bindModeButtons();
    void setBtns(bool isDefault);
    bool isFallen() const;
    bool controlsShown() const;
    bool isGrinding() const;

    void showJumpTexts();

    void RemoveNext();
    void RemoveEx();
    void levelUp(int trickId);
    void openHowto();
    void turnHowtoPage();

    void bindChat();
    void openChat();
    void closeChat();
    void sendChat();
};

}  // namespace velmora
