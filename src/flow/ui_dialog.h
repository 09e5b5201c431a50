#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

/// The one modal dialog of a scene. Each new message replaces the one on show.
class UIDialog : public Component {
public:
    void PutDialogOk(const std::string& text);
    void PutDialogYesNo(const std::string& text);
    /// A box without buttons, with `addedText` below the loading text.
    void PutDialogLoading(const std::string& addedText);
    void RemoveDialog();
    /// Any other message stays.
    void RemoveDialogLoading();
    bool IsDialogActive() const;

    Action ActOk;
    Action ActYes;
    Action ActNo;
};

}  // namespace velmora
