/*
 * Renders contact sheets for judging the figures: persons, poses, heads, tops, pants with shoes,
 * and creatures. Most sheets start as a list of labelled outfits, which SaveSheet photographs from
 * the front and from behind. Persons and poses have their own loops, because they also choose
 * clips and angles. All share one mannequin, which is dressed or shown anew before it is posed, so
 * nothing carries over between sheets.
 */
#include <fmt/format.h>

#include "gallery/mannequin.h"
#include "gallery/studio.h"
#include "gallery/subjects.h"

namespace velmora {
namespace {

// Where the camera looks, in degrees.
constexpr float kFromFront = 200;
constexpr float kFromSide = 265;
// 175 degrees round from the front view, so almost its opposite.
constexpr float kFromBehind = 25;

// One outfit with its caption; SaveSheet makes two pictures of it.
struct Exhibit {
    std::string label;
    Outfit outfit;
};

// Adds front and back side by side, so `columns` should be even to keep a pair in one row: 8
// columns hold four exhibits.
void SaveSheet(Mannequin& mannequin, Studio& studio, const std::string& name, const std::vector<Exhibit>& exhibits,
               const FigureView& view, int columns) {
    std::vector<LabelledPicture> pictures;
    for (const Exhibit& exhibit : exhibits) {
        mannequin.dress(exhibit.outfit);
        for (const float yaw : {kFromFront, kFromBehind})
            pictures.push_back({exhibit.label, mannequin.shoot(view, yaw)});
    }
    studio.saveSheet(name + ".png", pictures, columns);
}

std::vector<Exhibit> Heads(int sex) {
    std::vector<Exhibit> exhibits;
    for (int head = 0; head < kChoiceCount; ++head) {
        // A head without types still gets one picture, as type 0.
        for (int type = 0; type < std::max(HeadTypeCount(head), 1); ++type) {
            // Counts the exhibits made so far, so neighbours differ in colour and the colours
            // start over after kChoiceCount.
            const int color = static_cast<int>(exhibits.size()) % kChoiceCount;
            exhibits.push_back({fmt::format("head {} type {}", head, type),
                                {.Persons = sex,
                                 .TexHeads = head,
                                 .ColorPerson = color,
                                 .ColorBousi = color,
                                 .ColorHair = (color + 1) % kChoiceCount,
                                 .TypeCap = type,
                                 .TypeKnit = type % kTypeCount}});
        }
    }
    return exhibits;
}

// Each design shows another type of the shirt.
std::vector<Exhibit> Tops(int sex) {
    std::vector<Exhibit> exhibits;
    // An outer garment goes over shirt 2 in colour 0, so that only the garment's colour changes. A
    // shirt is its own inner top and takes the running colour there.
    const auto add = [&](int top, int type, int head) {
        const int color = static_cast<int>(exhibits.size()) % kChoiceCount;
        exhibits.push_back({fmt::format("top {} type {}", top, type),
                            {.Persons = sex,
                             .TexHeads = head,
                             .TexTops = top,
                             .TexTopsInner = IsOuterGarment(top) ? 2 : top,
                             .ColorOuter = color,
                             .ColorInner = IsOuterGarment(top) ? 0 : color,
                             .TypeOuter = type,
                             .TypeInner = type}});
    };
    // The designs numbered below kShortFlannel get one picture each. The three garments after them
    // are shown in all types under a cap, and the hoodie twice more with other heads.
    for (int top = 0; top < kShortFlannel; ++top) add(top, (top + 2) % kTypeCount, 4);
    for (const int top : {kShortFlannel, kLongFlannel, kHoodie}) {
        for (int type = 0; type < kTypeCount; ++type) add(top, type, kCap);
    }
    for (const int head : {4, 5}) add(kHoodie, 2, head);
    return exhibits;
}

// Pairs the shoes with pants and person by remainder and quotient. With four kinds of pants, shoes
// 5 go with pants 1 on person 1, and shoes 8 with pants 0 on person 0 again.
std::vector<Exhibit> PantsAndShoes() {
    std::vector<Exhibit> exhibits;
    for (int shoes = 0; shoes < kChoiceCount; ++shoes) {
        exhibits.push_back({fmt::format("pants {} shoes {}", shoes % kPantsCount, shoes),
                            {.Persons = shoes / kPantsCount % 2,
                             .TexPants = shoes % kPantsCount,
                             .TexShoes = shoes,
                             .ColorPants = (shoes + 3) % kChoiceCount}});
    }
    return exhibits;
}

void SavePersons(Mannequin& mannequin, Studio& studio) {
    std::vector<LabelledPicture> pictures;
    // The angle is the outer loop and the sheet is kPersonCount wide, so a row is one angle and a
    // column one person.
    for (const float yaw : {kFromFront, kFromSide, kFromBehind}) {
        for (int person = 0; person < kPersonCount; ++person) {
            mannequin.show(person);
            // Must follow show(), which puts the scooter away; the triangle count in the caption
            // therefore includes the scooter.
            mannequin.pose("IdleHigh", 0);
            pictures.push_back(
                {fmt::format("{} triangles", mannequin.triangleCount()), mannequin.shoot(kWholeView, yaw)});
        }
    }
    studio.saveSheet("persons.png", pictures, kPersonCount);
}

// The clips that bend the body furthest, in the clothes that cover least and most.
void SavePoses(Mannequin& mannequin, Studio& studio) {
    constexpr FigureView kView{{0, 0.85f, 0}, 2, 330, 400};
    std::vector<LabelledPicture> pictures;
    // Three outfits by six clips fill three rows of six. The first element names its type, which
    // lets the bare braces after it be read as outfits too.
    for (const Outfit& outfit : {Outfit{},
                                 {.Persons = kWoman,
                                  .TexHeads = 0,
                                  .TexTops = 0,
                                  .TexTopsInner = 0,
                                  .TexPants = 0,
                                  .TexShoes = 5,
                                  .ColorInner = 6},
                                 {.TexHeads = kCapReversed,
                                  .TexTops = kHoodie,
                                  .TexPants = 3,
                                  .ColorOuter = 9,
                                  .ColorPants = 2,
                                  .TypeOuter = 2}}) {
        mannequin.dress(outfit);
        for (const auto& [clip, yaw] : {std::pair{"Pose", kFromFront},
                                        {"Crouch", kFromBehind},
                                        {"Push", kFromSide},
                                        {"TuckNoHander", kFromFront},
                                        {"Superman", kFromSide},
                                        {"Cannonball", kFromSide}}) {
            // Halfway through the clip.
            mannequin.pose(clip, 0.5f);
            pictures.push_back({clip, mannequin.shoot(kView, yaw)});
        }
    }
    studio.saveSheet("poses.png", pictures, 6);
}

std::vector<Exhibit> Creatures() {
    std::vector<Exhibit> exhibits;
    for (const int person : {kRobot, kSkeleton, kBear}) {
        // A row of 10 columns holds five colours, front and back.
        for (int color = 0; color < kCreatureColorCount; ++color) {
            exhibits.push_back({fmt::format("colour {}", color), {.Persons = person, .ColorPerson = color}});
        }
    }
    return exhibits;
}

}  // namespace

// Starts by adding the floor, once, as the studio is shared by all the sheets.
void ShowOutfits(Studio& studio) {
    studio.addFloor();
    Mannequin mannequin(studio);
    SavePersons(mannequin, studio);
    SavePoses(mannequin, studio);
    // Two outfits from two sides make a single row of four.
    SaveSheet(mannequin, studio, "close_up", {{"man", {}}, {"woman", {.Persons = kWoman, .TexHeads = 4}}},
              {{0, 1.25f, 0}, 0.85f, 480, 640}, 4);
    for (const int sex : {kMan, kWoman}) {
        const std::string suffix = sex == kMan ? "_man" : "_woman";
        SaveSheet(mannequin, studio, "heads" + suffix, Heads(sex), kHeadView, 8);
        SaveSheet(mannequin, studio, "tops" + suffix, Tops(sex), kTopView, 8);
    }
    SaveSheet(mannequin, studio, "pants_and_shoes", PantsAndShoes(), kLegsView, 8);
    SaveSheet(mannequin, studio, "creatures", Creatures(), kTopView, 10);
}

}  // namespace velmora
