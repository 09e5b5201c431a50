/*
 * Taps, swipes and types its way through the main menu and the screens behind it, then compares
 * dialogs, button places and player data. The Menu fixture opens the menu over a riding player, so
 * a test that restarts has to open it again. Several tests restart before they read the data, to
 * see what was stored and not just what is in memory. The gift test has its own playtest because
 * it replaces the cloud while the game is prepared.
 */
#include <nlohmann/json.hpp>

#include "battle/ui_rank.h"
#include "content/screens/battle_screen.h"
#include "flow/button_ud.h"
#include "flow/ui_class.h"
#include "flow/ui_ex.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_setting.h"
#include "menus/menu_fixture.h"
#include "platform/device/device.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "support/flaky_cloud.h"

namespace velmora {
namespace {

class Menu : public MenuFixture {
protected:
    Menu() { openMenu(); }

    void rename(const std::string& name) {
        play.tap("btnNameBase");
        // Relies on the field opening with the stored name, also after a refused one, so that this
        // many Backspaces empty it.
        for (std::size_t i = 0; i < db().UserDisplayName.size(); ++i) play.key("Backspace");
        play.type(name);
        play.key("Return");
    }

    void swipe(const Control& from, float pixels) {
        const Vec2 start = app().service<Ui>().reachablePoint(from.object()).value_or(Vec2{});
        play.drag(start, start + Vec2{pixels, 0}, 0.1f);
    }
};

TEST_F(Menu, TheBackKeyLeadsFromEveryScreenToRiding) {
    // steps is the number of back presses from the deepest screen to riding: the policy takes 3,
    // for itself, the settings and the menu.
    const struct {
        const char* wayIn;
        int steps;
    } screens[] = {
        {"tap btnEditSkater", 2},
        {"tap btnEditSkater\ntap btnsWearSelect[1]", 3},
        {"tap btnEditTrick", 2},
        {"tap btnEditPark", 2},
        {"tap btnGoMission", 2},
        {"tap btnVisitor", 2},
        {"tap btnEx", 2},
        {"tap btnEx\ntap btnAddEx\ntap btnYes", 3},
        {"tap btnSetting", 2},
        {"tap btnSetting\ntap btnPolicy", 3},
        {"tap btnClass", 1},
        {"tap btnAddCoin\ntap btnCoin100", 1},
        {"tap btnNameBase", 1},
        {"tap btnGoOnline", 1},
        {"tap btnGoOther\nwait 1\ntap btnNo", 2},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.wayIn);
        play.run(screen.wayIn);
        play.wait(1);
        for (int step = 0; step < screen.steps; ++step) play.run("key Escape\nwait 0.6");
        // Stops at the first failure, since the next way in starts from here.
        ASSERT_TRUE(canTap("btnOllie"));
        EXPECT_FALSE(canTap("BtnBack"));
        openMenu();
    }
}

TEST_F(Menu, TheWayHomeStandsInForTheParkThePlayerIsIn) {
    const auto pointOf = [](const Ref<Button>& button) { return app().service<Ui>().reachablePoint(button->object()); };
    UIMainMenu& menu = *hub().uiMainMenu;
    const auto missions = pointOf(menu.btnGoMission);
    const auto others = pointOf(menu.btnGoOther);
    EXPECT_FALSE(pointOf(menu.btnGoMy));
    menu.SwitchMainBtns(kOtherParkId);
    EXPECT_EQ(pointOf(menu.btnGoMy), missions);
    EXPECT_EQ(pointOf(menu.btnGoOther), others);
    menu.SwitchMainBtns(kMissionParkId);
    EXPECT_EQ(pointOf(menu.btnGoMy), others);
    EXPECT_EQ(pointOf(menu.btnGoMission), missions);
}

TEST_F(Menu, ABadNameIsRefusedAndAGoodOneSurvivesARestart) {
    const std::string before = db().UserDisplayName;
    const std::string characters = tr("header.nameCharacters");
    // 26 letters, 4 digits and one kana are 31 characters though 33 bytes, so the excess is 1. The
    // kana is forbidden too, but the length is checked first. The signs ^, [ and ` lie between Z
    // and a in ASCII, where a single range from A to z would let them in.
    const std::pair<std::string, std::string> refusals[] = {
        {"", tr("header.nameEmpty")},
        {"abcdefghijklmnopqrstuvwxyz0123あ",
         "Please enter within 30 characters. You exceeds the specified number by 1 characters."},
        {"a b", characters},
        {"a^", characters},
        {"a[", characters},
        {"a`", characters},
        {"é", characters},
    };
    std::vector<std::string> logged;
    app().log().addReceiver(
        [&logged](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    for (const auto& [name, message] : refusals) {
        logged.clear();
        rename(name);
        EXPECT_EQ(dialog(), message) << name;
        // Only a name refused for its characters is written to the log.
        EXPECT_EQ(std::ranges::count(logged, name), message == characters ? 1 : 0) << name;
        EXPECT_EQ(db().UserDisplayName, before);
        play.tap("btnOk");
    }
    // 7 characters and 23 more make exactly the 30 allowed.
    const std::string longest = "Az09.-_" + std::string(23, 'w');
    rename(longest);
    EXPECT_EQ(dialog(), "");
    restart();
    EXPECT_EQ(db().UserDisplayName, longest);
}

TEST_F(Menu, CoinsCostFreeXFirstAndAreNotSoldOnCredit) {
    // 30 and 69 make 99, one short of the price of 100, and a refusal must take nothing.
    db().CurrentFreeX = 30;
    db().CurrentChargedX = 69;
    play.run("tap btnAddCoin\ntap btnCoin1000\ntap btnYes\nwait 0.1");
    EXPECT_EQ(dialog(), tr("dialog.shortX"));
    EXPECT_EQ(db().GetTotalX(), 99);
    EXPECT_EQ(db().CurrentCoin, 0);

    // Now the 30 free ones go first, the charged ones pay the other 70, and 5 of the 75 stay.
    db().CurrentChargedX = 75;
    play.run("tap btnYes\ntap btnCoin1000\ntap btnYes");
    EXPECT_EQ(dialog(), "Got 1000 COIN.");
    restart();
    EXPECT_EQ(db().CurrentFreeX, 0);
    EXPECT_EQ(db().CurrentChargedX, 5);
    EXPECT_EQ(db().CurrentCoin, 1000);
}

TEST_F(Menu, EachKindOfExchangeGrowsDearerByItselfUpToAThousand) {
    db().CurrentEx = 149;
    play.run("tap btnEx\ntap btnExCoin");
    EXPECT_EQ(dialog(), tr("exchange.shortEx"));
    play.run("expect /player/ex == 149\nexpect /player/coins == 0\ntap btnOk");

    // 150, 200 ... 1000, then 1000 again, and one exchange of the other kind.
    db().CurrentEx = 10350 + 1000 + 150;
    for (int i = 0; i < 19; ++i) play.run("tap btnExCoin\ntap btnOk");
    play.run("tap btnExX\ntap btnOk");
    restart();
    play.run("expect /player/ex == 0\nexpect /player/coins == 1900\nexpect /player/x == 10");
    openMenu();
    play.run("tap btnEx\nwait 0.1");
    // Both prices outlive the restart, and the single exchange has raised the other kind from 150
    // to 200.
    EXPECT_EQ(hub().uiEx->txExCoin->text(), "1000 EX");
    EXPECT_EQ(hub().uiEx->txExX->text(), "200 EX");
}

TEST_F(Menu, SettingsAreStoredAndAppliedOnLeaving) {
    play.run("tap btnSetting\ntap btnLangJa\ntap btnSoundOff\ntap btnBotOff\ntap btnMulOn\ntap btnOk\ntap BtnBack");
    EXPECT_EQ(play.state()["riders"].size(), 1);
    restart();
    EXPECT_EQ(db().Lang, "ja");
    EXPECT_FALSE(db().IsSound);
    EXPECT_EQ(db().IsAllowMO, 1);
    EXPECT_EQ(play.state()["riders"].size(), 1);

    openMenu();
    // The second visit switches on what is already on and must not add three more bots.
    for (int visit = 0; visit < 2; ++visit) play.run("tap btnSetting\ntap btnBotOn\ntap BtnBack");
    EXPECT_EQ(play.state()["riders"].size(), 4);
}

TEST_F(Menu, ASwitchSlidesOnlyPastTwentyPixels) {
    play.tap("btnSetting");
    const UISetting& settings = *hub().uiSetting;
    // A shorter swipe acts as a press on the half it starts from, a longer one slides the switch:
    // from En, 19 pixels give en and 21 give ja. From the second row on the language has to change
    // each time, so an ignored swipe is noticed.
    const struct {
        const Control& half;
        float pixels;
        const char* language;
    } swipes[] = {{*settings.btnLangJa, -19, "ja"},
                  {*settings.btnLangJa, -21, "en"},
                  {*settings.btnLangEn, 21, "ja"},
                  {*settings.btnLangEn, 19, "en"}};
    for (const auto& each : swipes) {
        swipe(each.half, each.pixels);
        EXPECT_EQ(db().Lang, each.language) << each.pixels;
    }
}

TEST_F(Menu, MultiplayerIsSwitchedOffOnYesOnceTheGameHasConnected) {
    db().IsAllowMO = 1;
    // With no connection made so far, the switch turns off without a question.
    play.run("tap btnSetting\ntap btnMulOff");
    EXPECT_EQ(std::pair(dialog(), db().IsAllowMO), std::pair(std::string(), -1)) << "never connected";
    play.run("key Escape\nwait 0.6");

    db().IsAllowMO = 1;
    hub().GoOtherPark(kOwnParkId, true);
    ASSERT_TRUE(play.until([] { return app().service<RoomClient>().inRoom(); }, 5));
    play.wait(1);
    openMenu();

    play.run("tap btnSetting\ntap btnMulOff\ntap btnNo");
    EXPECT_EQ(db().IsAllowMO, 1);
    EXPECT_EQ(hub().uiSetting->rectMul->anchoredPosition.x, 45);
    play.run("tap btnMulOff\ntap btnYes\nwait 1");
    EXPECT_EQ(db().IsAllowMO, -1);
    EXPECT_EQ(hub().uiSetting->rectMul->anchoredPosition.x, 215);
    EXPECT_FALSE(app().service<RoomClient>().inRoom());

    // Having connected once is enough: the question comes back although the room has been left.
    play.run("tap btnMulOn\ntap btnOk\ntap btnMulOff");
    EXPECT_EQ(dialog(), tr("settings.disconnect")) << "after a disconnect";
    play.tap("btnNo");
    EXPECT_EQ(db().IsAllowMO, 1);
}

TEST_F(Menu, LearnMoreOpensThePageThatTheGameShipsAboutItsAdvertisements) {
    std::string opened;
    app().service<Device>().browser = [&opened](const std::string& address) { opened = address; };
    play.run("tap btnSetting\ntap btnPolicy\ntap btnPolicyDetail");
    ASSERT_TRUE(opened.starts_with("file:///")) << opened;
    // Cuts the scheme and two slashes. The third slash stays and begins the absolute path.
    const auto page = ReadFile(opened.substr(std::string_view("file://").size()));
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("No advertisement reads, keeps or sends"), std::string::npos);
}

TEST_F(Menu, TheBackKeyHidesTheRankPanelOfAScene) {
    EXPECT_FALSE(hub().uiRank) << "the rank panel is the battle scene's";
    // The back key stops short of the battle's screens, so lend the panel to the menu to see it hidden.
    hub().uiRank = BuildRankPanel(app().scene());
    // Hides the menu first, so that IsActive at the end proves that the back key brought it back.
    hub().uiMainMenu->ShowBtns(false);
    hub().uiRank->object().setActive(true);
    play.key("Escape");
    EXPECT_FALSE(hub().uiRank->object().activeSelf());
    EXPECT_TRUE(hub().uiMainMenu->IsActive());
}

TEST_F(Menu, TheClassMarkerRisesWithTheProgress) {
    UIClass& panel = *hub().uiClass;
    panel.SetClassInfo(8, 100);
    EXPECT_EQ(panel.goLine->anchoredPosition.y, -280);
    EXPECT_EQ(panel.txNum->text(), "[ S ]  -  100%");
}

TEST(GiftButton, OnlyItsFifthPressStartsAClaim) {
    // Declared before play so that it outlives the game, whose cloud goes on using it: the
    // assignment below changes the running cloud.
    FlakyCloud::Meddler meddler;
    Playtest play({.prepare = [&](Application&) { FlakyCloud::install(meddler); }});
    play.waitForRiding();
    // Set only now, so that the start of the game still gets its answers.
    meddler = FlakyCloud::failing<ScanRows>;
    play.tap("BtnMenu");
    // The count runs on across visits to the settings, and going to ten shows that the tenth press
    // does not start another claim.
    for (int press = 1; press <= 10; ++press) {
        play.run("tap btnSetting\ntap btnCompensation\nwait 0.5");
        EXPECT_EQ(play.state()["dialog"] == tr("gift.failed"), press == 5) << press;
        play.key("Escape");
    }
}

}  // namespace
}  // namespace velmora
