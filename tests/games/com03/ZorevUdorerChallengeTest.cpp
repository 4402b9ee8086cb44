/*
 * Plays the com03 rescue through taps on its doors and checks the labels, colours, sounds and
 * payout that follow. SetUp registers the pay table under "cells", and deal() then names a win of
 * it by id for each level, so it has to come second. From there a test alternates open(), which
 * waits until a door takes a tap, with waits on something visible, because reveals and level
 * changes run over many frames.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/CorePickData.h"
#include "games/com03/ZorevUdorerChallengeDoor.h"
#include "games/com03/ZorevUdorerChallengeGame.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The rescue played on four levels of five doors of the test's own: 100, 200 and 300 credits, the captain worth
/// 1,000 and the tyrant, every one but the tyrant going on to the next level.
class ZorevUdorerChallengeTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("com03");
        // An id of 5 in a deal stops the rescue at that level, as it is the one win without
        // "continue"; the "extra_data" on the fourth is what makes it the captain.
        const std::string level = R"({"wins": [{"id": 1, "credits": 100, "continue": true},
            {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 300, "continue": true},
            {"id": 4, "credits": 1000, "extra_data": "DALE", "continue": true}, {"id": 5, "credits": 0}]})";
        addWheelPayTable("cells", level, 4);
    }

    // Takes one win id for each level in turn, whichever door is tapped: {2, 5} pays 200 credits
    // at the first level and shows the tyrant at the second.
    void deal(const List<int>& winIds)
    {
        dealWheelInto<ZorevUdorerChallengeGame>(
            spawnJson(R"({"extends": "machines/com03/challenge"})"), "cells", winIds);
    }

    Ref<SceneObject> cell(int index) const { return screen->find("Screen/Stage/Block/Cell" + std::to_string(index)); }
    Ref<SceneObject> door(int index) const { return cell(index)->find("Door"); }
    // Waits for the door itself, so a test may call this as soon as the round label changes,
    // before the new doors take picks.
    void open(int index)
    {
        waitFor("the doors to take a pick", [&] { return canTap(door(index)); });
        tap(door(index));
    }
    std::string text(const std::string& path) const { return screen->find(path)->component<Label>()->text(); }
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    // Gives the sound's first position among those played, or the length of the list when it was
    // never played, so a missing sound sorts behind every sound heard.
    static int indexHeard(const std::string& sound)
    {
        const List<std::string>& played = Sounds::instance().played();
        return static_cast<int>(std::ranges::find(played, sound) - played.begin());
    }
};

TEST_F(ZorevUdorerChallengeTest, TheTyrantAtTheFirstLevelEndsItAfterTheOthersOpenGreyedWithoutARollup)
{
    deal({5});
    EXPECT_EQ(timesHeard(ZorevUdorerChallengeGame::INCREASE_LVL_WHOOSH_SOUND), 0)
        << "the first level has no transition";
    EXPECT_EQ(text("Screen/Stage/Round/Front"), "LEVEL 1");
    EXPECT_EQ(text("Screen/Stage/Jackpot/Front"), shown(1000));
    open(2);
    // The doors left open in order, so once the fifth is gone the three before it show their
    // values as well.
    waitFor("the other doors", [&] { return !door(4)->isActive(); });
    EXPECT_EQ(presenter->currentPayout, 0);
    EXPECT_EQ(text("Screen/Stage/Win/Amount"), CreditsEconomy::convertCredits(0));
    // The others take the level's wins in order, the picked door passed over.
    EXPECT_EQ(text("Screen/Stage/Block/Cell0/Value/Text"), shown(100));
    EXPECT_EQ(cell(0)->find("Value/Text")->component<Label>()->color(), EndReveal::GREY);
    EXPECT_EQ(text("Screen/Stage/Block/Cell1/Value/Text"), shown(200));
    EXPECT_EQ(text("Screen/Stage/Block/Cell3/Value/Text"), shown(300));
    EXPECT_TRUE(cell(4)->find("Dale")->isActive());
    EXPECT_EQ(cell(4)->find("Dale/Icon")->component<Sprite>()->color(), EndReveal::GREY);
    EXPECT_TRUE(cell(2)->find("Villain")->isActive());
    screenshot("com03_caught.png");
    // Brackets the end from both sides: the bonus must hold the opened doors for more than 1.4
    // seconds, then finish shortly after.
    seconds(1.4);
    EXPECT_FALSE(hasEnded());
    waitFor("the end", [&] { return hasEnded(); }, 1);
    EXPECT_GT(timesHeard(ZorevUdorerChallengeDoor::REVEAL_MING_END_GAME_VO), 0);
}

TEST_F(ZorevUdorerChallengeTest, TheCaptainAtTheLastLevelCallsTheRescueAndTheBonusEndsAfterTheFourthLevel)
{
    deal({1, 2, 3, 4});
    // Door 0 wins id 1, door 1 wins id 2 and door 2 wins id 3, which makes 100 + 200 + 300 = 600
    // before the captain's 1,000 brings the total to 1,600.
    for (int level = 0; level < 3; ++level) {
        open(level);
        waitFor(
            "the next level", [&] { return text("Screen/Stage/Round/Front") == "LEVEL " + std::to_string(level + 2); });
    }
    EXPECT_EQ(timesHeard(ZorevUdorerChallengeGame::INCREASE_LVL_WHOOSH_SOUND), 3);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(600));
    open(4);
    // Its entry goes on, yet there is no fifth level to go on to.
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(1600));
    const int dale = indexHeard("DRRevealDale4");
    EXPECT_LT(dale, indexHeard(ZorevUdorerChallengeDoor::REVEAL_DALE_VO_STAGE_4));
    // The comparison above would also hold if the voice never played, as its index would then be
    // the list's length; this one proves that it was heard.
    EXPECT_LT(indexHeard(ZorevUdorerChallengeDoor::REVEAL_DALE_VO_STAGE_4),
        static_cast<int>(Sounds::instance().played().count()));
    EXPECT_EQ(timesHeard(ZorevUdorerChallengeGame::INCREASE_LVL_WHOOSH_SOUND), 3);
}

TEST_F(ZorevUdorerChallengeTest, AtAHigherBetTheDoorsTheJackpotAndTheWinShowWhatThePlayerIsPaid)
{
    // Has to be set before the deal, since the jackpot is read right after it and must already
    // stand at 5 x 1,000.
    BonusGameManager::instance()->currentMultiplier = 5;
    deal({2, 5});
    EXPECT_EQ(text("Screen/Stage/Jackpot/Front"), shown(5 * 1000));
    open(1);
    waitFor("the other doors", [&] { return !door(4)->isActive(); });
    EXPECT_EQ(text("Screen/Stage/Block/Cell1/Value/Text"), shown(5 * 200)) << "the door picked";
    EXPECT_EQ(text("Screen/Stage/Block/Cell0/Value/Text"), shown(5 * 100)) << "a door left";
    EXPECT_EQ(text("Screen/Stage/Win/Amount"), shown(5 * 200));
    // The labels carry the factor of five and currentPayout leaves it out; putting it into the
    // payout too would count the bet twice.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(200)) << "the presenter pays it at the bet";
}

TEST_F(ZorevUdorerChallengeTest, ATapSkipsTheRestOfALevelsRevealsAndTheNextLevelRevealsAtItsOwnPace)
{
    deal({1, 2, 5});
    open(0);
    waitFor("the first other door", [&] { return !door(1)->isActive(); });
    // Aimed at the message, not at a door, to show that the skip does not depend on where the tap
    // lands.
    tapAt(screenPointOf(screen->find("Screen/Stage/Message")));
    frames(3);
    EXPECT_FALSE(door(4)->isActive()) << "the rest opened at once";
    waitFor("the second level", [&] { return text("Screen/Stage/Round/Front") == "LEVEL 2"; });
    open(0);
    waitFor("the first other door", [&] { return !door(1)->isActive(); });
    // The skipped level had its last door open within the same three frames, so a skip that
    // carried over would have opened door 2 by now.
    frames(3);
    EXPECT_TRUE(door(2)->isActive()) << "the next level waits between its reveals again";
}

} // namespace
} // namespace casino
