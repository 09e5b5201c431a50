/*
 * Builds the settings screen: four switches with two sides each, the player's ID and a policy page
 * that covers the board. A switch is made of two touch areas with muted captions and a knob in the
 * accent colour that lies over one of them. The measures of the knob's path come from UISetting,
 * so the drawing here and the positions used there agree. The canvas starts inactive, and the
 * policy page is hidden on top of that.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/button_ud.h"
#include "flow/ui_controller.h"
#include "flow/ui_setting.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

// A half is exactly as wide as the distance between the knob's two positions, so the halves meet
// without a gap and the knob covers one of them fully.
constexpr float kHalfWidth = UISetting::kKnobRight - UISetting::kKnobLeft;
constexpr float kRim = 6;
constexpr float kSwitchHeight = 92;

// Holds a reference to the caller's Ref and not a copy, so binding through it fills the field of
// UISetting itself. It must not outlive that component.
struct SwitchHalf {
    const char* caption;
    Ref<ButtonUD>& button;
    const char* name;
};

Node Caption(const SwitchHalf& half) {
    return Text(half.caption).textSize(32).fill(12);
}

Node Half(const SwitchHalf& half, float x) {
    // The touch area is 104 high in a switch of 92, so it reaches 6 beyond the switch above and
    // below.
    return Group({Caption(half).color(kMuted)})
        .also([](GameObject& object) { object.add<ButtonUD>(); })
        .at(kMidLeft, {x, 0})
        .size(kHalfWidth, kTarget)
        .as(half.button, half.name);
}

Node SlideSwitch(const SwitchHalf& left, const SwitchHalf& right, Ref<RectTransform>& knob) {
    // The well starts one rim to the left of the left half, and the width given at the end adds
    // one rim to the right of the right half. With a rim above and below, the knob is 92 - 2 * 6 =
    // 80 high.
    return Group({Box(kSunken).radius(kRound).fill(UISetting::kKnobLeft - kRim, 0, 0, 0),
                  Half(left, UISetting::kKnobLeft), Half(right, UISetting::kKnobRight),
                  Gradient(kAccent, kAccentDeep, {Caption(left), Caption(right)})
                      .textColor(kOnAccent)
                      .radius(kRound)
                      .untouchable()
                      .at(kMidLeft)
                      .size(kHalfWidth, kSwitchHeight - 2 * kRim)
                      .as(knob)})
        .size(UISetting::kKnobRight + kHalfWidth + kRim, kSwitchHeight);
}

Node Setting(const char* icon, std::string key, Node control) {
    return Card({Icon(icon).color(kMuted), Phrase(std::move(key)).textSize(40).left().grow(), std::move(control)});
}

Node Switches(UISetting& s) {
    // The captions of the switches are plain texts and not phrases, so each language is named in
    // its own script whichever one is chosen.
    return Column({Setting(icons::kLanguage, "settings.language",
                           SlideSwitch({"English", s.btnLangEn, "btnLangEn"}, {"日本語", s.btnLangJa, "btnLangJa"},
                                       s.rectLang)),
                   Setting(icons::kVolumeUp, "settings.sound",
                           SlideSwitch({"ON", s.btnSoundOn, "btnSoundOn"}, {"OFF", s.btnSoundOff, "btnSoundOff"},
                                       s.rectSound)),
                   Setting(icons::kSmartToy, "settings.bots",
                           SlideSwitch({"ON", s.btnBotOn, "btnBotOn"}, {"OFF", s.btnBotOff, "btnBotOff"}, s.rectBot)),
                   Setting(icons::kPublic, "settings.multiplayer",
                           SlideSwitch({"ON", s.btnMulOn, "btnMulOn"}, {"OFF", s.btnMulOff, "btnMulOff"}, s.rectMul))})
        .gap(12);
}

Node PlayerId(UISetting& settings) {
    // The whole row is the button btnCompensation, so a tap on the label counts as much as one on
    // the ID.
    return Tappable(Row({Text("ID").color(kMuted), Text().regular().as(settings.txId)}))
        .textSize(32)
        .as(settings.btnCompensation, "btnCompensation");
}

Node Policy(UISetting& settings) {
    const auto text = [](std::string key) { return Phrase(std::move(key)).regular().left().wrap(); };
    // Both languages are in the board and bound separately, so that one can be hidden. The spacer
    // takes up the free height and keeps the button at the bottom. The colour is kPopup because
    // kPanel would let the settings show through.
    return Board({Heading(icons::kPolicy, "settings.policy"), text("settings.policyJa").as(settings.goTxPolicyJa),
                  text("settings.policyEn").as(settings.goTxPolicyEn), Spacer(),
                  TextButton("settings.policyDetail").as(settings.btnPolicyDetail, "btnPolicyDetail")})
        .color(kPopup)
        .gap(36);
}

}  // namespace

UISetting& BuildSettings(Scene& scene, UIController& hub) {
    GameObject& canvas = NewCanvas(scene, "Settings", Depth::Screens);
    auto& settings = canvas.add<UISetting>();
    settings.uiController = hub;
    // The policy page fills the board that it belongs to, over the switches, instead of being a
    // screen of its own.
    SideBoard({Row({Heading(icons::kSettings, "settings.title").grow(), PlayerId(settings)}), Switches(settings),
               PlainKey({Icon(icons::kPolicy, 44), Phrase("settings.policy")}).as(settings.btnPolicy, "btnPolicy"),
               Policy(settings).fill().as(settings.goPolicy).hidden()})
        .build(canvas);
    canvas.setActive(false);
    return settings;
}

}  // namespace velmora
