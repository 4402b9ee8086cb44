/*
 * Plays a pick game on twelve drums and checks how the multiplier, the bet and the snake enter
 * into the amounts shown and paid. A test deals picks and reveals by card id, waits until the
 * drums are ready, and taps them one at a time, waiting for input to be enabled again in between.
 * The drums' labels include the bet's multiplier, but the presenter's payout is compared without
 * it.
 */
#include "games/osa03/Osa03Pickem.h"
#include "core/json/JSON.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The baobab's picks played on a deal of the test's own, on drums worth 100, 200 and 300 and a snake worth 50.
class Osa03PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("osa03");
    }

    // The ids in both lists name cards of the table filled in here. A full board needs twelve
    // entries, such as three picks and nine reveals. Returns only when the drums have reached full
    // size and the game takes input, so a test may tap at once.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "tree",
            "cards": [{"id": "a", "credits": 100}, {"id": "b", "credits": 200}, {"id": "c", "credits": 300},
                {"id": "BAD", "group_code": "BAD", "game_over": true, "credits": 50}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 50}]}]}]})")});
        dealInto<Osa03Pickem>("machines/osa03/tree", "tree", picks, reveals);
        game = screen->component<Osa03Pickem>();
        waitFor("the drums to pop up", [&] {
            for (int i = 0; i < 12; ++i) {
                if (drum(i)->transform()->localScale().x < 1)
                    return false;
            }
            return game->inputEnabled;
        });
    }

    // The drum is the first child of its spot, and its scale is what tells when it has popped up.
    Ref<SceneObject> drum(int index) const
    {
        return screen->find("Screen/Stage/Plain/Spot" + std::to_string(index))->transform()->child(0)->sceneObject();
    }
    std::string shownOn(int index) const { return drum(index)->find("Amount/Label")->component<Label>()->text(); }
    // Leaves out the bet's multiplier, so a test at a higher bet multiplies the credits itself, as
    // in shown(4 * 200).
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }

    Ref<Osa03Pickem> game;
};

TEST_F(Osa03PickemTest, EachCreditPickIsPaidAtAMultiplierOneHigherAndTheSnakeAtItsOwnCredits)
{
    deal(R"("b", "c", "BAD")", R"("a", "a", "b", "c", "a", "b", "c", "a", "BAD")");
    tap(drum(0));
    // Until the fruit has landed the drum shows its plain credits.
    seconds(0.3);
    EXPECT_EQ(shownOn(0), shown(200));
    waitFor("the second pick", [&] { return game->inputEnabled; });
    EXPECT_EQ(shownOn(0), shown(200));
    // The first pick was paid at 1, which is why its 200 did not change; the next is paid at 2,
    // turning 300 into 600.
    EXPECT_EQ(game->currentMultiplierOfNextPick(), 2);
    tap(drum(5));
    waitFor("the third pick", [&] { return game->inputEnabled; });
    EXPECT_EQ(shownOn(5), shown(600));
    tap(drum(11));
    waitFor("the end", [&] { return hasEnded(); });
    // The snake would have been the third pick, but its 50 is added plain: 200 + 600 + 50 = 850.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(200 * 1 + 300 * 2 + 50));
    EXPECT_EQ(shownOn(11), shown(50)) << "the snake shows the prize that it adds, unmultiplied";
    EXPECT_EQ(drum(1)->find("Amount/Label")->component<Label>()->text(), shown(100));
    screenshot("osa03_harvest.png");
}

TEST_F(Osa03PickemTest, AtAHigherBetTheDrumsAndTheWinShowWhatThePlayerIsPaid)
{
    // Set before the deal, so that the bet is already in place when the game starts.
    BonusGameManager::instance()->currentMultiplier = 4;
    deal(R"("b", "c", "BAD")", R"("a", "a", "b", "c", "a", "b", "c", "a", "BAD")");
    tap(drum(0));
    waitFor("the second pick", [&] { return game->inputEnabled; });
    EXPECT_EQ(shownOn(0), shown(4 * 200));
    tap(drum(5));
    waitFor("the third pick", [&] { return game->inputEnabled; });
    EXPECT_EQ(shownOn(5), shown(4 * 600)) << "the fruit's multiplier and the bet's";
    // The win holds the two credit picks, 200 + 600, times the bet's 4.
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(4 * 800));
    tap(drum(11));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(drum(1)->find("Amount/Label")->component<Label>()->text(), shown(4 * 100)) << "a drum left";
    EXPECT_EQ(shownOn(11), shown(4 * 50)) << "the snake's prize at the bet";
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(850)) << "the presenter pays it at the bet";
}

TEST_F(Osa03PickemTest, APickThatFindsNoEntryRevealsTheRestAndEndsTheGame)
{
    deal(R"("a")", R"("b", "c")");
    tap(drum(0));
    waitFor("the second pick", [&] { return game->inputEnabled; });
    // The outcome has one pick only, so this second tap has no entry to open and must lead to the
    // end instead of leaving the game waiting.
    tap(drum(1));
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100));
    // Drum 1 was tapped, so the first reveal, b, passes over it and lands on drum 2.
    EXPECT_EQ(drum(2)->find("Amount/Label")->component<Label>()->text(), shown(200));
}

} // namespace
} // namespace casino
