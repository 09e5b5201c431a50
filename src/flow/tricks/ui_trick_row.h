#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class RectTransform;
struct TrickInfo;

/// "★", with " ★" for each further star.
std::string StarsText(int stars);

/// A row that shows one of the player's tricks with its level and points.
class UITrickRow : public Component {
public:
    int TrickId = 0;
    /// The trick's points at the player's level.
    int ScoreAdded = 0;
    std::string MotionName;
    Action ActTap;

    Ref<Label> txTrickName;
    Ref<Label> txScore;
    Ref<Button> button;
    /// The progress within the level, and its track.
    Ref<RectTransform> rectBar;
    Ref<RectTransform> rectBarBg;

protected:
    /// `lv` is the level by experience alone.
    void show(const TrickInfo& trick, float lv);
    /// With the levels that extra copies add; empty for the plain hop.
    std::string levelText() const;
    virtual bool takesTaps() const { return true; }

private:
    void awake() override;
};

/// One slot of the trick queue.
class UITrickBox : public UITrickRow {
public:
    void SetInfo(const TrickInfo& ti, float lv);

    Ref<Label> txLv;
};

/// One trick of a list.
class UITrickBar : public UITrickRow {
public:
    static constexpr std::string_view kTemplate = "Prefab/ui/TrickBar";

    /// A result of the gacha (`onres`) ignores taps.
    void SetInfo(const TrickInfo& ti, float lv, bool onres);
    /// Marks the trick as standing in the queue.
    void SetOnList(bool isOn);

    bool onGachaResult = false;
    Color colorAdd;
    Ref<GameObject> goBarOnList;
    Ref<Label> txIconType;
    Ref<Label> txStar;
    Ref<Label> txScoreAdd;

private:
    bool takesTaps() const override { return !onGachaResult; }
};

}  // namespace velmora
