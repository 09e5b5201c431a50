/*
 * Edits a line of text with the keys and characters typed while the field has focus, and mirrors
 * it into a label, placeholder and caret. The text is stored as UTF-8 but edited as whole code
 * points. `focused_` and the input service's `isEditingText` change together, so an edit has to
 * end through `loseFocus`.
 */
#include "platform/ui/input_field.h"

#include <utf8.h>

#include "platform/ui/label.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

std::u32string Characters(const std::string& text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

}  // namespace

void InputField::setText(std::string text) {
    text_ = std::move(text);
    show();
}

void InputField::focus() {
    app().service<Ui>().giveKeyboardTo(*this);
    focused_ = input().isEditingText = true;
}

void InputField::endEdit() {
    if (!focused_) return;
    loseFocus();
    // The copy lets the handler replace `onEndEdit` while it runs. Focus is already gone, so a
    // nested `endEdit` returns at once.
    if (const auto action = onEndEdit) action(text_);
}

void InputField::onRelease(const PointerEvent& event) {
    if (event.inside) focus();
}

void InputField::update() {
    if (focused_) takeKeys();
    show();
}

void InputField::takeKeys() {
    std::u32string characters = Characters(text_);
    if (input().wentDown(Key::Backspace) && !characters.empty()) characters.pop_back();
    for (const char32_t typed : Characters(input().typed())) {
        // Control characters below the space are dropped, and so is whatever exceeds the limit.
        if (typed >= U' ' && std::ssize(characters) < characterLimit) characters += typed;
    }
    text_ = utf8::utf32to8(characters);
    if (!input().wentDown(Key::Return)) return;
    endEdit();
    if (const Action action = onSubmit) action();
}

void InputField::loseFocus() {
    if (!std::exchange(focused_, false)) return;
    if (auto* keyboard = app().findService<Input>()) keyboard->isEditingText = false;
}

void InputField::show() {
    // An unfinished composition is shown but not stored in `text_`.
    label->setText(focused_ ? text_ + input().composition() : text_);
    placeholder->setActive(label->text().empty() && !focused_);
    caret->setActive(focused_);
    // Visible for the first 0.6 of each second.
    RectOf(*caret).opacity = std::fmod(app().time().real, 1.0) < 0.6 ? 1 : 0;
    // A text too long for the field shows its end, where the typing goes on.
    rect().justify = label->rect().extent().x > rect().extent().x - 2 * rect().padding.x ? 1 : 0;
}

}  // namespace velmora
