#include "games/wow06/Wow06LionScatterBonus.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "slots/data/SlotOutcome.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The lion dance played on a round of the test's own: a goat of 1,000, a pig of 600, rabbits of 300 and 200, and
/// a bunny of 100 with no name, won at a bet five times the lowest.
class Wow06LionScatterBonusTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("wow06");
        addWheelPayTable("lions", R"({"wins": [{"id": 1, "credits": 1000, "extra_data": "Mr.Big"},
            {"id": 2, "credits": 600, "extra_data": "Samantha"}, {"id": 3, "credits": 300, "extra_data": "value3"},
            {"id": 4, "credits": 200, "extra_data": "value4"}, {"id": 5, "credits": 100, "extra_data": ""}]})",
            1);
        BonusGameManager::instance()->currentMultiplier = 5;
    }

    void deal(int scatters, int wonId)
    {
        const auto wheel = makeShared<WheelOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table":
            "lions", "outcomes": [{"outcome_type": "wheel", "win_id": )"
            + std::to_string(wonId) + "}]}")));
        wheel->extraInfo = scatters;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = wheel;
        open<Wow06LionScatterBonus>(instantiate(Templates::load("machines/wow06/scatter_bonus")));
        game = screen->componentInChildren<Wow06LionScatterBonus>();
    }

    Ref<SceneObject> lion(int index) const { return game->getButtonUsingIndexAndRound(index); }
    std::string shownOn(int index) const { return lion(index)->find("Amount/Label")->component<Label>()->text(); }
    bool isIn(int index, const char* state) const { return lion(index)->component<Animator>()->isInState(state); }
    void waitForTheLions()
    {
        waitFor("the lions", [&] { return game->inputEnabled; });
    }

    Ref<Wow06LionScatterBonus> game;
};

TEST_F(Wow06LionScatterBonusTest, FiveLionsPopUpThePickedOneShowsTheWonSliceAndThePayoutIsItAtTheBet)
{
    deal(5, 2);
    EXPECT_TRUE(screen->find("Screen/Stage/Lions2")->isActiveSelf());
    EXPECT_FALSE(screen->find("Screen/Stage/Lions0")->isActiveSelf());
    // The lions come up half a second apart.
    seconds(0.6);
    EXPECT_EQ(lion(0)->transform()->localScale().x, 1);
    EXPECT_LT(lion(3)->transform()->localScale().x, 0.1f);
    waitForTheLions();

    const int summariesBefore = actionsOfType("bonus_game_summary_seen").count();
    tap(lion(3));
    waitFor("the end", [&] { return hasEnded(); });
    // Each lion shows its slice at the bet: the picked one what it pays.
    EXPECT_EQ(shownOn(3), CreditsEconomy::convertCredits(3000));
    EXPECT_TRUE(isIn(3, Wow06LionScatterBonus::REVEAL_PIG_ANIMATION));
    // The other slices in pay table order on the lions left in list order, the won one never among them.
    EXPECT_EQ(shownOn(0), CreditsEconomy::convertCredits(5000));
    EXPECT_TRUE(isIn(0, Wow06LionScatterBonus::REVEAL_GRAY_GOAT_ANIMATION));
    EXPECT_EQ(shownOn(1), CreditsEconomy::convertCredits(1500));
    EXPECT_TRUE(isIn(1, Wow06LionScatterBonus::REVEAL_GRAY_RABBIT_ANIMATION));
    EXPECT_EQ(shownOn(2), CreditsEconomy::convertCredits(1000));
    EXPECT_EQ(shownOn(4), CreditsEconomy::convertCredits(500));
    EXPECT_TRUE(isIn(4, Wow06LionScatterBonus::REVEAL_GRAY_RABBIT_ANIMATION));
    EXPECT_EQ(presenter->currentPayout, 3000);
    // The board's win reads what the coin paid before the summary covers it.
    EXPECT_EQ(
        screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), CreditsEconomy::convertCredits(3000));
    EXPECT_FALSE(presenter->useMultiplier);
    EXPECT_EQ(actionsOfType("bonus_game_summary_seen").count(), summariesBefore);
    screenshot("wow06_lions.png");
}

TEST_F(Wow06LionScatterBonusTest, ThreeLionsShowTheFirstLayoutAndAQueuedBonusIsToldItsSummaryWasSeen)
{
    BonusGamePresenter::AddBonusEventIdentifier("lion_event", 1);
    deal(3, 1);
    EXPECT_TRUE(screen->find("Screen/Stage/Lions0")->isActiveSelf());
    EXPECT_FALSE(screen->find("Screen/Stage/Lions2")->isActiveSelf());
    waitForTheLions();
    const int summariesBefore = actionsOfType("bonus_game_summary_seen").count();
    tap(lion(1));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(isIn(1, Wow06LionScatterBonus::REVEAL_GOAT_ANIMATION));
    EXPECT_EQ(presenter->currentPayout, 5000);
    EXPECT_FALSE(BonusGamePresenter::HasBonusGameIdentifier());
    waitFor("the summary seen to reach the server",
        [&] { return actionsOfType("bonus_game_summary_seen").count() > summariesBefore; });
}

TEST_F(Wow06LionScatterBonusTest, SixScattersDanceOnTheFiveLionRowAndThePickStillEnds)
{
    // There is no layout for six, and a stage without lions would leave nothing to pick.
    deal(6, 4);
    EXPECT_TRUE(screen->find("Screen/Stage/Lions2")->isActiveSelf());
    EXPECT_EQ(game->currentStage, 2);
    waitForTheLions();
    tap(lion(0));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 1000);
}

} // namespace
} // namespace casino
