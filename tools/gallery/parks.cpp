/*
 * Loads park layouts into a live park editor and photographs the result, either as labelled sheets
 * to look through or as single JPEGs saved under the data directory. Each entry point adds one
 * park scene to the studio and reuses its editor for every layout. `Show` passes the layout on
 * through the global `DB`, so a picture or a measurement shows whichever layout was shown last.
 * That is why `Show` comes before `VisibleBounds` and any shot.
 */
#include <cstring>

#include <fmt/format.h>

#include "content/park/jib_sections.h"
#include "content/park/park_scene.h"
#include "content/park/shapes/jib_shapes.h"
#include "gallery/studio.h"
#include "gallery/subjects.h"
#include "park/park_editor.h"
#include "park/park_generator.h"
#include "platform/storage/data_files.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kKindsToASheet = 30;
constexpr int kStarterSeeds = 10;
constexpr char kProvisionedParks[] = "provision/objects/jsonPark";
constexpr Shot kWideShot{.eye = {}, .target = {}, .width = 640, .height = 360, .fieldOfView = 60, .background = {}};

// The editor's reload takes no arguments: mode, park, mission and layout all reach it through
// `DB`, so they must be set before `ChangePark`. They stay set afterwards. A mission of -1 stands
// for a layout shown outside any mission, and a layout that fails to load ends the run with an
// exception.
void Show(ParkEditor& editor, std::string layout, int mission = -1) {
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::MISSIONPARK;
    db.ParkID = kMissionParkId;
    db.CurrentMissionId = mission;
    db.dbJib.JsonParkMission = std::move(layout);
    if (!editor.ChangePark()) throw std::runtime_error("a layout does not parse");
}

// Takes the shot by value, so a shared constant such as `kWideShot` can leave eye and target empty
// and have them filled in here.
Image Shoot(Studio& studio, Shot shot, Vec3 eye, Vec3 target) {
    shot.eye = eye;
    shot.target = target;
    return studio.shoot(shot);
}

/// From above, from the air, and from where two riders might be.
std::vector<LabelledPicture> Views(Studio& studio, ParkEditor& editor, const std::string& name) {
    const Bounds bounds = VisibleBounds(editor.object());
    const Vec3 centre = horizontal(bounds.center());
    // Half the park's extent, but at least 12 each way, so that an empty or tiny park does not put
    // the camera on top of its target. A park 100 by 60 gives a reach of 50 and 30 and a radius of
    // 50.
    const Vec3 reach = maxEach(horizontal(bounds.size()) / 2, {12, 0, 12});
    const float radius = std::max(reach.x, reach.z);
    const Vec3 eyeLevel = kUp * 3;
    // The view from above stands 0.01 radii off the vertical: looking exactly along the up axis
    // would leave the picture's heading undefined. With a radius of 50 the camera is 92.5 up and
    // 0.5 to the side.
    return {{name, Shoot(studio, kWideShot, centre + Vec3{0, 1.85f, -0.01f} * radius, centre)},
            {"from the air", Shoot(studio, kWideShot, centre + Vec3{0.75f, 0.5f, -0.9f} * radius, centre)},
            {"riding in", Shoot(studio, kWideShot, centre + reach * Vec3{-0.38f, 0, -0.45f} + eyeLevel, centre + kUp)},
            {"riding across",
             Shoot(studio, kWideShot, centre + reach * Vec3{0.5f, 0, 0.35f} + eyeLevel * 2, centre - reach * kRight)}};
}

void ShowStarterParks(Studio& studio, ParkEditor& editor) {
    for (int seed = 1; seed <= kStarterSeeds; ++seed) {
        // An empty layout clears away the park of the seed before.
        Show(editor, WriteLayout({}));
        // Seeded after the reload and right before generating, so that a seed's park does not
        // depend on random numbers drawn earlier.
        studio.random() = Random(seed);
        editor.generator->Generate();
        studio.saveSheet(fmt::format("starter-{:02}.png", seed), Views(studio, editor, fmt::format("seed {}", seed)),
                         2);
    }
}

void ShowLayoutFile(Studio& studio, ParkEditor& editor, const std::string& file, int mission = -1) {
    const std::string name = std::filesystem::path(file).stem();
    Show(editor, ReadDataFile(file), mission);
    std::vector<LabelledPicture> views = Views(studio, editor, name);
    // Battle layouts swap the last of the four views for a fixed one, whose coordinates suit those
    // parks only.
    if (name.starts_with("pj_battle"))
        views.back() = {"before the battle", Shoot(studio, kWideShot, {-72, 28, 64}, {-36, 0, 30})};
    // The prefix keeps a mission's sheet from overwriting that of another layout with the same
    // stem: stem 3 shown as a mission becomes mission-3.png.
    studio.saveSheet((mission < 0 ? "" : "mission-") + name + ".png", views, 2);
}

std::vector<LabelledPicture> Swatches(Studio& studio, ParkEditor& editor) {
    std::vector<LabelledPicture> pictures;
    for (int id = 0; id < kMaterialCount; ++id) {
        // Picks an object to wear the material by the range its id falls in. All four material
        // slots get the same id, so it shows whichever slots the shape uses.
        const int kind = id < kFirstRailMaterial ? 9 : id < kFirstContainerMaterial ? 25 : 44;
        // The lowest ids are grounds as well, so for those the ground under the object changes
        // along with it.
        const int ground = id < kGroundCount ? id : kDefaultGround;
        Show(editor, WriteLayout({ground, {{.idPrefab = kind, .idMats = {id, id, id, id}}}}));
        const Bounds bounds = VisibleBounds(editor.object());
        pictures.push_back({fmt::format("{} {}", id, editor.jibList->JibMats[id]->name),
                            studio.shoot(Shot{}.framing(bounds, 50, 22))});
    }
    return pictures;
}

}  // namespace

void ShowObjects(Studio& studio) {
    ParkEditor& editor = AddParkScene(studio.scene());
    std::vector<LabelledPicture> pictures;
    const std::vector<JibStockInfo>& kinds = DB::instance().dbJib.defaultJibStockInfoes;
    for (const JibStockInfo& info : kinds) {
        const int kind = info.IdPrefab;
        Show(editor, WriteLayout({.parkInfo = {{.idPrefab = kind, .idMats = kDefaultMaterials}}}));
        Bounds bounds = VisibleBounds(editor.object());
        // Frames from the ground up, so that parts below height 0 do not push the object out of
        // the middle.
        bounds.min.y = 0;
        const std::string_view what = IsSection(kind) ? SectionOf(kind).description : DescribeJibShape(kind);
        pictures.push_back({fmt::format("{} {}", kind, what), studio.shoot(Shot{}.framing(bounds, -50, 25))});
        // A sheet is written when it is full or when the last kind is on it. `info` refers into
        // `kinds`, so comparing addresses finds the last one. With 65 kinds the sheets hold 30, 30
        // and 5, each named after its last kind, and `std::exchange` leaves the list empty for the
        // next.
        if (pictures.size() < kKindsToASheet && &info != &kinds.back()) continue;
        studio.saveSheet(fmt::format("kinds-to-{:03}.png", kind), std::exchange(pictures, {}), 6);
    }
    studio.saveSheet("materials.png", Swatches(studio, editor), 6);
}

void MakeFeaturedParkPictures(Studio& studio) {
    constexpr Shot kSquare{.eye = {}, .target = {}, .width = 512, .height = 512, .fieldOfView = 55, .background = {}};
    ParkEditor& editor = AddParkScene(studio.scene());
    for (const std::string& file : ListDataFiles(kProvisionedParks)) {
        // Drops the first three characters of the stem without checking them, so pj_17 is saved as
        // p_17.jpg. A stem shorter than three characters throws.
        const std::string owner = std::filesystem::path(file).stem().string().substr(std::strlen("pj_"));
        if (owner.starts_with("battle")) continue;
        Show(editor, ReadDataFile(file));
        studio.save(DataPath(fmt::format("provision/objects/imgPark/p_{}.jpg", owner)),
                    Shoot(studio, kSquare, {-46, 30, -66}, {0, 0, 4}));
    }
}

void MakeMissionPictures(Studio& studio) {
    constexpr Shot kCard{.eye = {}, .target = {}, .width = 640, .height = 360, .fieldOfView = 45, .background = {}};
    // One viewpoint for each mission, indexed by mission number, so the order matters. If the
    // count grows without a new row, the eye and target of the added mission are both zero and the
    // camera has no direction to look in.
    constexpr struct {
        Vec3 eye, target;
    } kViews[DBMission::kMissionCount] = {
        {{17, 5.5f, -12}, {0, 0, 0}},  {{25, 7, -14}, {0, 0.5f, 0}},     {{2, 10, -19}, {-32, 0, 2}},
        {{58, 22, -46}, {4, -2, -2}},  {{-235, 50, -150}, {-50, 15, 0}}, {{128, 26, 186}, {69, 13, 120}},
        {{54, 9, 47}, {12, 0, 67}},    {{184, 7, 174}, {146, 1, 187}},   {{104, 19, 84}, {166, 1, 128}},
        {{60, 34, 70}, {150, 2, 136}}, {{4, 7, -14}, {-24, -1, 1}},      {{-14, 17, -56}, {-32, 0, 0}},
        {{14, 17, -34}, {-60, -3, 0}}, {{48, 27, 38}, {0, -4, -32}},     {{-150, 62, -165}, {-20, -12, -15}},
    };
    ParkEditor& editor = AddParkScene(studio.scene());
    for (int mission = 0; mission < DBMission::kMissionCount; ++mission) {
        Show(editor, DBMission::GetJsonMission(mission), mission);
        studio.save(DataPath(fmt::format("missions/pictures/{}.jpg", mission)),
                    Shoot(studio, kCard, kViews[mission].eye, kViews[mission].target));
    }
}

void ShowParks(Studio& studio) {
    ParkEditor& editor = AddParkScene(studio.scene());
    ShowStarterParks(studio, editor);
    for (const std::string& file : ListDataFiles("missions")) {
        // The stem is the mission number, and a file here whose name does not begin with a number
        // makes `std::stoi` throw.
        ShowLayoutFile(studio, editor, file, std::stoi(std::filesystem::path(file).stem()));
    }
    for (const std::string& file : ListDataFiles(kProvisionedParks)) ShowLayoutFile(studio, editor, file);
}

}  // namespace velmora
