/*
 * Draws the editor from one outfit: category buttons, item, colour and type rows, cursors, price
 * tags and the checkout button. `SetAllSelector` is the way in; it stores the outfit first,
 * because the helpers after it read `shown_` and `category_`. Nothing here changes the look
 * itself, so it can be run again after any pick.
 */
#include "platform/scene/application.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rider/look/ui_edit_skater.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

enum Selector { kItemCursor, kColorCursor, kTypeCursor };

constexpr std::array<const char*, kOutfitCategoryCount> kTitles{"outfit.person", "outfit.head",  "outfit.top",
                                                                "outfit.pants",  "outfit.shoes", "outfit.deck"};

// Shows the first `count` buttons and hides the rest: with 4 choices, buttons 0 to 3 stay and any
// from 4 on go. The cursor is moved even when the count is 0 and the frame is hidden, so `chosen`
// must always be a valid button index, or `at` throws.
void ShowRow(GameObject& frame, const std::vector<Ref<Button>>& buttons, GameObject& cursor, Choice choice) {
    frame.setActive(choice.count > 0);
    for (int n = 0; n < std::ssize(buttons); ++n) buttons[n]->object().setActive(n < choice.count);
    cursor.setParent(&buttons.at(choice.chosen)->object());
}

void ShowPicture(const Button& button, const std::string& path) {
    button.object().getInChildren<UIImage>()->texture = app().resources().load<Texture>(path);
}

void ShowPrice(GameObject& tag, Label& price, OutfitPart part) {
    tag.setActive(!IsOwned(part));
    price.setText(std::to_string(PriceOf(part)));
}

}  // namespace

void UIEditSkater::SetAllSelector(const Outfit& texs) {
    shown_ = texs;
    for (int category = 0; category < kOutfitCategoryCount; ++category) {
        const auto kind = static_cast<OutfitCategory>(category);
        Button& button = *btnsWearSelect[category];
        // A creature wears no clothes, so only the person and deck buttons stay for it.
        button.object().setActive(IsHuman(texs.Persons) || kind == kOutfitPerson || kind == kOutfitDeck);
        ShowPicture(button, ItemThumbnailPath({kind, ChoicesOf(texs, kind).item.chosen}, texs.Persons));
    }

    const OutfitChoices choices = ChoicesOf(texs, category_);
    txCategory->setKey(kTitles[category_]);
    showItems(choices.item);
    setPriceTags(choices.item);
    showColors(choices.color, choices.palette);
    showTypes(choices.type, choices.item.chosen);
    showDesignMark();
    setCheckBtn();
}

void UIEditSkater::setCheckBtn() {
    txCheckNum->setText(std::to_string(unpaidTotal()));
    // Depends on which panels are active, so callers switch those before they redraw.
    BtnCheck->object().setActive(hasUnpaidPicks() && (IsActive() || IsThmActive()));
}

void UIEditSkater::showItems(Choice items) {
    ShowRow(*goWakuBtnsTex, btnsTex, *eachSelectors[kItemCursor], items);
    for (int item = 0; item < items.count; ++item) {
        ShowPicture(*btnsTex[item], ItemThumbnailPath({category_, item}, shown_.Persons));
    }
}

void UIEditSkater::setPriceTags(Choice items) {
    for (int item = 0; item < items.count; ++item) ShowPrice(*priceTags[item], *prices[item], {category_, item});
    // `ShowPrice` turns the tag on for an unowned item, so the check for a pick since the list
    // opened has to come after it.
    ShowPrice(*priceTagSelect, *priceSelect, {category_, items.chosen});
    if (!showsPickPrice_) priceTagSelect->setActive(false);
}

void UIEditSkater::showColors(Choice colors, Palette palette) {
    ShowRow(*goWakuBtnsColors, btnsColor, *eachSelectors[kColorCursor], colors);
    for (int color = 0; color < colors.count; ++color) {
        // The palette needs at least as many colours as the row has choices, or `at` throws. With
        // no choices it is never looked up.
        btnsColor[color]->object().getInChildren<Panel>()->style.color = palettes.at(palette).at(color);
    }
}

void UIEditSkater::showTypes(Choice types, int item) {
    ShowRow(*goWakuBtnsType, btnsType, *eachSelectors[kTypeCursor], types);
    for (int type = 0; type < types.count; ++type)
        ShowPicture(*btnsType[type], TypeThumbnailPath({category_, item}, type, shown_.Persons));
}

void UIEditSkater::showDesignMark() {
    // Only the top list has this mark. The button is still moved and priced while hidden, so
    // `TexTopsInner` must be a valid index in every category.
    const bool marked = category_ == kOutfitTop && UnpaidDesign(shown_);
    btnInnerSelector->object().setActive(marked);
    btnInnerSelector->object().setParent(&btnsTex[shown_.TexTopsInner]->object());
    priceTagSelectInner->setActive(marked);
    priceSelectInner->setText(std::to_string(PriceOf({kOutfitTop, shown_.TexTopsInner})));
}

}  // namespace velmora
