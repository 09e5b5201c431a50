/*
 * Builds the class panel, a side board whose scale pairs class names with heights, and leaves its
 * canvas inactive. The builder fills the panel's references to the number label, the marker line
 * and the name on it, so that UIClass can change them.
 */
#include "content/screens/common_screens.h"
#include "content/screens/kit.h"
#include "flow/ui_class.h"

namespace velmora {
namespace {

using namespace kit;
using namespace theme;

// Offsets grow downwards, hence the minus: a height of 200 lands 200 above the centre.
Node Rung(float height, Nodes parts) {
    return Row(std::move(parts)).at(kCentre, {0, -height}).spanWidth();
}

Node Scale(UIClass& panel) {
    Nodes rungs;
    for (std::size_t i = 0; i < UIClass::StrClasses.size(); ++i) {
        // Names and heights pair up by index, so linePosY needs an entry for each name.
        rungs.push_back(Rung(UIClass::linePosY.at(i), {Text(UIClass::StrClasses.at(i)).width(120), Divider().grow()}));
    }
    const Node marker =
        Rung(UIClass::linePosY.front(), {Group().width(120), Box(kAccent).height(6).grow(),
                                         Pill({Text().as(panel.txName)}).color(kAccent).textColor(kOnAccent)});
    return Group(std::move(rungs)).with({Node(marker).as(panel.goLine)}).height(640);
}

}  // namespace

UIClass& BuildClassPanel(Scene& scene) {
    GameObject& canvas = NewCanvas(scene, "Class", Depth::Screens);
    auto& panel = canvas.add<UIClass>();
    SideBoard(
        {Row({Heading(icons::kMilitaryTech, "menu.class").grow(), Text().textSize(44).as(panel.txNum)}), Scale(panel)})
        .build(canvas);
    canvas.setActive(false);
    return panel;
}

}  // namespace velmora
