/*
 * Builds parks from layout texts and checks what is placed, what is dropped and what is saved
 * again. A test loads its layout as the own park with startWith(), as a download with visit(), or
 * through the editor itself. The choice matters, because an own park is held to stock and limit, a
 * download to the limit alone, and a mission or battle park to neither. The materials, the pairing
 * of warp gates and the reuse of pooled objects are checked on the parks so built.
 */
#include "park_fixture.h"
#include "platform/render/mesh_renderer.h"

namespace velmora {
namespace {

using Builder = ParkTest;

constexpr Jib kBank{.idPrefab = 5};
constexpr Jib kGate{.idPrefab = kWarpGateKind};

TEST_F(Builder, AFirstStartSavesAParkThatBuildsAndSavesToTheSameText) {
    editor.Init();
    const std::string first = savedText();
    EXPECT_GT(savedObjects().size(), 40U);
    EXPECT_EQ(db.dbJib.JsonParkMy, first);
    EXPECT_EQ(remaining(511), 0);
    EXPECT_FALSE(jibs.IsUndo());

    TestApp later;
    ParkEditor& rebuilt = OpenScene(later);
    // The later game is reached through DB::instance(), since db is bound to the first one's
    // state.
    ASSERT_TRUE(ReplaceFile(DB::instance().GetParkJsonPath(), first));
    rebuilt.Init();
    ASSERT_TRUE(rebuilt.ReservePark());
    EXPECT_EQ(DB::instance().dbJib.JsonParkMy, first);
}

TEST_F(Builder, OddAnglesAndEveryMaterialSlotSurviveASave) {
    // Some of these floats need seven digits or an exponent, so a writer that rounded them would
    // change the text. Between them the entries fill all four material slots.
    const std::string text = WriteLayout(
        {.idmg = 7,
         .parkInfo = {{5, 0, {1, 2.500001f, 3}, {-2.578446e-7f, 179.9997f, 345}, {1.5f, 0, 2}, {3, 0, 0, 0}},
                      {22, 1, {}, {90, 35, 15}, kOne, {0, 0, 27, 0}},
                      {25, 2, {}, {}, kOne, {0, 0, 15, 0}},
                      {44, 3, {}, {}, kOne, {0, 0, 0, 33}},
                      {500, 4, {}, {}, kOne, {4, 8, 19, 0}}}});
    startWith(text);
    ASSERT_TRUE(editor.ReservePark());
    EXPECT_EQ(savedText(), text);
}

// What the writer saw is applied, even a material of another slot's kind; an id beyond the catalogue leaves its slot
// as the object has it.
TEST_F(Builder, AnEntrysMaterialsApplyAsTheyStandWithinTheCatalogue) {
    startWith(LayoutOf({{.idPrefab = 5, .idMats = {20, 99, 0, 0}},
                        {.idPrefab = 25, .idMats = {0, 0, 0, 0}},
                        {.idPrefab = 44, .idMats = {0, 0, 0, 1'000'000}}}));
    // The 20 stood in the entry's first place but is read back in the third, where its kind
    // belongs. The 99 is beyond the catalogue and leaves the second at the object's own 9.
    EXPECT_EQ(jibs.GetMatIdsByTra(placed(0).transform()), (MaterialIds{-1, 9, 20, -1}));
    EXPECT_EQ(jibs.GetMatIdsByTra(placed(1).transform()), (MaterialIds{0, -1, -1, -1}));
    EXPECT_EQ(jibs.GetMatIdsByTra(placed(2).transform()), (MaterialIds{-1, -1, -1, 28}));
}

TEST_F(Builder, AnOwnFileThatDoesNotParseIsSetAside) {
    startWith(R"({"idmg":2,"parkInfo":[{"a":5,)");
    // A full park takes the place of the broken one, as at a first start.
    EXPECT_GT(savedObjects().size(), 40U);
    const std::filesystem::directory_iterator folder(game.dataDir());
    // Looks for the old text and not for a file name, so the copy may be called anything.
    EXPECT_TRUE(std::any_of(begin(folder), end(folder), [](const auto& file) {
        return ReadFile(file.path()) == R"({"idmg":2,"parkInfo":[{"a":5,)";
    }));
}

TEST_F(Builder, AFailedSaveIsReportedAndChangesNothing) {
    startWith(LayoutOf({kBank}));
    const std::string before = db.dbJib.JsonParkMy;
    std::filesystem::remove(db.GetParkJsonPath());
    // A folder that is not empty now stands at the file's path, so no file can be written there or
    // moved over it.
    std::filesystem::create_directories(db.GetParkJsonPath() + "/in the way");
    // Changes the park, so that a save which went through would alter the text compared below.
    editor.AppearJib(8, false);
    EXPECT_FALSE(editor.ReservePark());
    EXPECT_EQ(db.dbJib.JsonParkMy, before);
}

TEST_F(Builder, TheOwnParkDropsWhatExceedsStockOrLimitAndIsSavedAgain) {
    std::vector<Jib> objects(210, kBank);
    objects[0] = objects[1] = {.idPrefab = 72};
    objects[2] = {.idPrefab = 64};
    startWith(LayoutOf(objects));
    const std::vector<Jib> saved = savedObjects();
    EXPECT_EQ(saved.size(), 200U);
    // Three of the 210 objects are of other kinds, and only one of them is kept. The two dropped
    // for stock take up no place in the 200, which leaves 199 for kind 5.
    EXPECT_EQ(std::ranges::count(saved, 5, &Jib::idPrefab), 199);
}

TEST_F(Builder, AWarpPairMakesRoomFor201WhereverItStands) {
    // The pair stands first, then last. In the second case the 200th object is a gate, and its
    // partner is still let in as the 201st.
    for (const int place : {0, 199}) {
        std::vector<Jib> objects(199, kBank);
        objects.insert(objects.begin() + place, 2, kGate);
        editor.HidePark();
        editor.deployPark(LayoutOf(objects));
        EXPECT_EQ(jibs.GetJibsCount(), 201);
        EXPECT_EQ(remaining(kWarpGateKind), 0);
    }
}

TEST_F(Builder, ADownloadIgnoresStockButNotTheLimit) {
    startWith(LayoutOf({kBank}));
    const std::string own = savedText();
    ASSERT_TRUE(visit(LayoutOf(std::vector<Jib>(5000, {.idPrefab = 64}))));
    EXPECT_EQ(jibs.GetJibsCount(), 200);
    std::vector<Jib> gates(5000, kGate);
    // Puts the pairs out of step with the limit: the 200th object is the 199th gate, the first of
    // a pair, so its partner comes in as the 201st and the rest is cut.
    gates[0] = kBank;
    ASSERT_TRUE(visit(LayoutOf(gates)));
    EXPECT_EQ(jibs.GetJibsCount(), 201);
    EXPECT_EQ(savedText(), own);
}

TEST_F(Builder, MissionAndBattleParksAreBuiltWhole) {
    db.CurrentMissionId = 4;
    for (const auto& [mode, slot] :
         {std::pair{DB::GameMode::MISSIONPARK, kMissionParkId}, std::pair{DB::GameMode::BATTLE, kBattleParkId}}) {
        db.gameMode = mode;
        db.ParkID = slot;
        // More than the 200 that an own or downloaded park may hold, so a cut would show in the
        // count of 242.
        std::vector<Jib> objects(240, kBank);
        objects.insert(objects.begin() + 3, 2, kGate);
        (slot == kMissionParkId ? db.dbJib.JsonParkMission : db.dbJib.JsonParkBattle) = LayoutOf(objects);
        ASSERT_TRUE(editor.ChangePark());
        EXPECT_EQ(jibs.GetJibsCount(), 242);
    }
}

TEST_F(Builder, ADownloadThatDoesNotParseLeavesTheParkStanding) {
    startWith(LayoutOf({kBank}));
    EXPECT_FALSE(visit("<Error>AccessDenied</Error>"));
    EXPECT_EQ(jibs.placedObjects().size(), 1U);
}

TEST_F(Builder, GatesArePairedInDocumentOrder) {
    const auto gateAt = [](float x) { return Jib{.idPrefab = kWarpGateKind, .pos = {x, 0, 0}}; };
    visit(LayoutOf({gateAt(1), kBank, gateAt(2), gateAt(3)}));
    std::vector<std::pair<float, float>> links;
    for (const GameObject* jib : jibs.placedObjects()) {
        const GameObject* partner = JibList::partnerOf(*jib);
        if (partner) links.emplace_back(jib->transform().position().x, partner->transform().position().x);
    }
    // The bank between the first two gates does not part them. The third has no partner in the
    // layout and is given one at its own place, hence the two links from 3 to 3.
    EXPECT_EQ(links, (std::vector<std::pair<float, float>>{{1, 2}, {2, 1}, {3, 3}, {3, 3}}));
    EXPECT_TRUE(editor.GetAllWarps().empty());
}

TEST_F(Builder, TheCentreIsTheMeanPositionOrTheOrigin) {
    visit(LayoutOf({{.idPrefab = 5, .pos = {10, 0, -40}}, {.idPrefab = 5, .pos = {20, 2, 0}}}));
    // The mean of each axis: 10 and 20 give 15, 0 and 2 give 1, -40 and 0 give -20.
    EXPECT_EQ(editor.TempCenter, (Vec3{15, 1, -20}));
    EXPECT_EQ(editor.GetDistancePark(), 40);
    visit(LayoutOf({}));
    EXPECT_EQ(editor.TempCenter, Vec3{});
}

TEST_F(Builder, SceneryFollowsTheMission) {
    const struct {
        int mission;
        // The last case goes from the sea back to the ground, so scenery that was hidden also has
        // to return.
        bool ground, city, sea;
    } cases[] = {{5, false, true, false}, {9, false, true, false}, {10, false, false, true}, {4, true, false, false}};
    db.gameMode = DB::GameMode::MISSIONPARK;
    db.ParkID = kMissionParkId;
    db.dbJib.JsonParkMission = LayoutOf({});
    for (const auto& c : cases) {
        db.CurrentMissionId = c.mission;
        editor.ChangePark();
        EXPECT_EQ(editor.goGround->activeSelf(), c.ground);
        EXPECT_EQ(editor.goCity->activeSelf(), c.city);
        EXPECT_EQ(editor.goSea->activeSelf(), c.sea);
        EXPECT_EQ(editor.goFallguard->activeSelf(), !c.sea);
    }
}

TEST_F(Builder, AHiddenParkComesBackFromThePool) {
    editor.Init();
    const std::string before = savedText();
    const std::size_t made = editor.object().children().size();
    editor.HidePark();
    EXPECT_EQ(jibs.GetJibsCount(), 0);
    editor.AppearPark();
    editor.ReservePark();
    EXPECT_EQ(savedText(), before);
    // The same number of children means that the hidden objects were used again and no new ones
    // were made.
    EXPECT_EQ(editor.object().children().size(), made);
    EXPECT_EQ(remaining(511), 0);
}

TEST_F(Builder, RepaintingReachesOnlyTheSlotsThatAnObjectHas) {
    std::vector<Jib> objects;
    for (const int kind : {5, 20, 35, 60, 63}) objects.push_back({.idPrefab = kind, .idMats = kDefaultMaterials});
    startWith(LayoutOf(objects));
    // With nothing selected, a change reaches the whole park. Slots count from 1 here, so slot 3
    // is the third entry of idMats.
    editor.ToChangeTex(1, 3);
    editor.ToChangeTex(2, 4);
    editor.ToChangeTex(3, 20);
    // With an object selected, only that one is repainted: it ends with 6 in its first slot while
    // the second object keeps 3.
    editor.SelectTransform = placed(0).transform();
    editor.SelectIdp = 5;
    editor.ToChangeTex(1, 6);
    editor.ReservePark();
    const MaterialIds expected[] = {{6, 4, 0, 0}, {3, 0, 20, 0}, {0, 0, 20, 0}, {}, {}};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(savedObjects()[i].idMats, expected[i]) << i;
}

TEST_F(Builder, AMaterialsTextureIsNamedWithoutItsBackspaces) {
    Material& plywood = *jibs.JibMats[kPlywoodMaterial];
    const std::string name = plywood.name;
    plywood.name = "\b" + name + "\b\b";
    // Without a texture the material has to load one by its name, which is where the backspaces
    // would get in the way.
    plywood.mainTexture = nullptr;
    const TexturePtr texture = jibs.GetMaterial(kPlywoodMaterial)->mainTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, game.resources().load<Texture>(kJibTextureFolder + name));
    plywood.name = name;
}

TEST_F(Builder, APooledObjectGetsItsTexturesBackAfterAParkSwitch) {
    visit(LayoutOf({{.idPrefab = 5, .idMats = {3, 4, 0, 0}}}));
    visit(LayoutOf({}));
    // The empty park has released the texture, while the pooled object still exists; placing it
    // again has to load the texture anew.
    EXPECT_FALSE(jibs.JibMats[3]->mainTexture);
    editor.AppearJib(5, false);
    EXPECT_TRUE(placed(0).require<MeshRenderer>().sharedMaterials[0]->mainTexture);
}

}  // namespace
}  // namespace velmora
