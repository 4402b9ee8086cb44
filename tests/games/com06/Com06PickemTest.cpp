/*
 * Runs the com06 lair from its first stage to its last and checks each item's animation state and
 * amount, the banner, the sounds and the payout. SetUp registers the five rounds under "lair", and
 * deal() chooses one win id for each stage from them or from another table. pick() joins the
 * steps: it waits for the stage to take input, taps, and returns when the banner goes up or the
 * bonus has ended. What an item turned into is read from its animator's state, so the state names
 * are part of what is checked.
 */
#include "games/com06/Com06Pickem.h"
#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The phantom's lair on a deal of the test's own: four stages of three coins that go on, the children and a skull,
/// then the lair, whose prizes end the bonus.
class Com06PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("com06");
        // A multiplier of 1 adds the win once more to itself, which is why its item reads "2X".
        // The fifth win has no "continue" and ends the bonus.
        const std::string stage = R"({"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 300, "continue": true},
            {"id": 4, "multiplier": 1, "continue": true}, {"id": 5, "credits": 0}]})";
        // No entry here goes on, so the lair ends the bonus whatever is won.
        const std::string lair = R"({"wins": [{"id": 1, "credits": 400}, {"id": 2, "credits": 600},
            {"id": 3, "credits": 1000}, {"id": 4, "multiplier": 1}, {"id": 5, "credits": 0}]})";
        // The rounds are joined by hand because the last differs from the four before it.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "lair",
            "rounds": [)"
            + stage + "," + stage + "," + stage + "," + stage + "," + lair + "]}]}")});
    }

    // One win id for each stage, given to whichever item is tapped there; the list may stop at the
    // stage where the bonus ends.
    void deal(const List<int>& winIds, const std::string& payTable = "lair")
    {
        dealWheelInto<Com06Pickem>(instantiate(Templates::load("machines/com06/challenge")), payTable, winIds);
        game = screen->component<Com06Pickem>();
    }

    Ref<SceneObject> item(int stage, int index) const
    {
        return screen->find("Screen/Stage" + std::to_string(stage) + "/Picks/Coin_" + std::to_string(index));
    }
    std::string amountOn(int stage, int index) const
    {
        return item(stage, index)->find("Amount/Label")->component<Label>()->text();
    }
    bool isIn(int stage, int index, const std::string& state) const
    {
        return item(stage, index)->component<Animator>()->isInState(state);
    }

    /// Picks the item and waits until the stage's other items are shown.
    void pick(int stage, int index)
    {
        // Input alone is not enough: the stage is compared too, so that a tap meant for this stage
        // cannot go to the one before it.
        waitFor("the stage's items", [&] { return game->inputEnabled && game->currentStage == stage; });
        tap(item(stage, index));
        waitForTheStagesEnd();
    }

    /// The stage's banner goes up as it is left.
    void waitForTheStagesEnd()
    {
        const Ref<Animator> banner = screen->find("Screen/Text Message")->component<Animator>();
        // The end of the bonus has to be accepted as well, since a stage that ends it has no next
        // stage to raise the banner for.
        waitFor("the stage's end", [&] { return hasEnded() || banner->isInState("Text message_Up"); });
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits), true);
    }

    Ref<Com06Pickem> game;
};

// Checks the choice by itself, on spins built from bare JSON. The ids start at 7 so that a
// position in the list returned in place of an id would be noticed.
TEST_F(Com06PickemTest, TheWinAllIsTheFirstRichestCoinByTheSpinsIdWhenItWasWon)
{
    const auto spin = [](const std::string& wins, int winId) {
        return WheelPick(JSON::parse(wins)->getJsonArray("wins"), winId, "");
    };
    const std::string tie =
        R"({"wins": [{"id": 7, "credits": 50}, {"id": 8, "credits": 90}, {"id": 9, "credits": 90}]})";
    EXPECT_EQ(Com06Pickem::findWinAllID(spin(tie, 7)), 8) << "the first of a tie, by its own id";
    EXPECT_EQ(Com06Pickem::findWinAllID(spin(tie, 8)), 8) << "won: the spin's id";
    // Neither a win of 0 credits nor a multiplier counts as a richest coin, which leaves -1 for
    // none.
    EXPECT_EQ(
        Com06Pickem::findWinAllID(spin(R"({"wins": [{"id": 1, "credits": 0}, {"id": 2, "multiplier": 1}]})", 1)), -1);
}

TEST_F(Com06PickemTest, FiveStagesPayCoinsDoublingWinAllOnlyInTheMiddleAndTheMissingPrize)
{
    // The payout runs 300, doubled to 600, then + 300 = 900, + 100 = 1,000 and + 1,000 = 2,000 in
    // the lair.
    deal({3, 4, 3, 1, 3});

    pick(0, 0);
    // Id 3 is the richest coin of the stage, so it could have been the win-all here; the same id
    // does become one in the third stage.
    EXPECT_TRUE(isIn(0, 0, "RevealBonusCoin")) << "no win-all in the first stage";
    EXPECT_EQ(amountOn(0, 0), shown(300));
    EXPECT_TRUE(isIn(0, 1, "Not Selected Bonus Coin"));
    EXPECT_EQ(amountOn(0, 2), shown(200));
    EXPECT_EQ(amountOn(0, 3), "2X");
    EXPECT_TRUE(isIn(0, 4, "Not Selected End Bonus"));
    // Five wins cannot fill six items. The others take the wins left in order, 100, 200, the
    // children and the skull, and the last item shows a prize that is not in the table, worked out
    // from 175 and the wager's multipliers.
    EXPECT_EQ(amountOn(0, 5),
        CreditsEconomy::convertCredits(
            175 * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers(), true));
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(300));

    pick(1, 2);
    EXPECT_TRUE(isIn(1, 2, "RevealChildrenIcon"));
    EXPECT_EQ(amountOn(1, 2), "2X");
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(600)) << "the children double the win";

    pick(2, 5);
    EXPECT_TRUE(isIn(2, 5, "RevealWinAll"));
    EXPECT_TRUE(isIn(2, 0, "RevealBonusCoin")) << "the other coins show as won";
    EXPECT_EQ(amountOn(2, 1), shown(200));
    EXPECT_TRUE(isIn(2, 2, "Not Selected children icon"));
    // The coins shown as won add nothing to the payout: their amounts already belong to the
    // win-all's 300.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(900)) << "only the win-all's own credits";

    pick(3, 1);
    // pick() returned when the banner went up, which is before the lair is ready, so its help text
    // and round label are read only after input is back.
    waitFor("the lair", [&] { return game->inputEnabled; });
    EXPECT_FALSE(screen->find("Screen/Text Message/Banner/Help1")->isActive());
    EXPECT_TRUE(screen->find("Screen/Text Message/Banner/Help2")->isActive());
    EXPECT_EQ(screen->find("Screen/Round/Text")->component<Label>()->text(), Localize::text("round_{0}", "5"));

    pick(4, 4);
    EXPECT_TRUE(isIn(4, 4, "RevealBonusCoin")) << "no win-all in the lair";
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(2000));
}

TEST_F(Com06PickemTest, AtAHigherBetTheCoinsShowWhatTheyPayThere)
{
    // Set before the deal so that the game runs at this bet from its start; the item, the missing
    // prize and the win label must then all show three times their base amounts.
    BonusGameManager::instance()->currentMultiplier = 3;
    deal({3, 4, 3, 1, 3});
    pick(0, 0);
    EXPECT_EQ(amountOn(0, 0), shown(3 * 300)) << "the coin picked";
    EXPECT_EQ(amountOn(0, 2), shown(3 * 200)) << "a coin left";
    EXPECT_EQ(amountOn(0, 5),
        CreditsEconomy::convertCredits(
            3 * 175 * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers(), true))
        << "the prize that is missing";
    EXPECT_EQ(screen->find("Screen/Win/Amount")->component<Label>()->text(), shown(3 * 300));
}

TEST_F(Com06PickemTest, AMultiplierInTheLairDoublesEverythingAndEndsTheBonus)
{
    // Four coins of 100 make 400, and the multiplier in the lair turns that into 800.
    deal({1, 1, 1, 1, 4});
    for (int stage = 0; stage < 4; ++stage)
        pick(stage, 0);
    pick(4, 3);
    EXPECT_TRUE(isIn(4, 3, "RevealChildrenIcon"));
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(800));
}

TEST_F(Com06PickemTest, CreditsThatDoNotGoOnBeforeTheLairEndTheBonusAndArePaid)
{
    // Five rounds keep the first stage from being the last, so it is the missing "continue" that
    // ends the bonus, and the 50 credits are still paid although the item shows the end.
    addWheelPayTable(
        "short", R"({"wins": [{"id": 1, "credits": 50}, {"id": 2, "credits": 100, "continue": true}]})", 5);
    deal({1}, "short");
    pick(0, 3);
    EXPECT_TRUE(isIn(0, 3, "RevealEndBonus"));
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(50));
}

TEST_F(Com06PickemTest, ATapDuringTheOtherItemsSilencesThemForThatPickOnly)
{
    deal({1, 5});
    waitFor("the stage's items", [&] { return game->inputEnabled; });
    tap(item(0, 0));
    waitFor("the first other item", [&] { return isIn(0, 1, "Not Selected Bonus Coin"); });
    const int heard = timesHeard("FKRevealOthers");
    // The pick is already made, so a tap on another item now only hurries the reveal.
    tap(item(0, 5));
    waitForTheStagesEnd();
    // Allows for one sound more, from an item whose reveal was already under way at the tap.
    EXPECT_LE(timesHeard("FKRevealOthers"), heard + 1) << "the rest open silently";
    const int before = timesHeard("FKRevealOthers");
    pick(1, 0);
    // Six items less the one picked leave five, each heard once.
    EXPECT_EQ(timesHeard("FKRevealOthers"), before + 5) << "the next stage is heard again";
}

TEST_F(Com06PickemTest, AnItemThatWasBeckoningWhenAnotherWasPickedStaysUncovered)
{
    deal({1, 5});
    waitFor("the stage's items", [&] { return game->inputEnabled; });
    int beckoning = -1;
    waitFor("an item that beckons", [&] {
        // The condition also records which item beckons, since that is known only while the test
        // runs.
        for (int i = 0; i < 6; ++i)
            if (isIn(0, i, "Coin_PickMe"))
                beckoning = i;
        return beckoning >= 0;
    });
    // Any item but the beckoning one will do: the first, or the second when the first is
    // beckoning.
    tap(item(0, beckoning == 0 ? 1 : 0));
    waitFor("the item's prize", [&] { return !isIn(0, beckoning, "Coin_PickMe"); });
    // Its beckoning ends while its prize shows: settling it then would bring the cover back over the prize.
    bool settled = false;
    // Every frame is looked at, because a return to "Coin_Still" could be brief and a single check
    // at the end would miss it.
    for (int frame = 0; frame < 90; ++frame) {
        frames();
        settled = settled || isIn(0, beckoning, "Coin_Still");
    }
    EXPECT_FALSE(settled);
    // A cover scaled to 0 is out of sight, so the prize beneath is still showing after the 90
    // frames.
    EXPECT_FLOAT_EQ(item(0, beckoning)->find("Cover")->transform()->localScale().x, 0);
}

} // namespace
} // namespace casino
