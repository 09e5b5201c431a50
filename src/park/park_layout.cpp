/*
 * Converts between park layouts and their JSON text. `ParseLayout` sends each element of
 * `parkInfo` through `ParseEntry` and drops those with an unusable kind or vector, keeping the
 * rest. The whole text fails only when no `parkInfo` array can be read from it. `WriteLayout`
 * writes the same keys, with each vector as a string of three numbers separated by commas.
 */
#include "park/park_layout.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "park/jib_kinds.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

using nlohmann::json;

// Far beyond anything that the editor can make.
constexpr float kFarthestPosition = 100'000;
constexpr float kLargestAngle = 100'000;
constexpr float kLargestScale = 100;
constexpr int kLargestId = 1'000'000;

constexpr const char* kMaterialKeys[] = {"f", "g", "h", "i"};

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "1.5x" fails. `from_chars` also accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// -1 when the key is missing or holds anything but a small whole number.
int IdAt(const json& record, const char* key) {
    const auto value = record.find(key);
    // The limit is checked on the wide type, before the value is narrowed to `int`. A negative
    // number or 2.0 does not count as unsigned and gives -1, so a written `kNoMaterial` reads back
    // as itself.
    if (value == record.end() || !value->is_number_unsigned() || value->get<std::uint64_t>() > kLargestId) return -1;
    return value->get<int>();
}

std::optional<Vec3> VectorAt(const json& record, const char* key, float least, float most) {
    const auto value = record.find(key);
    if (value == record.end() || !value->is_string()) return std::nullopt;
    const std::optional<Vec3> vector = strToVec(value->get_ref<const std::string&>());
    // Clamps the vector and compares: a scale of "1,150,1" becomes 1,100,1, differs and is
    // refused. The bounds themselves pass.
    if (!vector || maxEach(minEach(*vector, kOne * most), kOne * least) != *vector) return std::nullopt;
    return vector;
}

std::optional<Jib> ParseEntry(const json& entry) {
    const int kind = IdAt(entry, "a");
    const auto position = VectorAt(entry, "c", -kFarthestPosition, kFarthestPosition);
    const auto rotation = VectorAt(entry, "d", -kLargestAngle, kLargestAngle);
    const auto scale = VectorAt(entry, "e", 0, kLargestScale);
    // A height at or below the pool's marks an object that is not placed, so its entry is dropped.
    if (!IsJibKind(kind) || !position || !rotation || !scale || position->y <= kPoolHeight) return std::nullopt;

    Jib jib{.idPrefab = kind, .idDeploy = IdAt(entry, "b"), .pos = *position, .rot = *rotation, .sca = *scale};
    // A missing key becomes `kNoMaterial`, which leaves the slot as it is. Ids beyond the
    // catalogue pass here and are sorted out in `arrangeSelection`.
    for (std::size_t slot = 0; slot < jib.idMats.size(); ++slot) jib.idMats[slot] = IdAt(entry, kMaterialKeys[slot]);
    return jib;
}

std::string WriteEntry(const Jib& jib) {
    const auto [bank, edge, rail, container] = jib.idMats;
    return fmt::format(R"({{"a":{},"b":{},"c":"{}","d":"{}","e":"{}","f":{},"g":{},"h":{},"i":{}}})", jib.idPrefab,
                       jib.idDeploy, vecToStr(jib.pos), vecToStr(jib.rot), vecToStr(jib.sca), bank, edge, rail,
                       container);
}

}  // namespace

std::optional<JibListForJson> ParseLayout(std::string_view text) {
    // With exceptions off, broken text yields a discarded value, in which `find` finds nothing, so
    // the next test covers it too.
    const json document = json::parse(text, nullptr, false);
    const auto entries = document.find("parkInfo");
    if (entries == document.end() || !entries->is_array()) return std::nullopt;

    JibListForJson layout;
    // An unknown ground keeps the layout's default rather than failing the park.
    if (const int ground = IdAt(document, "idmg"); ground >= 0 && ground < kGroundCount) layout.idmg = ground;
    for (const json& entry : *entries) {
        if (const std::optional<Jib> jib = ParseEntry(entry)) layout.parkInfo.push_back(*jib);
    }
    return layout;
}

std::string WriteLayout(const JibListForJson& layout) {
    std::vector<std::string> entries;
    for (const Jib& jib : layout.parkInfo) entries.push_back(WriteEntry(jib));
    return fmt::format(R"({{"idmg":{},"parkInfo":[{}]}})", layout.idmg, fmt::join(entries, ","));
}

std::string vecToStr(Vec3 vector) {
    // Adding zero turns a negative zero into a plain one.
    const Vec3 plain = vector + Vec3{};
    // Seven significant digits, with an exponent for very small or large values: 0.00001 becomes
    // "1E-05", which `ParseNumber` can read.
    return fmt::format("{:.7G},{:.7G},{:.7G}", plain.x, plain.y, plain.z);
}

std::optional<Vec3> strToVec(std::string_view text) {
    const auto parts = Split(text, ',');
    // Further parts are ignored, so "1,2,3,4" gives 1, 2, 3.
    if (parts.size() < 3) return std::nullopt;
    const auto x = ParseNumber(parts[0]);
    const auto y = ParseNumber(parts[1]);
    const auto z = ParseNumber(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
}

}  // namespace velmora
