/*
 * Holds the player's rules and stored records to worked numbers. Rules are called on db() and its
 * fields compared, or the game is restarted with start or logIn to see what was really saved. Time
 * moves in two ways: a restart with a span shifts the device's clock, and runFrame with seconds
 * passes time within one game.
 */
#include "platform/crypto/encoding.h"
#include "state/connect_lambda.h"
#include "state/player_fixture.h"
#include "state/store/z_crypto_extensions.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

class Rules : public PlayerTest {
protected:
    void SetUp() override { logIn(); }
};

TEST_F(Rules, RidingEarnsUpToFiveExForTricksAndFiveForScore) {
    // The gains fit one Ex per four tricks and one per 2,000 points, each capped at five: 20
    // tricks and 9999 points give 5 + 4 = 9.
    const std::tuple<int, float, int> cases[] = {{25, 12000, 10}, {7, 4100, 3}, {3, 1999, 0}, {20, 9999, 9}};
    for (const auto& [tricks, score, gain] : cases) EXPECT_EQ(db().AddEx(tricks, score), gain);
    EXPECT_EQ(ZDatabase::ReadEncInt("EX", 0), 122);
}

TEST_F(Rules, FreeXIsSpentFirstAndSavedOnlyWhenAsked) {
    db().AddX(5, true);
    db().AddX(20, false);
    int saves = 0;
    // Takes the 5 free X first, then 3 of the 20 charged. The payment of 10 after it isn't saved,
    // so the restart reads 17 and not 7.
    db().PayX(8, true, [&saves] { ++saves; });
    db().PayX(10, false, [&saves] { ++saves; });
    logIn();
    EXPECT_EQ(std::tuple(db().CurrentFreeX, db().CurrentChargedX, saves), std::tuple(0, 17, 1));
}

TEST_F(Rules, ExchangesAreCountedUpToSeventeen) {
    // Each case adds one to the second number and two to the third, up to 17, so 16 grows by just
    // one. A record of two numbers is malformed and stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0,1,2"}, {"4,3,1", "4,4,3"}, {"0,17,16", "0,17,17"}, {"0,3", "0,3"}};
    for (const auto& [before, after] : cases) {
        ZDatabase::WriteEnc("PAYER", before);
        start();
        for (const int kind : {DB::kExchangeForX, DB::kExchangeForCoin, DB::kExchangeForCoin}) db().SaveAddPayer(kind);
        EXPECT_EQ(ZDatabase::ReadEncString("PAYER"), after);
    }
}

TEST_F(Rules, AnExchangeRecordThatDoesNotDecryptPricesLikeAMalformedOne) {
    const auto encrypted = [](const char* text) { return EncodeBase64(ZCryptoExtensions::EncryptWithAES(text)); };
    // Two numbers instead of three, a letter for a number, Base64 that doesn't decrypt and text
    // that isn't Base64 all end the same way: both counts are 17, the cap, and not the 0 of a new
    // player.
    for (const std::string& stored :
         {encrypted("0,3"), encrypted("0,3,x"), std::string("AAAAAAAAAAAAAAAAAAAAAA=="), std::string("not Base64!")}) {
        ZDatabase::Write("PAYER", stored);
        // The second start shows that the outcome doesn't hang on what the first did with the
        // record.
        for (int restart = 0; restart < 2; ++restart) {
            start();
            EXPECT_EQ(std::pair(db().CountShopX, db().CountShopCoin), std::pair(17, 17)) << stored << restart;
        }
    }
}

TEST_F(Rules, AnOutfitPartIsPaidOnce) {
    EXPECT_TRUE(db().GetItem(kOutfitPerson, 2));
    EXPECT_FALSE(db().GetItem(kOutfitPerson, 2));
    // Refused because it is owned from the outset: place 4 of the second group below is 1.
    EXPECT_FALSE(db().GetItem(kOutfitHead, 4));
    EXPECT_TRUE(db().GetItem(kOutfitDeck, 12));
    // The two purchases take the balance below zero, so GetItem doesn't refuse for lack of coins.
    EXPECT_EQ(db().CurrentCoin, -600);
    EXPECT_TRUE(db().StrUnlockWear.starts_with("1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0:0,0,1,0,1,0,"));
}

TEST_F(Rules, SavedStockReplacesTheCataloguesExceptWhereItIsZero) {
    std::string record(DB::kDefaultUnlockJib);
    for (const auto& [from, to] : {std::pair{"42,5", "42,3"}, {"64,0", "64,2"}, {"70,5", "70,0"}})
        record.replace(record.find(from), 4, to);
    ASSERT_TRUE(db().SetStrJib(record));
    // The saved 3 and 2 replace the default 5 and 0, while the 0 saved for kind 70 gives way to
    // its 5.
    for (const auto& [kind, stock] : {std::pair{42, 3}, {64, 2}, {66, 0}, {70, 5}, {73, 999}}) {
        EXPECT_EQ(db().dbJib.GetStockInfo(kind)->Stock, stock) << kind;
    }
    EXPECT_NE(db().StrUnlockJib.find("70,5"), std::string::npos);
    EXPECT_FALSE(db().SetStrJib("5" + record.substr(2)));
}

TEST(Outfit, IsSeventeenNumbersWithinTheirRanges) {
    EXPECT_EQ(FormatOutfit({}), kDefaultOutfitText);
    EXPECT_EQ(FormatOutfit(ParseOutfit("1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2").value()),
              "1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2");
    // Wrong counts, a trailing comma, a negative number and numbers beyond their range. The last
    // text has 5 in eighth place, where 9 passes above beside a first number of 1.
    for (const char* text : {"", "0,2,1", "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0,", "5,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0",
                             "0,2,1,1,4,0,0,2,2,1,0,0,4,0,0,0,0", "0,-1,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0",
                             "2,2,1,1,2,0,0,5,2,1,0,0,4,0,0,0,0"}) {
        EXPECT_EQ(ParseOutfit(text), std::nullopt) << text;
    }
}

TEST(Outfit, ALookIsTakenFromTheFirstSeventeenItemsOfALongerText) {
    // Unlike ParseOutfit, this reading ignores whatever follows the seventeenth item. One bad item
    // among the seventeen, such as the 3, or only sixteen items gives the whole default look.
    const std::pair<const char*, const char*> cases[] = {
        {"1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2", "1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2"},
        {"1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2,", "1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2"},
        {"1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2,99,x", "1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,2"},
        {"1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4,3,0", kDefaultOutfitText.data()},
        {"1,9,8,6,3,7,5,9,4,3,2,1,0,2,1,4", kDefaultOutfitText.data()},
        {"", kDefaultOutfitText.data()},
    };
    for (const auto& [text, look] : cases) EXPECT_EQ(FormatOutfit(DB::GetHashByStrWear(text)), look) << text;
    EXPECT_EQ(DB::GetHashByStrWear(kDefaultOutfitText).ColorPants, 4);
}

TEST_F(Rules, ClassFollowsTheSumOfTheLastTenPlaces) {
    EXPECT_EQ(DB::GetClass(db().CurrentRankHistory, false), "N");
    db().UpdRankHistory(2);
    db().UpdRankHistory(5);
    EXPECT_EQ(db().CurrentRankHistory, "5,2,-1,-1,-1,-1,-1,-1,-1,-1");
    // The newest place comes first and each empty one counts as ten: 5 + 2 + 80 = 87.
    EXPECT_EQ(std::pair(db().GetLastRank(), DB::GetSumRank(db().CurrentRankHistory)), std::pair(5, 87));

    const std::pair<int, const char*> cases[] = {{10, "S"}, {11, "A"}, {14, "A"}, {15, "B"}, {19, "B"},
                                                 {20, "C"}, {24, "C"}, {25, "D"}, {32, "D"}, {33, "E"},
                                                 {42, "E"}, {43, "F"}, {62, "F"}, {63, "G"}, {100, "G"}};
    for (const auto& [sum, letter] : cases) {
        // Spreads the sum over ten battles and so replaces the whole history: 11 becomes nine
        // places of 1 and one of 2.
        for (int battle = 0; battle < 10; ++battle) db().UpdRankHistory((sum + battle) / 10);
        EXPECT_EQ(DB::GetClass(db().CurrentRankHistory, false), letter) << sum;
    }
}

TEST_F(Rules, BotStockTravelsAsTextAndSurvivesAMalformedOne) {
    for (int i = 0; i < 9; ++i) {
        db().BotStock[i] = {std::string(32, static_cast<char>('a' + i)), "A.b", FormatOutfit({.TexHeads = i}),
                            DBTrick::GetStrTricksByClass(i), i ? "S" : ""};
    }
    const auto sent = db().BotStock;
    const std::string text = db().GetStrBotStock();

    // The first bot's outfit, tricks and class are bad and each gets its default; the second has
    // too few fields. Slots that the text doesn't fill lose their old bots too, as slot 8 shows.
    db().SetBotStockByStr("bot;Name;9,9;1,2;Z/too;short");
    EXPECT_EQ(db().GetBot(""), BotInfo("bot", "Name", FormatOutfit({}), DBTrick::GetStrTricksByClass(1), "G"));
    EXPECT_EQ(db().BotStock[8].StrWear, kDefaultOutfitText);

    db().SetBotStockByStr(text + "/one;too;many;;");
    EXPECT_EQ(db().BotStock, sent);
    EXPECT_EQ(db().GetBot(sent[4].UserName), sent[4]);
    EXPECT_EQ(db().GetBot("stranger").Class, "G");
}

TEST_F(Rules, BattlesPauseAroundTheServersMidnight) {
    logIn(11h + 55min);
    // Seconds on from 23:55:00: the pause starts at 23:56:00, holds through 00:04:59 and ends at
    // 00:05:00.
    const std::pair<float, bool> steps[] = {{59, false}, {1, true}, {240, true}, {299, true}, {1, false}};
    for (const auto& [seconds, isPaused] : steps) {
        game->runFrame(seconds);
        EXPECT_EQ(db().IsBattleMente(), isPaused) << FormatDateTime(db().GetUtcTime(false));
    }
    EXPECT_EQ(db().GetUtcDay(), 2);
    // With true the time stays that of the login, while false follows the frames. The division
    // drops the milliseconds.
    EXPECT_EQ(ToDateNumber(db().GetUtcTime(true)) / 1000, 20260601235500);
}

TEST_F(Rules, DailyCountsAndThePublishingLimitEndWithTheirPeriods) {
    EXPECT_TRUE(DB::IsParkClose() && DB::IsParkReleaseDate());
    db().SetLastRelease();
    db().FluctAdViewCount();
    db().FluctCountBattle();
    start(4h);
    db().FluctAdViewCount();
    // Counted from the first start, the ads are still 2 after 4:59 and gone after 5:01, the battle
    // goes between 21:59 and 22:01, and publishing is open again after 24:01, a day after the
    // release.
    const std::tuple<std::chrono::minutes, int, int, bool> steps[] = {
        {59min, 2, 1, false}, {2min, 0, 1, false}, {16h + 58min, 0, 1, false}, {2min, 0, 0, false}, {2h, 0, 0, true}};
    for (const auto& [later, ads, battles, mayPublish] : steps) {
        start(later);
        EXPECT_EQ(std::tuple(db().CountAdView, db().CountBattle, DB::IsParkReleaseDate()),
                  std::tuple(ads, battles, mayPublish));
    }

    db().FluctCountBattle();
    for (const char* key : {"CB_RECOVER", "LAST_RELEASE"}) ZDatabase::WriteEnc(key, "2099/01/01 0:00:00");
    start();
    EXPECT_TRUE(db().CountBattle == 0 && DB::IsParkReleaseDate());
}

TEST_F(Rules, ThePublishingLimitLogsTheLastReleaseAndTheSpanLeft) {
    // The span is 24 hours less the time since the release. A release dated an hour ahead
    // therefore leaves 25 hours, written 1.01:00:00, and still blocks publishing.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {23h + 59min, "00:01:00"}, {24h + 1s, "-00:00:01"}, {-1h, "1.01:00:00"}};
    std::string logged;
    game->log().addReceiver([&logged](const std::string& message, const std::string&, LogType) { logged = message; });
    for (const auto& [ago, span] : cases) {
        // No frame runs before the check, so the clock stands still and the spans come out exact.
        const std::string stored = FormatDateTime(DeviceTime() - ago);
        ZDatabase::WriteEnc("LAST_RELEASE", stored);
        EXPECT_EQ(DB::IsParkReleaseDate(), ago > 24h) << span;
        EXPECT_EQ(logged, stored + " : " + span);
    }
}

TEST_F(Rules, TheNewParkListLastsHalfAnHour) {
    db().SetTimeUpdateParkList(true);
    game->runFrame(29 * 60);
    EXPECT_FALSE(db().IsTimeUpdateParkList());
    game->runFrame(2 * 60);
    EXPECT_TRUE(db().IsTimeUpdateParkList());
}

TEST(Dates, OnlyRealOnesAreRead) {
    EXPECT_EQ(FromDateNumber(20190504130709042), DateTime(1556975229042ms));
    EXPECT_EQ(ParseDateTime("05/04/2019 13:07:09"), DateTime(1556975229s));
    for (const std::int64_t number :
         {0L, -20190504130709042, 20190230000000000, 20191301000000000, 20190504240000000, 2019L}) {
        EXPECT_EQ(FromDateNumber(number), std::nullopt) << number;
    }
    for (const char* text : {"", "02/30/2019 00:00:00", "05/04/2019 13:07", "05/04/2019 13:07:09 PM"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
    }
}

TEST_F(Rules, TheServerTimeIsASecondMemberOfMoreThanTenCharactersAndTheReplyIsLogged) {
    // Length is judged on the raw text with its quotes: 1556975229 has twelve characters in quotes
    // and passes, but ten without and fails. The value must also read as a number of sensible
    // size, and a lone member leaves an empty body.
    const struct {
        std::optional<std::string> reply;  // None for a call that fails.
        std::optional<double> time;
        std::vector<std::string> logged;
    } cases[] = {
        {R"({"statusCode":200,"body":"1556975229042"})",
         1556975229042,
         {R"(Success getUtcTime: {"statusCode":200,"body":"1556975229042"})"}},
        {R"({"a": 1, "b": 1556975229042})", 1556975229042, {R"(Success getUtcTime: {"a": 1, "b": 1556975229042})"}},
        {R"({"a":1,"b":"1556975229"})", 1556975229, {R"(Success getUtcTime: {"a":1,"b":"1556975229"})"}},
        {R"({"a":1,"b":1556975229})",
         {},
         {R"(Success getUtcTime: {"a":1,"b":1556975229})", "Failed_InvalidBody: 1556975229"}},
        {R"({"b":1556975229042})", {}, {R"(Success getUtcTime: {"b":1556975229042})", "Failed_InvalidBody: "}},
        {R"({"a":1,"b":"1556975229042x"})",
         {},
         {R"(Success getUtcTime: {"a":1,"b":"1556975229042x"})", R"(Failed_InvalidBody: "1556975229042x")"}},
        {R"({"a":1,"b":1.00000e300})",
         {},
         {R"(Success getUtcTime: {"a":1,"b":1.00000e300})", "Failed_InvalidBody: 1.00000e300"}},
        {std::nullopt, {}, {"Failed"}},
    };
    std::vector<std::string> logged;
    game->log().addReceiver([&logged](const std::string& message, const std::string&, LogType) {
        if (message.starts_with("Success") || message.starts_with("Failed")) logged.push_back(message);
    });
    for (const auto& c : cases) {
        meddler = [&c](const CloudRequest& request) -> std::optional<CloudReply> {
            if (!std::holds_alternative<InvokeFunction>(request)) return std::nullopt;
            return c.reply ? CloudReply::ofBytes(*c.reply) : CloudReply::failure("down");
        };
        // A mark that a refused reply must leave in place.
        db().UtcMilSec = 7;
        logged.clear();
        std::optional<bool> succeeded;
        connect().GetUtcTime([&succeeded] { succeeded = true; }, [&succeeded] { succeeded = false; });
        settle();
        EXPECT_EQ(succeeded, c.time.has_value()) << c.reply.value_or("failure");
        EXPECT_EQ(db().UtcMilSec, c.time.value_or(7)) << c.reply.value_or("failure");
        if (c.time) {
            // The number is taken as milliseconds whatever its size: 1556975229 gives 1556975
            // seconds.
            EXPECT_EQ(db().UtcSec, std::floor(*c.time / 1000));
        }
        EXPECT_EQ(logged, c.logged);
    }
}

}  // namespace
}  // namespace velmora
