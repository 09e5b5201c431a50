#include "park/editor/catalogue.h"

#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "park/jib_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/data_files.h"

namespace velmora {

void MakeCataloguePictures(Studio& studio) {
    constexpr Shot kShot{.width = 400, .height = 300, .fieldOfView = 36};
    studio.addFloor().require<MeshRenderer>().material().color = Color::hex(0xc9d3df);
    std::vector<LabelledPicture> sheet;
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        const int kind = KindInSlot(slot);
        GameObject& jib = studio.scene().instantiate(JibList::GetPrefab(kind));
        Bounds bounds = VisibleBounds(jib);
        bounds.min.y = 0;
        // A long rail seen from the side would be a hair.
        const bool slender = bounds.size().z > 5 * bounds.size().x;
        sheet.push_back({std::to_string(kind), studio.shoot(kShot.framing(bounds, slender ? -25 : -42, slender ? 20 : 27))});
        studio.save(DataPath(CataloguePicturePath(kind)), sheet.back().picture);
        jib.destroy();
    }
    for (LabelledPicture& cell : sheet) cell.picture = cell.picture.resized(160, 120);
    studio.saveSheet("catalogue.png", sheet, 12);
}

}  // namespace velmora
