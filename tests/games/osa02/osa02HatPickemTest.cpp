#include "games/osa02/osa02HatPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The hat trick played on a deal of the test's own: hats worth 100, 200 and 300, one whose entry brings a
/// multiplier of 2 to the scroll, and crows that multiply by 3 or by 1; at twice the smallest bet, which the presenter
/// pays of what the hats count, so that each hat is read as what it pays.
class osa02HatPickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("osa02");
        BonusGameManager::instance()->currentMultiplier = BET_MULTIPLIER;
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "hats",
            "cards": [{"id": "a", "credits": 100}, {"id": "b", "credits": 200}, {"id": "c", "credits": 300},
                {"id": "m2", "credits": 150, "multiplier": 2},
                {"id": "crow3", "group_code": "BAD", "game_over": true, "credits": 50, "multiplier": 3},
                {"id": "crow1", "group_code": "BAD", "game_over": true, "credits": 50, "multiplier": 1}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "crow3"}, {"id": "crow1"}]}]}]})")});
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        dealInto<osa02HatPickem>("machines/osa02/hats", "hats", picks, reveals);
        game = screen->component<osa02HatPickem>();
    }
    void waitForAPick()
    {
        waitFor("the hats to take a pick", [&] { return game->inputEnabled; });
    }

    Ref<SceneObject> hat(int index) const { return screen->find("Screen/Board/Picks/Pick" + std::to_string(index)); }
    std::string shownOn(int index) const { return hat(index)->find("Amount/Label")->component<Label>()->text(); }
    std::string scroll() const { return screen->find("Screen/Multiplier/Amount")->component<Label>()->text(); }
    static constexpr int64_t BET_MULTIPLIER = 2;
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits) * BET_MULTIPLIER);
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<osa02HatPickem> game;
};

TEST_F(osa02HatPickemTest, TheCrowMultipliesEveryPicksCreditsItsOwnIncludedByTheScrollsMultiplier)
{
    deal(R"("a", "m2", "crow3")", R"("b", "c", "a", "b", "crow1")");
    // The scroll holds the bare number beside its own sign, from the first frame on.
    EXPECT_EQ(scroll().find('X'), std::string::npos);
    EXPECT_EQ(screen->find("Screen/Multiplier/Sign")->component<Label>()->text(), "×");
    // No decoy may equal the final multiplier, and the scroll's first has been taken off the list.
    const List<int>& decoys = game->decoysLeft();
    EXPECT_FALSE(decoys.contains(3));
    waitForAPick();
    EXPECT_EQ(decoys.count(), 7);
    EXPECT_NE(scroll(), "3");

    tap(hat(2));
    waitForAPick();
    EXPECT_EQ(shownOn(2), shown(100));
    // An entry's own multiplier is shown like a decoy, and the game goes on.
    EXPECT_EQ(scroll(), "2");
    EXPECT_EQ(decoys.count(), 7);
    tap(hat(5));
    waitForAPick();
    EXPECT_EQ(scroll(), "3");

    const int revealsBefore = timesHeard(Audio::soundMap(osa02HatPickem::HAT_REVEAL_SOUND));
    tap(hat(0));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager((100 + 150 + 50) * 3));
    // The hats left open in the order of the board, with the outcome's reveals.
    for (const auto& [index, credits] : List<std::pair<int, int64_t>>{{1, 200}, {3, 300}, {4, 100}, {6, 200}, {7, 50}})
        EXPECT_EQ(shownOn(index), shown(credits));
    EXPECT_EQ(timesHeard(Audio::soundMap(osa02HatPickem::HAT_REVEAL_SOUND)) - revealsBefore, 5);
    screenshot("osa02_hat_trick.png");
}

TEST_F(osa02HatPickemTest, NoHatCanBeLiftedBeforeTheScrollShowsItsFirstDecoy)
{
    // With a final multiplier of 1, a pick weighed against the starting multiplier would find the crow at once.
    deal(R"("a", "crow1")", R"("b", "c", "a", "b", "c", "crow3")");
    waitFor("the first hat", [&] { return hat(0)->isActive(); });
    ASSERT_FALSE(game->inputEnabled);
    tap(hat(0));
    waitForAPick();
    EXPECT_EQ(game->getNumPickMes(), 8);
    EXPECT_NE(scroll(), "1");

    tap(hat(0));
    waitForAPick();
    EXPECT_EQ(scroll(), "1");
    tap(hat(1));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100 + 50));
}

TEST_F(osa02HatPickemTest, ATapDuringTheRevealsOpensTheRestAtOnceAndSilently)
{
    deal(R"("a", "crow3")", R"("b", "c", "a", "b", "c", "m2")");
    waitForAPick();
    tap(hat(0));
    waitForAPick();
    const int revealsBefore = timesHeard(Audio::soundMap(osa02HatPickem::HAT_REVEAL_SOUND));
    tap(hat(7));
    waitFor("the first reveal", [&] { return shownOn(1) == shown(200); });
    tap(hat(7));
    frames(10);
    EXPECT_EQ(shownOn(6), shown(150));
    EXPECT_EQ(timesHeard(Audio::soundMap(osa02HatPickem::HAT_REVEAL_SOUND)) - revealsBefore, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager((100 + 50) * 3));
}

TEST_F(osa02HatPickemTest, AnOutcomeThatRunsOutBeforeItsCrowEndsWithWhatWasWon)
{
    deal(R"("a")", R"("b", "c")");
    waitForAPick();
    tap(hat(3));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100));
    EXPECT_EQ(shownOn(0), shown(200));
}

} // namespace
} // namespace casino
