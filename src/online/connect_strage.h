#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class UIImage;

/// The client of the cloud's object store: face pictures, park pictures and park layouts. Nothing is cached.
/// One of an operation's two actions, either of which may be empty, runs in a later frame.
class ConnectStrage : public Component {
public:
    ConnectStrage();

    /// Shows the picture in the image. Bytes that are no picture, or a huge one, are a failure.
    /// When the image is gone by then, the reply is dropped.
    void GetImage(const std::string& bucket, const std::string& fileName, const Ref<UIImage>& imgObj,
                  const Action& actSuceeded, const Action& actFailed);
    /// Fills `DBJib::JsonParkBattle` or `DBJib::JsonParkOther`. A name that is neither a battle layout's nor made
    /// from a user id is a failure, and so is a text that is no layout.
    void GetJsonPark(const std::string& fileName, const Action& actSuccess, const Action& actFailed);

    /// A picture's actions run whatever happens, also when this scene is gone by the time the upload ends.
    void PostImgFace(const std::string& fileName, std::string data, const Action& actSuccess, const Action& actFailed);
    void PostImgPark(const std::string& fileName, std::string data, const Action& actSuccess, const Action& actFailed);
    /// The layout's actions die with this component.
    void PostJsonPark(const std::string& fileName, std::string data, const Action& actSuccess, const Action& actFailed);

    std::string BucketImgFace;
    std::string BucketImgFaceBot;
    std::string BucketImgPark;
    std::string BucketJsonPark;

private:
    enum class Ends { WithScene, Always };
    void postData(std::string data, const std::string& bucket, const std::string& name, const Action& actSuccess,
                  const Action& actFailed, Ends ends);
    void refuse(const std::string& reason, const Action& actFailed);
};

}  // namespace velmora
