#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "lobby/data/GameExperience.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/WholeGameTest.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace casino {

namespace {

/// One machine played for a long while as a restless player would: forced bonuses and big wins, runs of autospin, and
/// stops slammed at any moment, with the balance checked against the server's after every spin. The suite plays a
/// short run; CASINO_LONG_PLAY_SPINS asks for more.
class RestlessPlayTest : public GameTest {
public:
    void TearDown() override
    {
        noteWarnings("the end");
        EXPECT_TRUE(warnings.empty()) << "Logged in play:\n" << warnings;
        GameTest::TearDown();
    }

    /// Keeps what was logged, with the play that logged it.
    void noteWarnings(const std::string& play)
    {
        if (const std::string logged = log.take(); !logged.empty())
            warnings += play + ":\n" + logged;
    }

    void expectCreditsAgree(int spin)
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits()) << "after spin " << spin;
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    /// Slams the reels after a random wait, in the base game or in free spins. The stop button also ends an
    /// autospin, so during one the reels are slammed as a tap on them would.
    void slamAfterAWhile(std::mt19937& dice, bool isAutospin)
    {
        frames(static_cast<int>(dice() % 60));
        if (isAutospin) {
            if (const Ref<ReelGame> game = ReelGame::activeGame(); game && game->engine)
                game->engine->slamStop();
        } else if (SpinPanel::instance()) {
            SpinPanel::instance()->clickStop();
        }
    }

    LogRecorder log;
    std::string warnings;
};

class LongMachinePlayTest : public RestlessPlayTest, public testing::WithParamInterface<std::string> {};

int spinsAsked()
{
    const char* asked = std::getenv("CASINO_LONG_PLAY_SPINS");
    return asked ? std::atoi(asked) : 40;
}

TEST_P(LongMachinePlayTest, KeepsTheServersBalanceWithBonusesAutospinAndSlamStops)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const bool hasBonus = !record->get("bonuses").items().empty();
    std::mt19937 dice(11);
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    startToLobby();
    server.setCredits(1'000'000'000'000);
    restartEngine();
    startToLobby();
    openMachine(key);
    waitUntilIdle();

    const int spins = spinsAsked();
    for (int spin = 1; spin <= spins && !HasFailure(); ++spin) {
        if (spin % 8 == 0 && hasBonus)
            server.force(key, WholeGameTest::firstBonusOf(key));
        else if (spin % 8 == 3)
            server.force(key, "big_win");
        if (spin % 12 == 6) {
            const int spinsBefore = GameExperience::totalSpinCount;
            tap("Auto/Auto Spin");
            seconds(1);
            tap("Picker/Auto 10");
            for (int i = 0; i < 6; ++i)
                slamAfterAWhile(dice, true);
            waitUntilIdle();
            EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10) << "after spin " << spin;
            noteWarnings("spin " + std::to_string(spin) + ", autospin");
        } else {
            tap("Go/Spin");
            const bool isSlammed = dice() % 3 == 0;
            if (isSlammed)
                slamAfterAWhile(dice, false);
            waitUntilIdle();
            noteWarnings("spin " + std::to_string(spin) + (isSlammed ? ", slammed" : ""));
        }
        expectCreditsAgree(spin);
        if (spin % 250 == 0) {
            std::printf("%s: %d spins\n", key.c_str(), spin);
            std::fflush(stdout);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, LongMachinePlayTest,
    testing::Values("glacier01", "lagoon01", "tide01", "qorvex01", "gen18"),
    [](const auto& info) { return info.param; });

TEST_F(RestlessPlayTest, AmassingRespinsLeaveNoMajorOnTheStripsForTheNextSpins)
{
    startToLobby();
    openMachine("lagoon01");
    waitUntilIdle();
    for (int i = 0; i < 4; ++i) {
        server.force("lagoon01", "amassing_respins");
        spin();
        noteWarnings("respins " + std::to_string(i + 1));
        spin();
        noteWarnings("the spin after respins " + std::to_string(i + 1));
        expectCreditsAgree(i);
    }
}

} // namespace

} // namespace casino
