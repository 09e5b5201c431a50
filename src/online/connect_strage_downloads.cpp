/*
 * Fetches pictures and park layouts from the object store and checks the bytes before they are
 * used. A picture is decoded and put into the waiting image, while a layout is kept as text in one
 * of two fields of the shared `DB`. Both callbacks go through `whileAlive`, so they end with the
 * component. A layout name is checked before anything is sent.
 */
#include "online/connect_strage.h"
#include "park/park_layout.h"
#include "platform/cloud/cloud.h"
#include "platform/render/texture.h"
#include "platform/text/user_id.h"
#include "platform/ui/widget.h"
#include "state/action.h"
#include "state/counts.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::string_view kLayoutPrefix = "pj_";
constexpr std::string_view kBattleLayoutPrefix = "pj_battle_";
constexpr std::string_view kLayoutSuffix = ".json";

/// Twice the side of a park picture. The browser holds 48 at once, all chosen by other players.
constexpr int kLargestPictureSide = 1024;

// Accepts "pj_battle_12.json" when "12" parses as a count, and "pj_<id>.json" when the middle is a
// user id. The battle prefix is tested first because it also begins with "pj_". Neither prefix can
// overlap the suffix, so cutting both off stays within the name.
bool IsLayoutName(std::string_view name) {
    if (!name.starts_with(kLayoutPrefix) || !name.ends_with(kLayoutSuffix)) return false;
    name.remove_suffix(kLayoutSuffix.size());
    if (name.starts_with(kBattleLayoutPrefix)) return ParseCount(name.substr(kBattleLayoutPrefix.size())).has_value();
    return IsUserId(name.substr(kLayoutPrefix.size()));
}

void FailDownload(const Action& actFailed) {
    LogInfo("failed");
    RunIfSet(actFailed);
}

}  // namespace

void ConnectStrage::GetImage(const std::string& bucket, const std::string& fileName, const Ref<UIImage>& imgObj,
                             const Action& actSuceeded, const Action& actFailed) {
    const auto show = [imgObj, actSuceeded, actFailed](const CloudReply& reply) {
        // With the image gone neither action runs, so a caller must not wait for one of them.
        if (!imgObj) return;
        auto picture = DecodeImage(reply.bytes, kLargestPictureSide);
        if (!picture) {
            FailDownload(actFailed);
            return;
        }
        imgObj->texture = std::make_shared<Texture>(std::move(*picture), Texture::Wrap::Clamp);
        RunIfSet(actSuceeded);
    };
    cloud().send(GetObject{bucket, fileName}, whileAlive(show));
}

void ConnectStrage::GetJsonPark(const std::string& fileName, const Action& actSuccess, const Action& actFailed) {
    if (!IsLayoutName(fileName)) {
        refuse("That is not the name of a park layout", actFailed);
        return;
    }
    // The kind of layout is worked out now and stored as a bool, since `fileName` is a reference
    // that need not last until the reply.
    const auto keep = [isBattle = fileName.starts_with(kBattleLayoutPrefix), actSuccess, actFailed](CloudReply reply) {
        // The parsed result is dropped and only the text is kept. Checking first means that a bad
        // reply leaves the layout stored earlier as it was.
        if (!ParseLayout(reply.bytes)) {
            FailDownload(actFailed);
            return;
        }
        LogInfo("success");
        DBJib& jibs = DB::instance().dbJib;
        (isBattle ? jibs.JsonParkBattle : jibs.JsonParkOther) = std::move(reply.bytes);
        RunIfSet(actSuccess);
    };
    cloud().send(GetObject{BucketJsonPark, fileName}, whileAlive(keep));
}

}  // namespace velmora
