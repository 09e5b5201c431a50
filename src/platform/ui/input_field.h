#pragma once

#include <string>

#include "platform/ui/control.h"

namespace velmora {

class Label;

/// One line of typed text. A tap gives it the keyboard; Return, a press elsewhere or hiding it ends the edit.
class InputField : public Control {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    void focus();
    void endEdit();

    /// In characters.
    int characterLimit = 64;
    std::function<void(const std::string&)> onEndEdit;
    /// Runs after `onEndEdit` when the edit was ended with Return.
    Action onSubmit;

    Ref<Label> label;
    Ref<GameObject> placeholder;
    Ref<GameObject> caret;

private:
    void onRelease(const PointerEvent& event) override;
    void update() override;
    void onDisable() override { loseFocus(); }

    void takeKeys();
    void loseFocus();
    void show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace velmora
