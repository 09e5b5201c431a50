#pragma once

#include <string>

#include "content/screens/icons.h"
#include "content/screens/node.h"
#include "content/screens/theme.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"

/// The pieces from which every screen is declared:
///
///     Board({Title("shop.title"), Text("").as(shop.txPrice), MainButton("shop.buy").as(shop.btnBuy, "btnBuy")})
///         .at(kCentre).width(800).build(screen);
namespace velmora::kit {

/// The canvases of a scene, back to front.
enum class Depth { Sticks, Riding, Screens, OverScreens, Header, Popups, Dialog, Advertisements };

/// A new root object that covers the screen, to carry a screen's component and its nodes.
GameObject& NewCanvas(Scene& scene, std::string name, Depth depth);
/// The same for the root of a template.
void MakeCanvas(GameObject& root, Depth depth);

// Arrangement; these draw nothing.

/// Its children are placed by their anchors. Give it a size, or `fill` it.
Node Group(Nodes children = {});
Node Row(Nodes children = {});
Node Column(Nodes children = {});
Node Grid(int columns, Nodes children = {});
/// Takes up the room that is left in a row or column.
Node Spacer();
/// A `ScrollView` round a column or grid, which becomes its `content`. Give it a size, or let it `grow`.
Node Scroll(Node content);

// Surfaces

/// A plain rounded rectangle whose children are placed by their anchors, unless it is made a `row` or `column`.
Node Box(Color color, Nodes children = {});
Node Gradient(Color top, Color bottom, Nodes children = {});
/// The dark panel of a screen: a padded column.
Node Board(Nodes children);
/// A board where the main menu's buttons were, which leaves the rider in view.
Node SideBoard(Nodes children);
/// A padded row on a board.
Node Card(Nodes children);
/// A compact row with round ends, over the park or on a board.
Node Pill(Nodes children);
/// Dims and blocks the whole screen behind its children. A board on it is opaque.
Node Scrim(Nodes children);
/// A board under the header whose screen moves it left by `DB::WideMargin`. It ends up in the middle.
Node WideBoard(Nodes children, float width);
Node Divider();
/// The accent frame that marks the chosen one of several. It fills its parent and takes no press.
Node Highlight();

// Text and pictures

/// A text that the code sets, or that is the same in every language.
Node Text(std::string text = {});
/// A text of the catalogue, which follows the language.
Node Phrase(std::string key);
Node Title(std::string key);
/// Small, muted and wrapped.
Node Note(std::string key);
Node Icon(const char* icon, float size = 52);
/// A title with its icon in the accent colour.
Node Heading(const char* icon, std::string key);
Node Picture(TexturePtr texture = {});

enum class Currency { Coin, X, Ex };
/// The round mark that stands before an amount.
Node CurrencyMark(Currency currency, float size = 52);

// Controls

/// A `Button` with any content in a centred row; the main one of a screen has the accent colour.
Node PlainKey(Nodes content);
Node MainKey(Nodes content);
/// The same with a phrase.
Node TextButton(std::string key);
Node MainButton(std::string key);
/// Round, over the park or on a board.
Node IconButton(const char* icon);
/// An icon over a caption.
Node Tile(const char* icon, std::string key);
/// Makes any node a `Button`.
Node Tappable(Node node);
/// An `InputField`, which shows that phrase while empty.
Node TextField(std::string placeholderKey);

}  // namespace velmora::kit
