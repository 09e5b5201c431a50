#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "park/jib_materials.h"
#include "platform/math/vector.h"

namespace velmora {

/// An object at exactly this height is in the pool: put away until one of its kind is needed again.
inline constexpr float kPoolHeight = -100;

/// The record of one park object, and one entry of a layout document.
struct Jib {
    int idPrefab = 0;  ///< The kind.
    int idDeploy = 0;
    Vec3 pos{};
    Vec3 rot{};  ///< Euler angles.
    Vec3 sca = kOne;
    MaterialIds idMats{};  ///< 0 also stands for a slot that the object does not have.

    bool isPooled() const { return pos.y == kPoolHeight; }
    bool operator==(const Jib&) const = default;
};

/// A park as it is stored and published. The own park, other players' parks, the battle parks and the missions all
/// have this form:
///
///     {"idmg":2,"parkInfo":[{"a":5,"b":1,"c":"-10,0,0","d":"0,90,0","e":"1.5,1,2","f":11,"g":9,"h":0,"i":0}]}
///
/// An entry's keys are its kind, deploy id, position, rotation, scale and the four material ids. Each warp gate is
/// paired with the next one.
struct JibListForJson {
    int idmg = kDefaultGround;
    std::vector<Jib> parkInfo;
};

/// Empty for a text that is not a layout document. An entry that cannot be built (an unknown kind, a vector that is
/// short, not finite or absurd) is left out, and an unknown ground becomes the default one.
std::optional<JibListForJson> ParseLayout(std::string_view text);
std::string WriteLayout(const JibListForJson& layout);

/// "1.5,1,-2.578446E-07": seven significant digits, whatever the device's language.
std::string vecToStr(Vec3 vector);
/// Empty unless the text starts with three finite numbers.
std::optional<Vec3> strToVec(std::string_view text);

}  // namespace velmora
