/*
 * Renders the pictures of clothing, bots and featured owners that the game loads from its data
 * folder, with contact sheets of the thumbnails and bots for looking over. Thumbnails go from a
 * category and item to an outfit, then to a framed shot, and are gathered by path before they are
 * saved. Faces skip those steps and dress the figure in a complete outfit.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/bot_roster.h"
#include "content/figures/catalogue.h"
#include "gallery/mannequin.h"
#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/data_files.h"
#include "rider/look/outfit_choices.h"
#include "rider/look/picture_controller.h"
#include "rider/look/skins.h"

namespace velmora {
namespace {

constexpr int kThumbnailSide = 176;
constexpr int kFaceSide = PictureController::kFaceSide;

// The colour that each item is shown in, so that neighbours differ.
constexpr std::array<int, kChoiceCount> kHeadColors{1, 2, 1, 4, 3, 1, 6, 9, 8, 0};
// Indexed by item, like its neighbours, so a new item needs a colour at its own place.
constexpr std::array<int, kChoiceCount> kTopColors{9, 0, 8, 6, 2, 5, 2, 9, 6, 7};
constexpr std::array<int, kPantsCount> kPantsColors{6, 2, 4, 5};

/// How the things of one category are photographed.
struct Framing {
    Vec3 centre;
    float span;
    float yaw;
    // Rows that give no pitch keep this; the last two look down by 22 degrees instead.
    float pitch = 4;
};

// In the order of OutfitCategory, which serves as the index.
constexpr std::array<Framing, kOutfitCategoryCount> kFramings{{{{0, 1.37f, 0}, 0.68f, 196},
                                                               {{0, 1.45f, -0.01f}, 0.5f, 236},
                                                               {{0, 1.03f, 0}, 0.72f, 192},
                                                               {{0, 0.49f, 0}, 0.9f, 205},
                                                               {{0, 0.04f, 0.06f}, 0.42f, 228, 22},
                                                               {{0, 0.13f, 0.02f}, 0.86f, 235, 22}}};

// Builds an outfit around one item, leaving the other parts at their defaults apart from a head
// that suits the sex. `type` matters only for heads and tops; the remaining categories ignore it.
Outfit OutfitWith(OutfitPart part, int sex, int type) {
    Outfit outfit{.Persons = sex, .TexHeads = sex == kMan ? 2 : 4};
    switch (part.category) {
        case kOutfitPerson:
            outfit.Persons = part.item;
            outfit.TexHeads = part.item == kWoman ? 4 : 2;
            // Robot and skeleton take colour 0, the other persons 2.
            outfit.ColorPerson = part.item == kRobot || part.item == kSkeleton ? 0 : 2;
            break;
        case kOutfitHead:
            outfit.TexHeads = part.item;
            (IsHat(part.item) ? outfit.ColorBousi : outfit.ColorHair) = kHeadColors[part.item];
            (IsCap(part.item) ? outfit.TypeCap : outfit.TypeKnit) = type;
            break;
        case kOutfitTop:
            outfit.TexTops = part.item;
            // A shirt is worn as both top and inner top, so its colour and type go to the inner
            // fields. An outer garment keeps the default shirt beneath it.
            if (!IsOuterGarment(part.item)) outfit.TexTopsInner = part.item;
            (IsOuterGarment(part.item) ? outfit.ColorOuter : outfit.ColorInner) = kTopColors[part.item];
            outfit.TypeOuter = outfit.TypeInner = type;
            break;
        case kOutfitPants: outfit.TexPants = part.item, outfit.ColorPants = kPantsColors[part.item]; break;
        case kOutfitShoes: outfit.TexShoes = part.item; break;
        case kOutfitDeck: outfit.TexDecks = part.item; break;
    }
    return outfit;
}

// Clothes, shoes and scooters are shown without the rider.
Image Thumbnail(Mannequin& mannequin, OutfitPart part, int sex, int type) {
    // Dressing comes first, because it also shows again the parts that the last thumbnail hid.
    mannequin.dress(OutfitWith(part, sex, type));
    const SKINS& worn = mannequin.look().GetSkins();
    // Indexed by category. Persons and heads have no entry, so for them the whole figure stays in
    // view.
    const std::array<Ref<SkinnedMeshRenderer>, kOutfitCategoryCount> alone{nullptr,    nullptr,    worn.Tops,
                                                                           worn.Pants, worn.Shoes, worn.Decks};
    if (alone[part.category]) mannequin.showOnly(*alone[part.category]);
    const Framing& framing = kFramings[part.category];
    return mannequin.shoot({framing.centre, framing.span, kThumbnailSide, kThumbnailSide, framing.pitch, kClear},
                           framing.yaw);
}

// Keyed by path, which both removes duplicates and fixes the order of the sheet.
std::map<std::string, Image> Thumbnails(Mannequin& mannequin) {
    std::map<std::string, Image> pictures;
    for (int row = 0; row < kOutfitCategoryCount; ++row) {
        const auto category = static_cast<OutfitCategory>(row);
        for (int item = 0; item < ChoicesOf({}, category).item.count; ++item) {
            const OutfitPart part{category, item};
            const auto add = [&](const std::string& path, int sex, int type) {
                // Tested before rendering: where both sexes share a path, the picture is taken
                // once, on the man, who comes first.
                if (!pictures.contains(path)) pictures[path] = Thumbnail(mannequin, part, sex, type);
            };
            for (const int sex : {kMan, kWoman}) add(ItemThumbnailPath(part, sex), sex, 0);
            // The number of types depends on the item, so it is asked for with that item worn.
            // With 0 types the loop below adds nothing.
            const int types = ChoicesOf(OutfitWith(part, kMan, 0), category).type.count;
            for (const int sex : {kMan, kWoman}) {
                for (int type = 0; type < types; ++type) add(TypeThumbnailPath(part, type, sex), sex, type);
            }
        }
    }
    return pictures;
}

Image Face(Mannequin& mannequin, const Outfit& outfit) {
    mannequin.dress(outfit);
    // Rendered at twice the size and reduced, which smooths the edges. The negative pitch looks
    // slightly upward.
    return mannequin.shoot({{0, 1.47f, 0}, 0.44f, 2 * kFaceSide, 2 * kFaceSide, -6}, 190).resized(kFaceSide, kFaceSide);
}

}  // namespace

void MakeOutfitPictures(Studio& studio) {
    Mannequin mannequin(studio);
    std::vector<LabelledPicture> sheet;
    for (const auto& [path, picture] : Thumbnails(mannequin)) {
        studio.save(DataPath(OutfitPictureFile(path)), picture);
        // Labelled with what follows the last slash: "Texture/ui/thm0" would give "thm0". Without
        // a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
        sheet.push_back({path.substr(path.rfind('/') + 1), picture});
    }
    studio.saveSheet("thumbnails.png", sheet, 13);
    // An empty outfit gives the default face, the one that MakeBotFaces relies on for the bots it
    // skips.
    studio.save(DataPath(OutfitPictureFile("Texture/ui/thm0")), Face(mannequin, {}));
}

// A bot in the default outfit is shown with the default face.
void MakeBotFaces(Studio& studio) {
    Mannequin mannequin(studio);
    const Bots roster;
    std::vector<LabelledPicture> sheet;
    for (std::size_t rank = 0; rank < roster.UserNames.size(); ++rank) {
        for (std::size_t slot = 0; slot < roster.UserNames[rank].size(); ++slot) {
            // Wears is read with the indices of UserNames, so the two tables must have the same
            // shape.
            const std::optional<Outfit> outfit = ParseOutfit(roster.Wears[rank][slot]);
            // An outfit that cannot be parsed is passed over too, without a picture or an error.
            if (!outfit || *outfit == Outfit{}) continue;
            const std::string& name = roster.UserNames[rank][slot];
            // The label is cut to six bytes to fit the cell; the file below keeps the full name.
            sheet.push_back({name.substr(0, 6), Face(mannequin, *outfit)});
            studio.save(DataPath(fmt::format("provision/objects/imgFaceBot/f_{}.jpg", name)), sheet.back().picture);
        }
    }
    studio.saveSheet("bot_faces.png", sheet, 24);
}

// Stricter than the bots' version: a missing field or an outfit that cannot be parsed throws and
// ends the run, and default outfits get a picture as well.
void MakeFeaturedFaces(Studio& studio) {
    Mannequin mannequin(studio);
    for (const auto& row : nlohmann::json::parse(ReadDataFile("provision/rows/TavroParkPick.json"))) {
        const Outfit outfit = ParseOutfit(row.at("OwnerWear").get<std::string>()).value();
        const auto owner = row.at("OwnerName").get<std::string>();
        studio.save(DataPath(fmt::format("provision/objects/imgFace/f_{}.jpg", owner)), Face(mannequin, outfit));
    }
}

}  // namespace velmora
