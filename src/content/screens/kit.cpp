/*
 * Supplies the building blocks from which the screens are put together. A function here returns a
 * Node, a recipe of steps that take effect on a real object only when it is built, so Nodes can be
 * copied, changed and nested freely beforehand. Later calls refine what earlier ones set, which is
 * how Board starts from Box, SideBoard from Board and a screen from either. Some blocks find their
 * parts by their place among the children, so the order in those lists is part of how they work.
 */
#include "content/screens/kit.h"

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"

namespace velmora::kit {
namespace {

using namespace theme;

constexpr float kKeyLip = 6;
constexpr float kScrollBarWidth = 8;

// The style is captured by value, so copies of the Node can be built long after the caller's style
// is gone.
Node Surface(const BoxStyle& style, float lip = 0) {
    return Node([=](GameObject& object) {
        auto& panel = Widget::addTo<Panel>(object);
        panel.style = style;
        panel.lip = lip;
    });
}

Node KeyOf(Color top, Color bottom, Nodes content) {
    return Tappable(Surface({.color = top, .gradientTo = bottom, .radius = kButtonRadius}, kKeyLip))
        .with(std::move(content))
        .row(12)
        .justify(0.5f)
        .padding(28, 0)
        .height(kTarget);
}

// Uses at(), so an index with no child throws instead of reading past the end.
RectTransform& ChildRect(const GameObject& object, std::size_t index) {
    return RectOf(*object.children().at(index));
}

}  // namespace

void MakeCanvas(GameObject& root, Depth depth) {
    root.add<RectTransform>();
    // The enumerator's number becomes the canvas's order, so renumbering Depth restacks the
    // screens.
    root.add<Canvas>().order = static_cast<int>(depth);
}

GameObject& NewCanvas(Scene& scene, std::string name, Depth depth) {
    GameObject& root = scene.create(std::move(name));
    MakeCanvas(root, depth);
    return root;
}

Node Group(Nodes children) {
    return Node().with(std::move(children));
}

Node Row(Nodes children) {
    return Group(std::move(children)).row(kGap);
}

Node Column(Nodes children) {
    return Group(std::move(children)).column(kGap);
}

// The children may be left out and added during the build instead, as the editor's catalogue does.
Node Grid(int columns, Nodes children) {
    return Group(std::move(children)).gap(kGap).layout([columns](RectTransform& rect) {
        rect.flow = RectTransform::Flow::Grid;
        rect.columns = columns;
    });
}

Node Spacer() {
    return Node().grow();
}

Node Scroll(Node content) {
    // Content first, thumb second: the step below picks them by index. The content stops 8 + 12 =
    // 20 short of the right edge, so it does not run under the bar.
    return Group({content.at(kTop).spanWidth(0, kScrollBarWidth + 12),
                  Box(kMuted.withAlpha(0.5f)).at(kTopRight).width(kScrollBarWidth).spanHeight().hidden()})
        .also([](GameObject& object) {
            // Without clipping, content longer than the view would be drawn outside it.
            RectOf(object).clipsChildren = true;
            auto& view = object.add<ScrollView>();
            view.content = ChildRect(object, 0);
            view.thumb = ChildRect(object, 1);
        })
        .named("list");
}

Node Box(Color color, Nodes children) {
    return Surface({.color = color, .radius = kButtonRadius}).with(std::move(children));
}

Node Gradient(Color top, Color bottom, Nodes children) {
    return Surface({.color = top, .gradientTo = bottom, .radius = kButtonRadius}).with(std::move(children));
}

Node Board(Nodes children) {
    return Box(kPanel, std::move(children)).radius(kPanelRadius).border(2, kHairline).column(kGap).padding(36);
}

Node SideBoard(Nodes children) {
    return Board(std::move(children)).gap(24).at(kMidRight, {-kMargin, kHeaderHeight / 2 - 20}).width(940);
}

Node Card(Nodes children) {
    return Box(kRaised.withAlpha(0.55f), std::move(children)).row(kGap).padding(24, 16);
}

Node Pill(Nodes children) {
    return Box(kGlass, std::move(children)).radius(kRound).row(12).padding(24, 10);
}

Node Scrim(Nodes children) {
    // Reaches 2 beyond its parent on every side, so no thin line stays uncovered at the border.
    // The step runs on the built object, when the children exist.
    return Box(kScrim, std::move(children)).radius(0).fill(-2).also([](GameObject& scrim) {
        // What lies behind a popup is mostly text, which must not show through.
        for (const GameObject* child : scrim.children()) {
            auto* board = child->get<Panel>();
            // Looks at direct children only, and knows a board by its panel colour. A child
            // without a Panel, or one given another colour, keeps its look.
            if (!board || board->style.color != kPanel) continue;
            board->style.color = kPopup;
            board->style.borderWidth = 3;
            board->style.borderColor = kMuted.withAlpha(0.55f);
        }
    });
}

Node WideBoard(Nodes children, float width) {
    // The anchor drifts right by a sixth of the 600 units that 21:9 adds, which is the step that the screen takes left.
    constexpr float kDrift = 1.0f / 6;
    // With a width of 1600 the offset is -320 / 6, about -53, which cancels the drift on a screen
    // 1920 wide: the board is centred, 160 from either side. At 2520 it stands 100 to the right of
    // the middle.
    return Board(std::move(children))
        .at({0.5f + kDrift, 0.5f}, {-kDrift * (1920 - width), (kHeaderHeight - kMargin) / 2})
        .width(width);
}

Node Divider() {
    return Box(kHairline).height(2);
}

Node Highlight() {
    // Lies 4 outside its parent, and its radius is larger by 4 to follow the corner of a button.
    // It is untouchable, so the button beneath still gets the touch.
    return Box(kClear).border(6, kAccent).radius(kButtonRadius + 4).untouchable().fill(-4);
}

Node Text(std::string text) {
    return Node([text = std::move(text)](GameObject& object) {
        auto& label = Widget::addTo<Label>(object);
        label.style = {.size = kBodyText, .weight = FontWeight::Bold, .color = kText};
        label.setText(text);
    });
}

Node Phrase(std::string key) {
    // The label exists by the time this step runs, because Text's own step comes first; require
    // depends on that.
    return Text().also([key = std::move(key)](GameObject& object) { object.require<Label>().setKey(key); });
}

Node Title(std::string key) {
    return Phrase(std::move(key)).textSize(kTitleText);
}

Node Note(std::string key) {
    return Phrase(std::move(key)).textSize(kSmallText).color(kMuted).regular().wrap();
}

Node Icon(const char* icon, float size) {
    return Text(icon).textSize(size).size(size, size);
}

Node Heading(const char* icon, std::string key) {
    return Row({Icon(icon, 60).color(kAccent), Title(std::move(key)).left().grow()});
}

Node Picture(TexturePtr texture) {
    return Node(
        [texture = std::move(texture)](GameObject& object) { Widget::addTo<UIImage>(object).texture = texture; });
}

Node CurrencyMark(Currency currency, float size) {
    // Indexed by the number of the currency without a check, so the entries must keep Currency's
    // order and a new currency needs one here. The two letters of EX take a smaller share to fit
    // the circle. A coin mark of size 140 gets letters of 84 and a border of 9.8.
    const struct {
        const char* letters;
        Color color;
        float share;
    } marks[] = {{"C", kCoin, 0.6f}, {"X", kX, 0.6f}, {"EX", kEx, 0.46f}};
    const auto& mark = marks[static_cast<int>(currency)];
    return Box(mark.color, {Text(mark.letters).textSize(size * mark.share).color(kOnAccent).fill()})
        .border(size * 0.07f, mark.color * 0.75f)
        .radius(kRound)
        .untouchable()
        .size(size, size);
}

Node PlainKey(Nodes content) {
    return KeyOf(kRaised * 1.15f, kRaised, std::move(content));
}

Node MainKey(Nodes content) {
    // The content was taken by value, so only this key's copies change colour.
    for (Node& part : content) part.textColor(kOnAccent);
    return KeyOf(kAccent, kAccentDeep, std::move(content));
}

Node TextButton(std::string key) {
    return PlainKey({Phrase(std::move(key)).grow()}).minWidth(240);
}

Node MainButton(std::string key) {
    return MainKey({Phrase(std::move(key)).grow()}).minWidth(240);
}

Node IconButton(const char* icon) {
    return Tappable(Box(kGlass, {Icon(icon, 58)}))
        .radius(kRound)
        .border(3, kText.withAlpha(0.3f))
        .size(kTarget, kTarget);
}

Node Tile(const char* icon, std::string key) {
    return Tappable(Box(kPanel, {Icon(icon, 76).color(kAccent), Phrase(std::move(key)).textSize(30)}))
        .border(2, kHairline)
        .radius(kPanelRadius)
        .column(6)
        .justify(0.5f)
        .padding(14)
        .size(220, 180);
}

Node Tappable(Node node) {
    // The Button goes on the same object as the graphic, so calls made on the result still style
    // that graphic.
    return node.also([](GameObject& object) { object.add<Button>(); });
}

Node TextField(std::string placeholderKey) {
    // The order is text, caret, placeholder. The text must come first, as the search for a Label
    // below would otherwise find the placeholder, which is a Label too; caret and placeholder are
    // taken as children 1 and 2.
    return Box(kSunken,
               {Text(), Box(kAccent).size(4, 48).hidden(), Phrase(std::move(placeholderKey)).color(kMuted).regular()})
        .border(3, kMuted.withAlpha(0.5f))
        .row(2)
        .padding(24, 0)
        .height(kTarget)
        .also([](GameObject& object) {
            RectOf(object).clipsChildren = true;
            auto& field = object.add<InputField>();
            field.label = object.getInChildren<Label>();
            field.caret = object.children().at(1);
            field.placeholder = object.children().at(2);
        });
}

}  // namespace velmora::kit
