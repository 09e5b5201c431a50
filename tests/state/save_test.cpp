/*
 * Tests that a player's progress outlives restarts, sudden ends, full disks and damaged files. A
 * typical test logs in, changes the player through db(), ends the game, reads or edits the
 * preferences file directly, and logs in again to see what was loaded. FullDisk makes writes fail
 * beyond a chosen length, and the Save fixture uses it to end a game without a last write. An edit
 * to the file belongs between two games, which is why changeOnDisk() ends the running one first.
 */
#include <csignal>
#include <regex>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "flow/ui_dialog.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/files.h"
#include "platform/text/texts.h"
#include "state/player_fixture.h"
#include "state/store/z_crypto_extensions.h"
#include "support/child_process.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A disk that takes no file longer than this.
class FullDisk {
public:
    // Only the soft limit is lowered, so the destructor can raise it again without privileges. The
    // limit holds for the whole process and every file it writes, so keep the scope of this object
    // small.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an ordinary error instead.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Save : public PlayerTest {
protected:
    // A missing file reads as an empty object, so a test can ask for a key without checking for
    // the file first.
    json onDisk() const { return json::parse(ReadFile(prefsFile()).value_or("{}")); }

    /// Ends the game with nothing more reaching the disk.
    void kill() {
        // The limit must be in place before the game is destroyed, so that a write made during its
        // end fails too. What was flushed earlier stays.
        const FullDisk nothing(0);
        game.reset();
    }

    void changeOnDisk(const std::function<void(json&)>& change) {
        // The game goes first, or a write made as it ends could replace the edited file.
        game.reset();
        json stored = onDisk();
        change(stored);
        ASSERT_TRUE(ReplaceFile(prefsFile(), stored.dump()));
    }
};

TEST_F(Save, ReadsAndWritesWhatTheOpensslCommandEncrypts) {
    start();
    // The arguments after the script become $0, $1 and $2: the passphrase, the salt and the text.
    // The IV is the first 32 hex digits of the key, thus 16 bytes, and the text is preceded by a
    // UTF-8 byte order mark. With -A the Base64 stays on one line, so a single readLine() gets it
    // all.
    const ChildProcess openssl(
        {"sh", "-c",
         R"(key=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt hexpass:$0 -kdfopt hexsalt:$1 \
                PBKDF2 | tr -d :)
            printf '\357\273\277%s' "$2" | openssl enc -aes-256-cbc -K $key -iv $(echo $key | cut -c-32) -base64 -A)",
         EncodeHex(ZCryptoExtensions::PublicKey2Str()), EncodeHex(ZCryptoExtensions::PublicKey()), "スクーター, 13"});
    const std::string encrypted = openssl.readLine();
    prefs().setString("theirs", encrypted);
    ZDatabase::WriteEnc("ours", "スクーター, 13");
    EXPECT_EQ(ZDatabase::ReadEncString("theirs"), "スクーター, 13");
    // Equal text, not just equal meaning: the same input has to encrypt to the same bytes as the
    // command gives.
    EXPECT_EQ(prefs().getString("ours"), encrypted);

    const std::string otherBuilds = ZCryptoExtensions::EncryptWithAES("bytes", "another phrase", "another salt");
    EXPECT_EQ(ZCryptoExtensions::DecryptWithAES(otherBuilds, "another phrase", "another salt"), "bytes");
    EXPECT_NE(ZCryptoExtensions::DecryptWithAES(otherBuilds), "bytes");
}

TEST_F(Save, EmptyTextsRemoveAndUnreadableNumbersTakeTheDefault) {
    start();
    ZDatabase::WriteEnc("n", 0);
    // A stored 0 differs from a missing value, which would give the 7.
    EXPECT_EQ(ZDatabase::ReadEncInt("n", 7), 0);
    ZDatabase::WriteEnc("n", "");
    EXPECT_FALSE(prefs().has("n"));
    // Spaces around the number and one plus sign are accepted. Trailing letters, two signs, or
    // 2147483648, one more than an int holds, give the default.
    for (const auto& [text, number] :
         {std::pair{" +12 ", 12}, {"-12", -12}, {"12abc", 7}, {"2147483648", 7}, {"+-1", 7}}) {
        ZDatabase::Write("n", text);
        EXPECT_EQ(ZDatabase::ReadInt("n", 7), number) << text;
    }

    ZDatabase::WriteEnc("v", Vec3{0.1f, -2, 3e20f});
    EXPECT_EQ(ZDatabase::ReadEncVector3("v"), (Vec3{0.1f, -2, 3e20f}));
    // A vector is stored in parts under prefixed keys. With one part gone the whole vector reads
    // as Vec3{}, not as a mix of old and default parts.
    ZDatabase::RemoveComboField("V3_v");
    EXPECT_EQ(ZDatabase::ReadEncVector3("v"), Vec3{});
    ZDatabase::RemoveField("v");
    EXPECT_FALSE(prefs().has("V1_v"));
}

TEST_F(Save, ANewPlayerIsRegisteredAndLoadedAgain) {
    ASSERT_EQ(logIn(), true);
    const std::string id = db().UserID;
    const std::string name = db().UserDisplayName;
    // One expression checks both: the two character sets don't overlap, so the id must be exactly
    // 32 characters and the name the 5 to 9 capitals after it.
    EXPECT_TRUE(std::regex_match(id + name, std::regex("[a-z0-9]{32}[A-Z]{5,9}")));
    EXPECT_EQ(onDisk()["LOGIN_COUNT"], "1");
    // The id must not be readable in the file, under whatever key.
    EXPECT_EQ(onDisk().dump().find(id), std::string::npos);
    EXPECT_EQ(ZDatabase::ReadEncString("LAST_LOGIN_DATE"), "06/01/2026 12:00:00");

    db().AddExNum(23);
    db().dbMis.SaveRecord(3, 2600);
    db().dbTrick.ToLvMax(21);
    db().ChangeName("さくら");
    ASSERT_EQ(logIn(std::chrono::hours(1)), true);
    // A new player has 100 EX, so adding 23 gives 123 after the reload.
    EXPECT_EQ(std::tuple(db().UserID, db().UserDisplayName, db().LoginCount, db().CurrentEx),
              std::tuple(id, "さくら", 2, 123));
    EXPECT_EQ(db().dbMis.Records[3], 2600);
    // 826 is the amount at which a trick with a score of 300 reaches level 10.
    EXPECT_EQ(db().dbTrick.TrickExps[21], 826);
    EXPECT_EQ(ZDatabase::ReadEncString("LAST_LOGIN_DATE"), "06/01/2026 13:00:00");
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.json.damaged-1"));
}

// Runs 24 rounds, with room for 0 to 2300 bytes, each from no file at all. Either the id was
// saved, and the next login finds the same player at count 2, or nothing was, and a new player
// starts at count 1.
TEST_F(Save, ARegistrationCutShortAnywhereLeavesNoPlayerOrAWholeOne) {
    int whole = 0;
    for (rlim_t room = 0; room < 2400; room += 100) {
        fs::remove(prefsFile());
        {
            const FullDisk disk(room);
            logIn();
        }
        // The id is taken from memory before the kill, to be compared with the one that the next
        // login loads.
        const std::string id = db().UserID;
        kill();
        const bool saved = onDisk().contains("U");
        whole += saved;
        ASSERT_EQ(logIn(), true);
        EXPECT_EQ(std::pair(db().UserID == id, db().LoginCount), std::pair(saved, saved ? 2 : 1)) << room;
        EXPECT_FALSE(fs::exists(folder.path() / "prefs.json.damaged-1")) << room;
        game.reset();
    }
    // Both outcomes must occur. If each round saved, or none did, the limits would miss the point
    // where the write is cut.
    EXPECT_TRUE(whole > 0 && whole < 24) << whole;
}

// The player carries over from round to round, so purchases add up: after 3 that reached the disk,
// the stock has grown by 3 and 970 coins are left.
TEST_F(Save, APurchaseCutShortAnywhereLeavesPaymentAndGoodsTogether) {
    logIn();
    db().FluctCoin(1000, true);
    int bought = 0;
    for (rlim_t room = 0; room < 2400; room += 100) {
        // This frame flushes what the login left pending, so the file compared below differs only
        // by the purchase.
        game->runFrame();
        const json before = onDisk();
        db().UnlockJibSave(67, 10, {}, {});
        EXPECT_EQ(onDisk(), before) << "a kill within the frame";
        {
            const FullDisk disk(room);
            game->runFrame();
        }
        kill();
        logIn();
        // The piece starts with a stock of 10, so the rest was bought, at 10 coins each.
        bought = db().dbJib.GetStockInfo(67)->Stock - 10;
        EXPECT_EQ(db().CurrentCoin, 1000 - 10 * bought) << room;
    }
    EXPECT_TRUE(bought > 0 && bought < 24) << bought;
}

TEST_F(Save, ARefusedWriteIsToldOnceAndTriedAgainAtTheNextFlush) {
    logIn();
    // The first refused write shows the message and the second shows none. Each round adds 5 coins
    // that stay in memory only.
    for (const std::string& told : {tr("save.writeFailed"), std::string()}) {
        {
            const FullDisk disk(0);
            db().FluctCoin(5, true);
            settle();
        }
        EXPECT_EQ(dialogText(), told);
        dialog->RemoveDialog();
    }
    // With room on the disk again, this change brings a flush that also carries the 10 coins. The
    // kill() after it rules out a later write as their source.
    db().AddExNum(1);
    settle();
    kill();
    logIn();
    EXPECT_EQ(db().CurrentCoin, 10);
}

TEST_F(Save, WhatWasNotFlushedIsWrittenOnPause) {
    logIn();
    db().SwitchAutoManual(1);
    settle();
    // Switching this setting doesn't flush by itself, even after the frames have settled.
    EXPECT_FALSE(onDisk().contains("AutoManual"));
    game->setPaused(true);
    EXPECT_EQ(onDisk()["AutoManual"], 1);
}

TEST_F(Save, ADamagedValueTakesItsDefaultAndTheOthersStay) {
    // The names here are also the keys in the file, because the loop below uses them to choose
    // what to damage.
    const auto snapshot = [] {
        return json{{"FREE_X", db().CurrentFreeX},
                    {"CHARGED_X", db().CurrentChargedX},
                    {"COIN", db().CurrentCoin},
                    {"EX", db().CurrentEx},
                    {"WEAR", db().StrWear},
                    {"UNLOCK_WEAR", db().StrUnlockWear},
                    {"UNLOCK_JIB", db().StrUnlockJib},
                    {"TRICK", db().dbTrick.StrTrick},
                    {"TRICK_EXP", db().dbTrick.TrickExps},
                    {"MISSION_RECORD", db().dbMis.Records},
                    {"RANK_HISTORY", db().CurrentRankHistory}};
    };
    logIn();
    // A value lost to damage shows only where the played snapshot differs from this one. A key
    // added to the snapshot therefore needs a change below as well.
    const json fresh = snapshot();
    db().AddX(5, true);
    db().AddX(6, false);
    db().AddExNum(7);
    db().FluctCoin(2000, false);
    db().SetTextures({.Persons = 2});
    db().GetItem(kOutfitPerson, 2);
    db().GetItemSave({}, {});
    db().UnlockJibSave(64, 100, {}, {});
    db().dbTrick.GetGachaResult(1, 0, {}, {});
    db().dbTrick.AddExp(30);
    db().dbMis.SaveRecord(0, 700);
    db().UpdRankHistory(2);
    connect().SaveBattleResult({}, {});
    const json played = snapshot();
    const auto encrypted = [](const char* text) { return EncodeBase64(ZCryptoExtensions::EncryptWithAES(text)); };
    // These range from wrong JSON types to text that decrypts well but holds a list or a negative
    // number. With 11 keys and 6 damages there are 66 rounds.
    const json damages = {nullptr, "not Base64!", "AAAAAAAAAAAAAAAAAAAAAA==", encrypted("1,2"), encrypted("-3"), 1.5};
    game.reset();
    const json sound = onDisk();

    for (const auto& [key, value] : fresh.items()) {
        for (const json& damage : damages) {
            // Each round starts from the sound copy, so that exactly one value is damaged,
            // whatever the previous login wrote.
            changeOnDisk([&](json& stored) { (stored = sound)[key] = damage; });
            const auto damagedFile = ReadFile(prefsFile());
            ASSERT_EQ(logIn(), true);
            json expected = played;
            // A count is 0, where a new player's EX is 100.
            expected[key] = value.is_number() ? json(0) : value;
            EXPECT_EQ(snapshot(), expected) << key << damage;
            EXPECT_EQ(ReadFile(folder.path() / "prefs.json.damaged-1"), damagedFile) << key << damage;
            // The next round expects the name ending in 1 again, so this copy has to go.
            fs::remove(folder.path() / "prefs.json.damaged-1");
        }
    }
}

TEST_F(Save, APlayerWhoseIdOrLoginCountIsLostKeepsTheirProgress) {
    logIn();
    db().FluctCoin(77, true);
    // A lost count starts again from 0.
    const std::tuple<const char*, int, int> cases[] = {
        {"U", 100, 2}, {"LOGIN_COUNT", 100, 1}, {"DISPLAY_NAME", 100, 2}, {"LAST_LOGIN_DATE", 100, 3}, {"EX", 0, 4}};
    // The rows run on the same player, so their order matters: the count goes 2, then 0 + 1 = 1,
    // then 2, 3 and 4. EX comes last because its loss would lower the expected 100 in later rows.
    for (const auto& [key, ex, logins] : cases) {
        changeOnDisk([key](json& stored) { stored.erase(key); });
        ASSERT_EQ(logIn(), true) << key;
        EXPECT_EQ(std::tuple(db().CurrentCoin, db().CurrentEx, db().LoginCount, db().UserID.size()),
                  std::tuple(77, ex, logins, 32U))
            << key;
        // The login also writes the lost value back, not just fills it in memory.
        EXPECT_TRUE(onDisk().contains(key)) << key;
    }
}

TEST_F(Save, AnUnreadableFileIsSetAside) {
    ASSERT_TRUE(ReplaceFile(prefsFile(), R"({"U": "cut sho)"));
    EXPECT_EQ(logIn(), true);
    EXPECT_EQ(ReadFile(folder.path() / "prefs.json.damaged-1"), R"({"U": "cut sho)");
}

TEST_F(Save, ASecondGameOnTheSameFolderIsRefused) {
    start();
    Application second({.dataDir = folder.path()});
    // The refusal comes when the preferences are first used; constructing the second Application
    // does not throw.
    EXPECT_THROW(prefs(), StartupError);
}

TEST_F(Save, SettingsAreReadAtTheStartAndTheTextsFollowTheLanguage) {
    start();
    EXPECT_EQ(std::tuple(db().Lang, db().IsSound, db().IsBot, db().IsAllowMO), std::tuple("en", true, true, 0));
    changeOnDisk([](json& stored) {
        EXPECT_EQ(stored["Sound"], "True");
        stored.update({{"Language", "ja"}, {"Sound", "true"}, {"Multiplayer", -1}, {"AutoManual", 9}});
    });
    start();
    // Only the exact text "True" turns the sound on, so "true" reads as false. A multiplayer value
    // of -1 is kept, while 9 is no valid AutoManual and becomes 0.
    EXPECT_EQ(std::tuple(db().IsSound, db().IsAllowMO, db().AutoManual), std::tuple(false, -1, 0));
    EXPECT_EQ(tr("cloud.published"), "公開しました");
}

}  // namespace
}  // namespace velmora
