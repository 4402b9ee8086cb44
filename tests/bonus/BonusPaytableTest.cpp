/*
 * Checks the lookup of base credits in the static pay tables, and the queue of bonus summaries
 * that BonusGamePresenter keeps until they are acknowledged. Both are static state filled by one
 * call and read by later ones, so the tests look at which entry wins, what is passed over and what
 * a game reset clears.
 */
#include "app/Glb.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "core/json/JSON.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using BonusPaytableTest = SceneTest;

TEST_F(BonusPaytableTest, FindsBaseCreditsAndKeepsTheFirstTableOfAName)
{
    BonusGamePaytable::populateAll(JSON::parse(R"({"all": [
        {"key_name": "pickem", "pay_tables": [{"key_name": "hunt", "groups": [{"group_code": "GOLD", "credits": 5000000000}]}]},
        {"key_name": "wheel", "pay_tables": [{"key_name": "spin", "rounds": [{"wins": [{"id": "7", "credits": 70}, {"id": "8", "credits": 80}]}]}]},
        {"key_name": "pickem", "pay_tables": [{"key_name": "hunt", "groups": []}]}]})")
            ->getJsonArray("all"));

    const auto credits = BonusGamePaytable::getBasePayoutCreditsForPaytable;
    // The amount does not fit in 32 bits. It also shows that the later "hunt" table, whose groups
    // are empty, did not replace the first.
    EXPECT_EQ(credits("pickem", "hunt", "GOLD", -1), 5'000'000'000);
    EXPECT_EQ(credits("pickem", "none", "GOLD", -1), 0);
    EXPECT_EQ(credits("wheel", "spin", "7", -1), 70);
    // With "-1" for the id, the win is taken by its index instead: index 1 is the second win, 80.
    EXPECT_EQ(credits("wheel", "spin", "-1", 1), 80);
    EXPECT_EQ(BonusGamePaytable::getPaytableOutcomeType("spin"), BonusGamePaytable::OutcomeType::WHEEL_OUTCOME_TYPE);

    // The error has to be announced before the call that logs it; the lookup itself still returns
    // 0.
    expectError("with an invalid index");
    EXPECT_EQ(credits("wheel", "spin", "-1", -2), 0);
}

// The data comes from outside: an entry that is not an object is passed over, and the objects beside it still count.
TEST_F(BonusPaytableTest, AnEntryThatIsNotAnObjectIsPassedOver)
{
    BonusGamePaytable::populateAll(JSON::parse(R"({"all": [7,
        {"key_name": "wheel", "pay_tables": [0, {"key_name": "spin", "rounds": [{"wins": [{"id": "7", "credits": 70}]}]}]}]})")
            ->getJsonArray("all"));
    EXPECT_EQ(BonusGamePaytable::getBasePayoutCreditsForPaytable("wheel", "spin", "7", -1), 70);
}

TEST_F(BonusPaytableTest, SummariesAreAcknowledgedInTheOrderOfTheirGames)
{
    BonusGamePresenter::AddBonusEventIdentifier("second", 2);
    BonusGamePresenter::AddBonusEventIdentifier("first", 1);
    // Number 1 comes out before number 2 although it was added later, and an empty queue answers
    // with an empty string.
    for (const char* expected : {"first", "second", ""})
        EXPECT_EQ(BonusGamePresenter::NextBonusGameIdentifier(), expected);
}

TEST_F(BonusPaytableTest, AGameResetForgetsTheSummariesThatWereNeverSeen)
{
    // A gift closed before its summary leaves its number waiting; after a reset the next gift must name its own.
    BonusGamePresenter::AddBonusEventIdentifier("closed early", 1);
    BonusGamePresenter::portalPayout = 500;
    Glb::reinitializeGame();
    EXPECT_FALSE(BonusGamePresenter::HasBonusGameIdentifier());
    EXPECT_EQ(BonusGamePresenter::portalPayout, 0);
    BonusGamePresenter::AddBonusEventIdentifier("next", 2);
    EXPECT_EQ(BonusGamePresenter::NextBonusGameIdentifier(), "next");
}

} // namespace
} // namespace casino
