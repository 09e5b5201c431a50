#include "park/editor/catalogue.h"

#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "park/jib_list.h"
#include "platform/storage/data_files.h"

namespace velmora {

void MakeCataloguePictures(Studio& studio) {
    constexpr Shot kShot{.width = 320, .height = 240, .background = kClear};
    std::vector<LabelledPicture> sheet;
    for (int slot = 0; slot < kCatalogueSlots; ++slot) {
        const int kind = KindInSlot(slot);
        GameObject& jib = studio.scene().instantiate(JibList::GetPrefab(kind));
        sheet.push_back({std::to_string(kind), studio.shoot(kShot.framing(VisibleBounds(jib), 55, 24))});
        studio.save(DataPath(CataloguePicturePath(kind)), sheet.back().picture);
        jib.destroy();
    }
    for (LabelledPicture& cell : sheet) cell.picture = cell.picture.resized(kShot.width / 2, kShot.height / 2);
    studio.saveSheet("catalogue.png", sheet, 11);
}

}  // namespace velmora
