/*
 * Checks how the connector talks to the cloud in logins, visits, park lists, gifts, layouts and
 * pictures. A fixture test starts logged in, plants rows or objects with ask, sets meddler to fail
 * chosen requests, calls the connector and lets settle run the frames in which replies arrive.
 * Another logIn restarts the game on the same folder with the clock moved on, so what was stored
 * carries over and what was just in memory is lost.
 */
#include "flow/ui_dialog.h"
#include "online/connect_strage.h"
#include "online/featured_order.h"
#include "online/row_mapping.h"
#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "platform/text/texts.h"
#include "platform/ui/widget.h"
#include "state/player_fixture.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEmptyPark = R"({"idmg":2,"parkInfo":[]})";

std::string Id(char letter) {
    return std::string(32, letter);
}

/// The first letter of each owner's id.
std::string Owners(const auto& parks) {
    std::string letters;
    for (const auto& park : parks) letters += park.OwnerName.front();
    return letters;
}

class CloudClients : public PlayerTest {
protected:
    void SetUp() override { logIn(); }

    std::vector<Row> rowsOf(const char* table) { return ask(ScanRows{table}).rows; }
    UIImage& newImage() { return game->scene().create("image").add<UIImage>(); }

    /// Runs an operation that takes two actions, and gives "S" for each success and "F" for each failure.
    std::string outcomeOf(const std::function<void(Action, Action)>& operation) {
        // Both actions write to this local, so they must run within settle's frames or not at all;
        // one that ran inside the call itself would fail the first check.
        std::string outcome;
        operation([&outcome] { outcome += 'S'; }, [&outcome] { outcome += 'F'; });
        EXPECT_EQ(outcome, "");
        settle();
        return outcome;
    }

    std::string listNewParks(int thumbnails) {
        // newImage runs once and the vector repeats a Ref to that image, so the number sets how
        // many places are offered, not how many widgets exist.
        const std::vector<Ref<UIImage>> images(thumbnails, newImage());
        return outcomeOf([&](Action yes, Action no) { connect().GetOtherUsers(true, images, yes, no); });
    }

    void publishAs(const std::string& owner, std::chrono::hours ago) {
        const DateTime time = db().GetUtcTime(false) - ago;
        ask(SaveRequestFor(DDBParkNew{
            .Day = DayKey(time), .ReleaseDate = ToDateNumber(time), .OwnerName = owner, .EpochTimeTTL = 4e9}));
    }

    // Gives the row unsaved, so a test can spoil a field first. In the date, 20260601120001000 is
    // 12:00:01 on 1 June 2026, with milliseconds last.
    Row visitAt(std::int64_t date, int ex) {
        return SaveRequestFor(DDBVisit{.OwnerName = db().UserID, .VisitDate = date, .Ex = ex, .EpochTimeTTL = 4e9}).row;
    }
};

TEST_F(CloudClients, WithoutTheServersTimeTheLoginOffersOnlyToQuit) {
    // The login gets the time through an InvokeFunction. Its failure stops the login before UserID
    // is set and runs neither action, hence nullopt rather than false.
    meddler = FlakyCloud::failing<InvokeFunction>;
    EXPECT_EQ(logIn(), std::nullopt);
    EXPECT_EQ(std::pair(db().UserID, dialogText()), std::pair(std::string(), tr("cloud.noServerTime")));
    dialog->ActOk();
    EXPECT_TRUE(game->isQuitting());
}

TEST_F(CloudClients, VisitsSinceTheLastLoginArePaidOnceAndOnlyWhenTheyCouldBeFetched) {
    connect().SendParkInfo();
    settle();
    EXPECT_EQ(dialogText(), tr("cloud.published"));
    Row wrongType = visitAt(20260601120004000, 1);
    wrongType["Ex"] = Attribute::text("1");
    // Just the second and third rows are paid: 1 + 5 = 6. The first is older than the last login,
    // the fourth has a negative Ex, the fifth a minute 61, and the last an Ex stored as text.
    for (const Row& row :
         {visitAt(20260601115959999, 100), visitAt(20260601120000000, 1), visitAt(20260601120001000, 5),
          visitAt(20260601120002000, -50), visitAt(20260601126100000, 50), wrongType}) {
        ask(SaveRow{kVisitTable, row});
    }

    // A login that can't fetch visits must not move the mark of the last login, or the next one
    // would find nothing left to pay.
    meddler = FlakyCloud::failing<QueryRows>;
    EXPECT_EQ(logIn(1h), false);
    meddler = {};
    for (const int gain : {6, 0}) {
        EXPECT_EQ(logIn(1h), true);
        EXPECT_EQ(std::tuple(db().VisitAddEx, db().CurrentEx, db().CurrentVisitor), std::tuple(gain, 106, 2));
    }
    // The list holds more than was paid: the visit of 100 Ex from before the login is in it too.
    // The newest comes first.
    ASSERT_EQ(db().Visitors.size(), 3);
    EXPECT_EQ(db().Visitors[0].VisitTime, "06/01/2026 12:00:01");
}

TEST_F(CloudClients, AFloodOfVisitsIsCutToAHundredAndItsExSaturates) {
    prefs().setInt("ParkOpen", 1);
    // Dates a millisecond apart keep the rows separate. Two visits of this size already exceed
    // int's 2,147,483,647, and a hundred are counted.
    for (int i = 0; i < 120; ++i) ask(SaveRow{kVisitTable, visitAt(20260601120100000 + i, 2'000'000'000)});
    logIn(1h);
    EXPECT_EQ(std::pair(db().CurrentVisitor, db().CurrentEx), std::pair(100, std::numeric_limits<int>::max()));
}

TEST_F(CloudClients, AVisitIsSentWheneverItsRunningTotalHasChanged) {
    rebuildScene();
    for (const std::string& owner : {std::string(), db().StrIgnoreVisit.substr(0, 32), Id('a')}) {
        db().CurrentParkOwnerName = owner;
        connect().Visit(1);
        // For 'a' the running total goes 1, 13, 13, 17. The middle SaveVisit finds no change and
        // sends nothing, so two rows remain, each with the total and not the gain.
        for (const int earned : {12, 0, 4}) {
            connect().Visit(earned);
            connect().SaveVisit();
            settle();
        }
    }
    const auto rows = rowsOf(kVisitTable);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(std::pair(ReadVisit(rows[0])->Ex, ReadVisit(rows[1])->Ex), std::pair(13, 17));
    EXPECT_EQ(ReadVisit(rows[0])->VisitorTrick, db().dbTrick.StrTrick);
    // The clock is in milliseconds, the expiry in seconds; 15,552,000 seconds are 180 days.
    EXPECT_EQ(rows[0].at("EpochTimeTTL").integer(), kVirtualClockStart / 1000 + 15552000);
}

TEST_F(CloudClients, ErrorsAreReportedOnlyAfterALoginButAlsoInLaterScenes) {
    start();
    connect().ErrorReport("early", "", "MYPARK");
    EXPECT_TRUE(rowsOf(kErrorReportTable).empty());
    logIn();
    connect().ErrorReport("first", "", "MYPARK");
    // The new connector has no login of its own; the report after it still arrives, because the
    // login lasts as long as the game.
    rebuildScene();
    connect().ErrorReport("second", "origin", "BATTLE");
    const auto rows = rowsOf(kErrorReportTable);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(std::pair(rows[0].at("Condition").value, rows[0].at("Version")),
              std::pair(std::string("second"), Attribute::text("1005")));
}

TEST_F(CloudClients, NewParksAreAWeeksNewestOfEachOwner) {
    // The numbers are hours before now. The full list is a, b, c: the older row of a gives way to
    // its newer one, ../x is no valid id, and d, at seven full days, is just outside the week.
    const std::pair<std::string, int> published[] = {{Id('a'), 48}, {Id('b'), 24},     {Id('a'), 1},
                                                     {"../x", 2},   {Id('c'), 6 * 24}, {Id('d'), 7 * 24}};
    EXPECT_EQ(listNewParks(48), "S") << "nobody has published";
    for (const auto& [owner, hours] : published) publishAs(owner, std::chrono::hours(hours));
    EXPECT_EQ(listNewParks(2), "") << "no picture has arrived";
    // Success is told for each picture that arrives.
    for (const char owner : {'a', 'b'}) {
        ask(PostObject{connect().connectStrage->BucketImgPark, "p_" + Id(owner) + ".jpg", EncodeJpeg(Image(8, 8), 75)});
    }
    EXPECT_EQ(listNewParks(2), "SS");
    EXPECT_EQ(Owners(db().ListParkInfoNew), "ab");
    EXPECT_EQ(outcomeOf([](Action yes, Action no) { connect().GetOtherUsers(true, {}, yes, no); }), "S");

    int queries = 0;
    meddler = [&queries](const CloudRequest& request) {
        // The && lets queries grow for a QueryRows only, so other requests can't shift which one
        // counts as the third.
        return std::holds_alternative<QueryRows>(request) && ++queries == 3 ? FlakyCloud::failing<QueryRows>(request)
                                                                            : std::nullopt;
    };
    EXPECT_EQ(listNewParks(48), "F");
    EXPECT_EQ(listNewParks(48), "SS") << "c has no picture";
    // The count covers both calls: if the first ends at its failed third query, the second makes
    // five. The broken attempt must leave no owner doubled.
    EXPECT_EQ(std::pair(Owners(db().ListParkInfoNew), queries), std::pair(std::string("abc"), 8));
}

TEST_F(CloudClients, AFeaturedPlayerRewritesTheirRowAndIsListedAsNew) {
    ask(SaveRequestFor(DDBParkPick{.OwnerName = db().UserID, .Order = -7}));
    const auto listFeatured = [](Action yes, Action no) { connect().GetOtherUsers(false, {}, yes, no); };
    EXPECT_EQ(outcomeOf(listFeatured), "S");

    meddler = FlakyCloud::failing<SaveRow>;
    connect().SendParkInfo();
    settle();
    EXPECT_EQ(std::pair(db().IsParkOpen, dialogText()), std::pair(false, tr("cloud.failed")));

    meddler = {};
    connect().SendParkInfo();
    // SendParkInfo hasn't been settled yet; the frames that outcomeOf runs serve both the
    // publishing and the listing after it.
    outcomeOf(listFeatured);
    const DDBParkPick& own = db().ListParkInfoPick.at(0);
    EXPECT_EQ(std::pair(own.Order, own.OwnerDisplayName), std::pair(-7, db().UserDisplayName));
    EXPECT_EQ(ReadNewPark(rowsOf(kNewParkTable).at(0))->ReleaseDate, own.ReleaseDate);
    EXPECT_TRUE(db().IsParkOpen);
}

TEST(FeaturedParks, MoreThanFiftyTakeTurnsByTheHour) {
    std::vector<DDBParkPick> parks;
    for (int order = 50; order >= 0; --order) parks.push_back({.Order = order});
    // The expected numbers are the Orders at places 0, 1, 2, 24 and 47. At noon the list begins 0,
    // 2, 4 and place 24 holds 1; an hour later it begins 0, 1, 4 and place 24 holds 2. The last
    // two cases run up to 48 and 49, so a different 48 of the 51 parks are shown.
    const std::pair<const char*, std::array<int, 5>> cases[] = {{"05/04/2019 12:00:00", {0, 2, 4, 1, 47}},
                                                                {"05/04/2019 13:00:00", {0, 1, 4, 2, 47}},
                                                                {"05/31/2019 23:00:00", {1, 3, 5, 2, 48}},
                                                                {"05/03/2019 00:59:00", {2, 3, 6, 4, 49}}};
    for (const auto& [time, expected] : cases) {
        const auto shown = ArrangeFeaturedParks(parks, ParseDateTime(time).value());
        ASSERT_EQ(shown.size(), 48);
        EXPECT_EQ((std::array{shown[0].Order, shown[1].Order, shown[2].Order, shown[24].Order, shown[47].Order}),
                  expected);
    }
    parks.pop_back();
    EXPECT_EQ(ArrangeFeaturedParks(parks, {}).size(), 50);
}

TEST_F(CloudClients, FeaturedParksWithAnOpenRoomComeFirst) {
    std::vector<DDBParkPick> parks;
    for (const char owner : std::string("abcde")) parks.push_back({.OwnerName = Id(owner)});
    // Open rooms move to the front one after another: b gives bacde, then d gives dbace. The
    // closed room of c and the battle_ room of e move nobody.
    PutOpenRoomsFirst(parks, {{"free_" + Id('b'), 1, true},
                              {"free_" + Id('c'), 1, false},
                              {"free_" + Id('d'), 1, true},
                              {"battle_" + Id('e'), 1, true}});
    EXPECT_EQ(Owners(parks), "dbace");
}

TEST_F(CloudClients, AGiftIsGrantedOnceAndOnlyAfterItsRowSaysSo) {
    const auto claim = [this] {
        connect().Compensation();
        settle();
        return std::pair(dialogText(), ZDatabase::ReadEncInt("FREE_X", -1));
    };
    const auto told = [](const char* text, int x) { return std::pair(std::string(text), x); };
    EXPECT_EQ(claim(), told("", 0));
    EXPECT_EQ(ReadGift(rowsOf(kGiftTable).at(0))->Progress, DDBCompensation::kMarker);

    const std::string own = db().UserID.substr(0, 10);
    for (const auto& [name, x] : {std::pair{own, 500}, {own, 700}, {"somebody", 9}}) {
        ask(SaveRequestFor(DDBCompensation{.UserName = name, .X = x, .EpochTimeTTL = 4e9}));
    }
    // X may be added only once the gift's row is saved; paid before that, a failed save would let
    // the same gift be claimed again.
    for (const auto& failing : {FlakyCloud::failing<ScanRows>, FlakyCloud::failing<SaveRow>}) {
        meddler = failing;
        EXPECT_EQ(claim(), told("failed.", 0));
    }
    meddler = {};
    EXPECT_EQ(claim(), told("You got 500X.", 500));
    EXPECT_EQ(claim(), told("You got 700X.", 1200));
    EXPECT_EQ(claim(), told("You've already got it.", 1200));
}

TEST_F(CloudClients, ALayoutLandsInItsSlotUnlessItsNameOrTextIsWrong) {
    const auto upload = [](Action yes, Action no) { connect().SaveParkJson(yes, no); };
    const auto download = [this](const std::string& name) {
        return outcomeOf([&name](Action yes, Action no) { connect().GetParkJson(name, yes, no); });
    };
    EXPECT_EQ(outcomeOf(upload), "F") << "there is no file yet";
    ASSERT_TRUE(ReplaceFile(db().GetParkJsonPath(), kEmptyPark));
    EXPECT_EQ(outcomeOf(upload), "S");

    const std::string bucket = connect().connectStrage->BucketJsonPark;
    ask(PostObject{bucket, "pj_battle_12.json", kEmptyPark});
    // Posted too, so that the refusal of ../x is down to its name and not to a missing object.
    ask(PostObject{bucket, "pj_../x.json", kEmptyPark});
    ask(PostObject{bucket, "pj_" + Id('g') + ".json", "<html>"});
    for (const std::string& owner : {std::string("../x"), Id('g'), Id('m')})
        EXPECT_EQ(download("pj_" + owner + ".json"), "F");
    EXPECT_EQ(download("pj_battle_12.json"), "S");
    // The joined texts equal one layout, so one slot has it and the other is still empty.
    EXPECT_EQ(db().dbJib.GetJsonPark(2) + db().dbJib.GetJsonPark(1), kEmptyPark);
    EXPECT_EQ(download(db().GetParkJsonName()), "S");
    EXPECT_EQ(db().dbJib.GetJsonPark(1), kEmptyPark);
}

TEST_F(CloudClients, OnlyASoundPictureReachesAnImageThatIsStillThere) {
    const std::pair<std::string, int> cases[] = {
        {EncodeJpeg(Image(96, 96), 80), 96}, {"no picture", 0}, {EncodeJpeg(Image(3000, 8), 80), 0}};
    // Each picture replaces the last under the same name and is asked for by a fresh image, so 0
    // means it was refused and no earlier one was shown instead.
    for (const auto& [bytes, width] : cases) {
        EXPECT_EQ(outcomeOf([&](Action end, Action) { connect().SaveThumbnail("f_", bytes, end); }), "S");
        UIImage& image = newImage();
        UIImage& gone = newImage();
        connect().GetFaceImage(image, db().UserID, false);
        connect().GetFaceImage(gone, db().UserID, false);
        gone.object().destroy();
        settle();
        EXPECT_EQ(image.texture ? image.texture->image().width() : 0, width);
    }
    // The connector that asked is gone before the reply, so neither action may run. A picture
    // upload differs: its end still runs.
    EXPECT_EQ(outcomeOf([this](Action yes, Action no) {
                  connect().GetUtcTime(yes, no);
                  rebuildScene();
              }),
              "");
}

TEST_F(CloudClients, APictureUploadEndsAlsoAfterTheSceneAndAFailureSaysWhy) {
    std::vector<std::string> logged;
    game->log().addReceiver([&logged](const std::string& message, const std::string&, LogType) {
        if (message.find("posted") != std::string::npos || message.starts_with("Exception") ||
            message.starts_with("error") || message.starts_with("receieved")) {
            logged.push_back(message);
        }
    });
    // Without a reply here the request goes through to the cloud. A failure with an HTTP status
    // logs one line more than a failure without.
    const struct {
        std::optional<CloudReply> reply;
        std::vector<std::string> logged;
    } cases[] = {
        {std::nullopt, {"object f_" + db().UserID + ".jpg posted to bucket velmora-faces"}},
        {CloudReply::failure("AccessDenied (HTTP 403)", 403),
         {"Exception while posting the result object", "error: AccessDenied (HTTP 403)",
          "receieved error : Forbidden"}},
        {CloudReply::failure("Timed out"), {"Exception while posting the result object", "error: Timed out"}},
    };
    for (const auto& c : cases) {
        meddler = [&c](const CloudRequest& request) {
            return std::holds_alternative<PostObject>(request) ? c.reply : std::nullopt;
        };
        logged.clear();
        int ends = 0;
        connect().SaveThumbnail("f_", EncodeJpeg(Image(8, 8), 75), [&ends] { ++ends; });
        connect().SaveThumbnail("p_", EncodeJpeg(Image(8, 8), 75), [&ends] { ++ends; });
        rebuildScene();
        settle();
        EXPECT_EQ(ends, 2);
        // The lines of the p_ upload come after those of the f_ one and aren't compared. Without
        // this check the range below could run past the end.
        ASSERT_GE(logged.size(), c.logged.size());
        EXPECT_EQ(std::vector(logged.begin(), logged.begin() + std::ssize(c.logged)), c.logged);
    }
}

}  // namespace
}  // namespace velmora
