/*
 * Dresses a preview skater from outfit texts and checks which models and textures come out, and
 * that the names the path rules build resolve to content. The fixture registers the content and
 * sets up the look before a test body runs. A test then goes through dress, SetAllTex or a Change
 * call and reads the result from the part set, the avatar's outfit or the scene. FormatOutfit must
 * give back the text that ParseOutfit read.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/figures/look.h"
#include "platform/animation/animation_player.h"
#include "platform/render/mesh_renderer.h"
#include "rider/look/outfit_choices.h"
#include "rider/look/skater_edit.h"
#include "rider/look/skins.h"
#include "state/db.h"
#include "support/test_app.h"

namespace velmora {
namespace {

class Look : public testing::Test {
protected:
    Look() {
        RegisterContent(game.resources());
        look = AddPreviewLook(game.scene().create("preview"));
        look->SetSkater();
    }

    // value() throws on a text that does not parse, so a mistyped outfit fails the test instead of
    // dressing something else.
    void dress(std::string_view text) { look->SetAllTex(ParseOutfit(text).value()); }
    SKINS& worn() { return look->GetSkins(); }
    static std::string modelOf(const Ref<SkinnedMeshRenderer>& part) { return part->object().parent()->name(); }

    bool shows(const Ref<SkinnedMeshRenderer>& part, int material, const std::string& texture) {
        return part->sharedMaterials.at(material)->mainTexture == game.resources().load<Texture>("Texture/" + texture);
    }

    int shownTriangles() {
        int count = 0;
        for (const MeshRenderer* part : look->object().getAllInChildren<MeshRenderer>()) {
            // Renderers that are switched off, such as the Shoes child while ShoesThin is shown,
            // do not count towards the budget.
            if (part->object().activeInHierarchy()) count += part->mesh->triangleCount();
        }
        return count;
    }

    TestApp game;
    Ref<SkaterEdit> look;
};

// Collects in a set because many combinations give the same name. The pants item wraps at 4, for
// example, and several heads share a top's model.
std::set<std::string> EveryModelPath() {
    std::set<std::string> paths;
    for (int person = 0; person < kPersonCount; ++person) {
        for (const std::string_view variant : kBodyVariants) paths.insert(PersonModelPath(person, variant));
    }
    for (const int sex : {kMan, kWoman}) {
        for (int item = 0; item < kChoiceCount; ++item) {
            for (int type = 0; type < (IsCap(item) ? 5 : 3); ++type) paths.insert(HeadModelPath(sex, item, type));
            // n packs the last two arguments, 0 to 2 and 0 to 9: 27 passes 2 and 7.
            for (int n = 0; n < 30; ++n) paths.insert(TopModelPath(sex, item, n / 10, n % 10));
            paths.insert(PantsModelPath(sex, item % 4));
        }
    }
    return paths;
}

std::set<std::string> EveryTexturePath() {
    std::set<std::string> paths;
    for (int color = 0; color < kChoiceCount; ++color) {
        paths.insert({PantsTexturePath(color), ShoesTexturePath(color), DeckTexturePath(color)});
        for (int item = 0; item < kChoiceCount; ++item) {
            const int person = item % kPlayerPersonCount;
            // The modulo keeps the colour inside the person's range. Colours that wrap round
            // repeat a name, and the set drops them.
            paths.insert({TopTexturePath(item, color), SkinTexturePath(person, color % SkinColorCount(person))});
            for (const int sex : {kMan, kWoman})
                paths.insert({HairTexturePath(sex, item, color), FaceTexturePath(sex, color)});
            for (int type = 0; type < kTypeCount && IsHat(item); ++type)
                paths.insert(HatTexturePath(item, type, color));
        }
    }
    return paths;
}

// An ASSERT here leaves only this function, so the caller goes on with the next part. at() throws
// when a mesh has fewer weights or normals than positions.
void ExpectSound(const MeshRenderer& part) {
    const Mesh& mesh = *part.mesh;
    EXPECT_EQ(mesh.subMeshes.size(), part.sharedMaterials.size());
    for (const auto& triangles : mesh.subMeshes) EXPECT_FALSE(triangles.empty());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const auto& weights = mesh.boneWeights.at(i).weights;
        ASSERT_TRUE(isFinite(mesh.positions[i]) && isFinite(mesh.normals.at(i)));
        ASSERT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1, 1e-4);
    }
}

TEST_F(Look, EveryNameThatTheRulesCanAskForResolves) {
    const auto models = EveryModelPath();
    // 17 person models and, for each sex, 20 heads, 14 tops and 4 pants make 93 names.
    EXPECT_EQ(models.size(), 17 + 2 * (20 + 14 + 4));
    for (const std::string& path : models) {
        SCOPED_TRACE(path);
        const auto parts = game.scene().instantiate(path).getAllInChildren<MeshRenderer>();
        EXPECT_FALSE(parts.empty());
        for (const MeshRenderer* part : parts) ExpectSound(*part);
    }

    const auto textures = EveryTexturePath();
    EXPECT_EQ(textures.size(), 245);
    for (const std::string& path : textures)
        EXPECT_FALSE(game.resources().load<Texture>(path)->image().empty()) << path;
    EXPECT_FALSE(DB::instance().GetDefaultFace()->image().empty());

    auto& player = look->goPerson->require<AnimationPlayer>();
    EXPECT_TRUE(player.state("PoseOnUI"));
    for (const TrickInfo& trick : DB::instance().dbTrick.TrickInfoes)
        EXPECT_TRUE(player.state(trick.MotionName)) << trick.MotionName;
}

TEST_F(Look, EveryButtonOfTheEditorHasItsThumbnail) {
    // n packs three choices: 3 * kChoiceCount + 4 is category 1, item 4, with 1 as the last
    // argument of the path functions.
    for (int n = 0; n < 2 * kOutfitCategoryCount * kChoiceCount; ++n) {
        const OutfitPart part{static_cast<OutfitCategory>(n / kChoiceCount / 2), n % kChoiceCount};
        // The item goes in as both head and top because the number of types depends on the item
        // worn.
        const OutfitChoices choices = ChoicesOf({.TexHeads = part.item, .TexTops = part.item}, part.category);
        if (part.item >= choices.item.count) continue;
        EXPECT_NO_THROW(game.resources().load<Texture>(ItemThumbnailPath(part, n / kChoiceCount % 2)));
        for (int type = 0; type < choices.type.count; ++type) {
            EXPECT_NO_THROW(game.resources().load<Texture>(TypeThumbnailPath(part, type, n / kChoiceCount % 2)));
        }
    }
}

TEST_F(Look, AnOutfitPicksItsModels) {
    // The first, second, third and fifth numbers pick person, head, top and pants: 0,2,1,1,2 is a
    // man with head_m2, tops_m1 and pants_m2. Top 4 in the last row is shown with the model of top
    // 1.
    const struct {
        const char *outfit, *person, *head, *top, *pants;
    } cases[] = {
        {"0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0", "person_man_t1p1", "head_m2", "tops_m1_tp0", "pants_m2"},
        {"1,7,0,0,0,1,0,2,6,4,0,2,6,0,0,4,0", "person_women_t0p0", "head_w7_tp4", "tops_w0", "pants_w0"},
        {"0,8,8,3,3,7,4,9,3,5,6,7,8,2,0,0,2", "person_man_t2p1", "head_m8_tp2", "tops_m8_tp2", "pants_m3"},
        {"0,9,7,5,0,0,0,2,2,1,0,0,4,1,2,0,0", "person_man_t1p0", "head_m9", "tops_m7_tp1", "pants_m0"},
        {"1,2,9,1,1,0,0,2,2,1,0,0,4,2,0,0,0", "person_women_t2p1", "head_w2", "tops_w9_tp2s", "pants_w1"},
        {"1,1,4,4,1,0,0,2,2,1,0,0,4,0,1,0,0", "person_women_t2p1", "head_w1", "tops_w1_tp1", "pants_w1"},
    };
    for (const auto& c : cases) {
        dress(c.outfit);
        EXPECT_EQ(look->goPerson->name(), c.person);
        EXPECT_EQ(modelOf(worn().Heads), c.head);
        EXPECT_EQ(modelOf(worn().Tops), c.top);
        EXPECT_EQ(modelOf(worn().Pants), c.pants);
        for (const auto& part : {worn().Heads, worn().Tops, worn().Pants, worn().Shoes, worn().Decks}) {
            // Parts must hang on the body's own bones, or they would stay behind when the person
            // is animated.
            EXPECT_EQ(part->bones, worn().PersonBody->bones);
        }
        EXPECT_EQ(look->object().children().size(), 7) << "a replaced model was left behind";
    }
}

TEST_F(Look, AnOutfitPicksItsTexturesAndReadsBack) {
    constexpr std::string_view kText = "0,8,8,3,3,7,4,9,3,5,6,7,8,2,1,0,2";
    // The eighth number, 9, colours body and face as c9, and the tenth, 5, colours the hair as c5.
    dress(kText);
    EXPECT_TRUE(shows(worn().PersonBody, 0, "persons/male_body_c9") &&
                shows(worn().PersonBody, 1, "persons/male_face_c9"));
    EXPECT_TRUE(shows(worn().Heads, 0, "heads/knitC_brown") && shows(worn().Heads, 1, "heads/hair_mid_c5"));
    EXPECT_TRUE(shows(worn().Tops, 0, "tops/flannel_red") && shows(worn().Tops, 1, "tops/t_ride_purple"));
    EXPECT_TRUE(shows(worn().Pants, 0, "pants/pants_gb") && shows(worn().Decks, 0, "decks/bike_purple"));
    EXPECT_TRUE(shows(look->ShoesThin, 0, "shoes/shoes1_blbr"));
    EXPECT_FALSE(look->goPerson->findChild("Shoes")->activeSelf());
    EXPECT_EQ(FormatOutfit(look->avater->outfit()), kText);

    dress("1,9,1,1,2,0,0,2,4,0,0,0,4,0,0,0,0");
    // Head 9 has its hair on material 0 and the hat on 1, the reverse of head 8 above.
    EXPECT_TRUE(shows(worn().Heads, 0, "heads/hair_mid_c0") && shows(worn().Heads, 1, "heads/hat_blue"));
}

TEST_F(Look, APartIsLoadedOnlyWhenItsNameChanges) {
    dress("0,6,9,1,2,0,0,2,2,1,0,0,4,2,0,0,0");
    EXPECT_EQ(modelOf(worn().Tops), "tops_m9_tp2");
    // The top's model name depends on the head as well: head 6 takes tp2 and head 0 takes tp2s, so
    // changing the head replaces the top.
    look->ChangeHeads(0);
    EXPECT_EQ(modelOf(worn().Tops), "tops_m9_tp2s");

    // The handle turns false once its renderer is destroyed, which tells a kept model from a
    // reloaded one. Neither head 1 nor a new colour changes the top's name.
    const auto top = worn().Tops;
    look->ChangeHeads(1);
    look->ChangeColorTops(3);
    EXPECT_TRUE(top);
    // With the remembered names forgotten, the next change has to load again.
    look->avater->ResetPrefabName();
    look->ChangeTops(kHoodie);
    EXPECT_FALSE(top);
}

TEST_F(Look, APersonComesBackAsTheyWereLeft) {
    constexpr std::string_view kText = "0,5,3,3,0,6,7,8,2,4,0,5,1,0,0,0,0";
    dress(kText);
    // The man's colour 8 must survive the visits to other persons: the robot is shown in c0, yet
    // the text read back at the end still has the 8.
    for (const int person : {kRobot, kWoman, kLowDetailMan}) look->ChangePersons(person, SkaterEdit::kKeep);
    EXPECT_FALSE(worn().Tops->object().activeSelf() || look->ShoesThin->object().activeSelf());
    look->ChangePersons(kRobot, SkaterEdit::kKeep);
    EXPECT_TRUE(shows(worn().Decks, 0, "decks/bike_blue") && shows(worn().PersonBody, 0, "persons/robo_c0"));
    look->ChangePersons(kMan, SkaterEdit::kKeep);
    EXPECT_EQ(FormatOutfit(look->avater->outfit()), kText);
    EXPECT_TRUE(worn().Tops->object().activeSelf() && look->ShoesThin->object().activeSelf());
}

TEST_F(Look, AnOutfitOutOfRangeShowsAsTheDefault) {
    // One bad field discards the whole outfit, not just that field. The colour limit belongs to
    // the person: 5 is too high for the bear, while the man wears 9 in another test.
    for (const Outfit& bad :
         {Outfit{.Persons = 5}, {.TexHeads = -1}, {.TexPants = 4}, {.Persons = kBear, .ColorPerson = 5}}) {
        dress("0,4,3,3,1,1,1,5,2,6,0,3,3,0,1,0,0");
        look->SetAllTex(bad);
        EXPECT_EQ(FormatOutfit(look->avater->outfit()), kDefaultOutfitText);
    }
}

TEST_F(Look, KnowsWhenTheFaceChangedAndWhenSomethingIsNotOwned) {
    const struct {
        Outfit outfit;
        bool faceChanged, unowned;
    } cases[] = {
        {{}, false, false},
        {{.TexPants = 1, .TexShoes = 1, .ColorPants = 0, .TypeInner = 2}, false, false},
        {{.TexDecks = 1}, false, true},
        {{.ColorHair = 2}, true, false},
        {{.Persons = kBear}, true, true},
        {{.TexTops = 8, .TexTopsInner = 3, .TypeOuter = 1}, true, false},
        {{.TexTops = 8, .TexTopsInner = 3, .TypeOuter = 2}, true, true},
    };
    // With 1 stored for top 8, TypeOuter 1 counts as owned and TypeOuter 2 does not.
    DB::instance().ClothUnlocks[kOutfitTop][8] = 1;
    for (const auto& c : cases) {
        look->SetAllTex(c.outfit);
        EXPECT_EQ(look->avater->IsChangeFace(), c.faceChanged) << FormatOutfit(c.outfit);
        EXPECT_EQ(look->avater->IsWearingUnlock(), c.unowned) << FormatOutfit(c.outfit);
    }
}

TEST_F(Look, RidersKeepTheirPartSetsWhenOneLeaves) {
    // Removing place 3 moves the later places down by one, so the sets stored at 4 and 9 must turn
    // up at 3 and 8.
    SKINS::GetSkinsInstance(4) = SKINS::GetSkinsInstance(9) = worn();
    SKINS::RemoveInstance(3);
    for (int place = 0; place < 10; ++place) {
        EXPECT_EQ(static_cast<bool>(SKINS::GetSkinsInstance(place).Tops), place == 3 || place == 8) << place;
    }
}

TEST_F(Look, StaysWithinItsTriangleBudget) {
    dress(kDefaultOutfitText);
    EXPECT_LT(shownTriangles(), 3200);
    dress("0,3,9,1,3,0,0,2,2,1,0,0,4,2,0,0,0");
    EXPECT_LT(shownTriangles(), 3900) << "the fullest outfit";
    for (const int person : {kLowDetailMan, kLowDetailWoman}) {
        look->ChangePersons(person, SkaterEdit::kKeep);
        EXPECT_LT(shownTriangles(), 950);
    }
}

}  // namespace
}  // namespace velmora
