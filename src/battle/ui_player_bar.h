#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class Label;
class RectTransform;
class UIImage;

/// One player of a free-ride room on the riding display: face, name and a bubble with the last message.
class UIPlayerBar : public Component {
public:
    /// An empty `uname` leaves the bar as it is.
    void SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear);
    /// Shows the message for five seconds.
    void PutMes(const std::string& mes);
    void ShowVoiceIcon(bool ison);

    void update() override;

    std::string Uid;
    /// Holds the bubble's countdown, while the player types.
    bool StopCnt = false;

    Ref<UIImage> imgFace;
    Ref<Label> txName;
    Ref<GameObject> goBarChat;
    Ref<RectTransform> rectChatBg;
    Ref<Label> txChat;
    Ref<GameObject> goVcon;

private:
    float cntf = 0;
};

}  // namespace velmora
