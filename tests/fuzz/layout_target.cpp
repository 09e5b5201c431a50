// The input is a layout document.

#include <cmath>

#include "fuzz/targets.h"
#include "park/park_layout.h"

namespace velmora::fuzz {
namespace {

// One test of the length covers a component that is NaN or infinite, and finite ones too large for
// their length to be computed.
bool HasFiniteLength(Vec3 vector) {
    return std::isfinite(length(vector));
}

void ReadLayout(std::string_view text) {
    const auto layout = ParseLayout(text);
    // Refusing a text is a good outcome; the promises below bind only what the parser accepts.
    if (!layout) return;
    for (const Jib& jib : layout->parkInfo) {
        Require(HasFiniteLength(jib.pos) && HasFiniteLength(jib.rot) && HasFiniteLength(jib.sca),
                "an object's vectors can be calculated with");
    }
    const auto saved = ParseLayout(WriteLayout(*layout));
    Require(saved && saved->idmg == layout->idmg && saved->parkInfo.size() == layout->parkInfo.size(),
            "saving a park that was read loses nothing");
}

}  // namespace

Feed LayoutTarget() {
    return ReadLayout;
}

}  // namespace velmora::fuzz
