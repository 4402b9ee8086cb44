#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/PickemPick.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/games/ReelGame.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class ModularChallengeGameOutcomeTest : public GameTest {
public:
    ModularChallengeGameOutcomeTest()
    {
        startToLobby();
        GameState::pushGame(LobbyGame::find("lantern01"));
    }

    /// A bonus played in rounds, whose pay table holds these members.
    static Shared<ModularChallengeGameOutcome> rounds(const std::string& paytable, const std::string& members)
    {
        BonusGamePaytable::resetStaticClassData();
        // The kind of an outcome is the first of the three kinds that has its pay table.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": []})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": []})"),
            JSON::parse(R"({"key_name": "base_bonus", "pay_tables": [{"key_name": "t", )" + paytable + "}]}")});
        return makeShared<ModularChallengeGameOutcome>(
            makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "t", )" + members + "}")));
    }
};

TEST_F(ModularChallengeGameOutcomeTest, RoundsRankTheirPrizesAndStopAtTheFirstMissingRound)
{
    const Shared<ModularChallengeGameOutcome> outcome = rounds(R"(
        "groups": [{"key_name": "gold", "credits": 500, "hits_needed": 3}],
        "pools": [{"key_name": "p", "items": [
            {"sort_index": 2, "horizontal_sort_index": 1, "multiplier": 4},
            {"sort_index": 1, "horizontal_sort_index": 1, "multiplier": 2}]}],
        "rounds": [{"round_number": 1, "wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 300},
            {"id": 3, "credits": 200}, {"id": 4, "credits": 0, "group": "gold"}]}])",
        R"("rounds": [{"selected": [{"win_id": 1}, {"win_id": 2}], "unselected": [{"win_id": 1}, {"win_id": 3}]},
                      {"selected": [{"win_id": 4}], "unselected": []}])");

    ASSERT_EQ(outcome->roundCount(), 2);
    const Shared<ModularChallengeGameOutcomeRound> first = outcome->getRound(0);
    EXPECT_EQ(first->entryCount(), 2);
    EXPECT_EQ(first->revealCount(), 2);
    EXPECT_EQ(first->getHighestPossibleCreditValue(), 300);
    EXPECT_EQ(first->getRankIndexForCreditValue(300), 2);
    EXPECT_EQ(first->getRankIndexForCreditValue(100), 0);
    EXPECT_EQ(first->getRankIndexForCreditValue(50), -1);
    EXPECT_EQ((*outcome->getRound(1)->entries)[0]->groupId(), "gold");
    EXPECT_EQ((*outcome->getRound(1)->entries)[0]->pickemGroupId(), "");

    EXPECT_EQ(outcome->getCreditValueForGroup("gold"), 500);
    EXPECT_EQ(outcome->getPickInfoForGroup("gold")->hitsNeeded, 3);
    EXPECT_EQ(outcome->getMultiplierForPickPool("p", 0, 0), 2);
    EXPECT_EQ(outcome->getMultiplierForPickPool("p", 0, 1), 4);
    EXPECT_EQ(outcome->newBaseBonusAwardMultiplier(), -1);

    EXPECT_FALSE(outcome->getRound(2));
}

TEST_F(ModularChallengeGameOutcomeTest, EachKindOfPickAnswersAlike)
{
    const auto pickem = makeShared<PickemPick>();
    pickem->isGameOver = true;
    pickem->bonusGame = "next_round";
    pickem->pick = "bad";
    const ModularChallengeGameOutcomeEntry entry(pickem);
    // A pick that leads to another bonus goes on there rather than ending the game.
    EXPECT_FALSE(entry.isGameOver());
    EXPECT_TRUE(entry.canAdvance());
    EXPECT_TRUE(entry.isBad());

    pickem->bonusGame.clear();
    pickem->pick.clear();
    EXPECT_TRUE(entry.isGameOver());
    EXPECT_FALSE(entry.isBad());
    EXPECT_EQ(entry.wheelWinIndex(), -1);
}

TEST_F(ModularChallengeGameOutcomeTest, AnOverriddenBetRescalesCreditsAndLeavesThePayoutUnmultiplied)
{
    openMachine("lantern01");
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    ASSERT_TRUE(manager);
    const Ref<BonusGamePresenter> presenter =
        spawnJson(R"({"components": {"BonusGamePresenter": {}}})")->component<BonusGamePresenter>();
    const auto pick = makeShared<BasePick>();
    pick->credits = 1001;
    const ModularChallengeGameOutcomeEntry entry(pick);

    EXPECT_EQ(entry.credits(), 1001);
    EXPECT_TRUE(presenter->useMultiplier);
    manager->betMultiplierOverride = 3;
    // Credits for the bet that won are brought to the overriding bet, and the presenter must not multiply them again.
    EXPECT_EQ(entry.credits(), 3003);
    EXPECT_FALSE(presenter->useMultiplier);
    manager->betMultiplierOverride = -1;
}

// The credits are divided by the wager product before the overriding bet multiplies them, in whole credits: a figure
// that does not divide loses its remainder, so a server must send figures that do.
TEST_F(ModularChallengeGameOutcomeTest, AnOverriddenBetDropsTheRemainderOfAFigureThatDoesNotDivide)
{
    openMachine("lantern01");
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    ASSERT_TRUE(manager);
    const Shared<SlotGameData> data = ReelGame::activeGame()->slotGameData;
    ASSERT_TRUE(data);
    const int64_t baseWager = data->baseWager;
    // A base wager of a quarter of the smallest wager makes the smallest bet four times the base one.
    data->baseWager = SlotsWagerSets::getMinGameWagerSetValue("lantern01") / 4;
    ASSERT_EQ(GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers(), 4);
    const auto pick = makeShared<PickemPick>();
    manager->betMultiplierOverride = 3;
    for (const auto& [sent, shown] :
        {std::pair<int64_t, int64_t>{1000, 750}, {1001, 750}, {1003, 750}, {1004, 753}, {3, 0}, {-5, -3}}) {
        SCOPED_TRACE(sent);
        pick->credits = sent;
        pick->jackpotIncrease = sent;
        const ModularChallengeGameOutcomeEntry entry(pick);
        EXPECT_EQ(entry.credits(), shown);
        EXPECT_EQ(entry.jackpotIncrease(), shown);
        EXPECT_EQ(ModularChallengeGameOutcomeEntry::rescaledToWager(sent), shown);
    }
    manager->betMultiplierOverride = -1;
    EXPECT_EQ(ModularChallengeGameOutcomeEntry::rescaledToWager(1001), 1001);
    data->baseWager = baseWager;
}

} // namespace

} // namespace casino
