#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "cloud/cloud_fixture.h"
#include "park/park_editor.h"
#include "playtest/playtest.h"
#include "state/db.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using std::chrono::microseconds;

/// VELMORA_KILLS asks for a longer run.
int Kills() {
    const char* asked = std::getenv("VELMORA_KILLS");
    return asked ? std::atoi(asked) : 12;
}

/// A few saves long, so that the kill may fall anywhere within one.
microseconds AnyMoment(Random& random) {
    return microseconds(random.integer(0, 30'000));
}

void ExpectNothingSetAside(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(file.path().filename().string().find(".damaged"), std::string::npos) << file.path();
    }
}

/// Prints "coins identity" once it has started, and again after each frame, in which it earns a coin together with an
/// EX and saves its park. The identity must never change: the user id, the park's size, and EX less coins.
void SaveForever(const std::filesystem::path& folder, std::uint64_t seed) {
    Playtest player({.launch = {.dataDir = folder}, .seed = seed});
    player.waitForRiding();
    DB& db = DB::instance();
    ParkEditor& park = *app().scene().findComponent<ParkEditor>();
    do {
        fmt::print("{} {} {} {}\n", db.CurrentCoin, db.UserID, park.jibList->GetJibsCount(),
                   db.CurrentEx - db.CurrentCoin);
        std::fflush(stdout);
        db.FluctCoin(1, /*isSave=*/true);
        db.AddExNum(1);
        player.frame();
    } while (park.ReservePark());
}

TEST(Kill, TheGameStartsAgainWithAllThatItHadSaved) {
    const TempDir folder;
    Random random(1);
    std::string identity;
    int savedCoins = 0;
    for (int round = 0; round < Kills(); ++round) {
        ChildProcess game([&] { SaveForever(folder.path(), round + 1); });
        const std::string started = game.readLine();
        ASSERT_NE(started, "") << "no start after kill " << round;
        if (round == 0) identity = started.substr(started.find(' '));
        ASSERT_EQ(started.substr(started.find(' ')), identity);
        ASSERT_GE(std::stoi(started), savedCoins);

        const std::string firstSave = game.readLine();
        std::this_thread::sleep_for(AnyMoment(random));
        ASSERT_EQ(game.stop(SIGKILL), -1);
        for (std::string line = firstSave; !line.empty(); line = game.readLine()) savedCoins = std::stoi(line);
    }
    ExpectNothingSetAside(folder.path());
}

/// Spans many pages of the store, and shows which write it came from in every byte.
std::string Upload(int write) {
    return std::string(40'000, static_cast<char>(write));
}

/// Saves the next row and uploads the next object. False, counting nothing, unless both are acknowledged.
bool WriteNext(CloudBackend& cloud, int& acknowledged) {
    const int next = acknowledged + 1;
    if (Ask(cloud, PaidGiftRow(next)).failed()) return false;
    if (Ask(cloud, PostObject{kLayouts, "mine", Upload(next)}).failed()) return false;
    acknowledged = next;
    return true;
}

TEST(Kill, TheServerStartsAgainWithAllThatItHadAcknowledged) {
    const TempDir serverFolder;
    const TempDir playerFolder;
    Random random(1);
    int acknowledged = 0;
    for (int round = 0; round < Kills(); ++round) {
        ServerProcess server(serverFolder.path());
        NetworkCloud cloud(ProviderAt(server.url()), playerFolder.path());
        cloud.nameUser(kTestUser);
        ASSERT_GE(std::ssize(Ask(cloud, ScanRows{"TavroCompensation"}).rows), acknowledged) << "after kill " << round;
        const std::string upload = Ask(cloud, GetObject{kLayouts, "mine"}).bytes;
        ASSERT_TRUE(acknowledged == 0 || upload == Upload(acknowledged) || upload == Upload(acknowledged + 1));

        ASSERT_TRUE(WriteNext(cloud, acknowledged));
        const std::jthread killer([&server, moment = AnyMoment(random)] {
            std::this_thread::sleep_for(moment);
            server.stop(SIGKILL);
        });
        while (WriteNext(cloud, acknowledged)) continue;
    }
    ExpectNothingSetAside(serverFolder.path());
}

}  // namespace
}  // namespace velmora
