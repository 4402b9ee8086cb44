/*
 * Checks two helpers of the challenge games: PickText, which turns a pick's text into credits at
 * the current bet, and WinLabelCounts, which rolls a win label up to its payout. Both tests open a
 * machine first, since the scaling depends on the wager. The counts share one WinLabelCounts
 * object, through which a new count can end the older one.
 */
#include "bonus/challenge/PickText.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using ChallengeStepsTest = GameTest;

TEST_F(ChallengeStepsTest, APicksTextIsReadAsSixtyFourBitCreditsAtTheBetAndAnythingElseCountsNothing)
{
    startToLobby();
    openMachine("orchard01");
    EXPECT_EQ(PickText::credits("250"), CorePickData::scaledToWager(250));
    EXPECT_EQ(PickText::credits("9000000000"), CorePickData::scaledToWager(9'000'000'000)) << "past 32 bits";
    EXPECT_EQ(PickText::credits("-5"), CorePickData::scaledToWager(-5));
    // The whole text must be a whole number: a trailing letter, a leading space or a decimal point
    // each spoil it.
    for (const char* text : {"", "Ends", "12x", " 7", "1.5"}) {
        expectError("is no amount of credits");
        EXPECT_EQ(PickText::credits(text), 0) << text;
    }
}

TEST_F(ChallengeStepsTest, ANewCountOnALabelEndsTheOneStillRunningSoThatTheLabelRestsOnTheLatestPayout)
{
    startToLobby();
    openMachine("orchard01");
    const Ref<Label> label = spawnJson(R"({"extends": "kit/label"})")->component<Label>();
    const Shared<WinLabelCounts> counts = makeShared<WinLabelCounts>();
    // A long count of a big prize, overtaken by the short count of a small one that follows it.
    const auto longCount = RoutineRunner::instance()->StartCoroutine(counts->count(label, 0, 4'000'000));
    // Stops partway, so the long count is still running when the short one starts.
    seconds(0.3);
    const auto shortCount = RoutineRunner::instance()->StartCoroutine(counts->count(label, 4'000'000, 4'000'050));
    frames(1);
    EXPECT_TRUE(longCount->isFinished()) << "the overtaken count ends, and whoever waits on it goes on";
    // Ample time for a count that had wrongly survived to write over the label before its final
    // text is read.
    seconds(30);
    EXPECT_TRUE(shortCount->isFinished());
    EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(4'000'050));
}

} // namespace
} // namespace casino
