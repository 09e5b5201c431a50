#include "park/editor/catalogue.h"

#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "park/jib_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/data_files.h"

namespace velmora {
namespace {

Shot ShotOf(int kind, Bounds bounds) {
    constexpr Shot kShot{.width = 400, .height = 300, .fieldOfView = 36};
    // From the usual side these outer corners would pass for cones, and the bleachers show their back.
    constexpr std::array kSeenFromTheLeft{11, 12, 13, 18, 31, 33, 41, 99};
    bounds.min.y = 0;
    if (std::ranges::count(kSeenFromTheLeft, kind) > 0) return kShot.framing(bounds, 42, 27);
    // A long rail seen from the side would be a hair.
    const bool slender = bounds.size().z > 5 * bounds.size().x;
    return slender ? kShot.framing(bounds, -25, 20) : kShot.framing(bounds, -42, 27);
}

}  // namespace

void MakeCataloguePictures(Studio& studio) {
    studio.addFloor().require<MeshRenderer>().material().color = Color::hex(0xc9d3df);
    std::vector<LabelledPicture> sheet;
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        const int kind = KindInSlot(slot);
        GameObject& jib = studio.scene().instantiate(JibList::GetPrefab(kind));
        sheet.push_back({std::to_string(kind), studio.shoot(ShotOf(kind, VisibleBounds(jib)))});
        studio.save(DataPath(CataloguePicturePath(kind)), sheet.back().picture);
        jib.destroy();
    }
    for (LabelledPicture& cell : sheet) cell.picture = cell.picture.resized(160, 120);
    studio.saveSheet("catalogue.png", sheet, 12);
}

}  // namespace velmora
