/*
 * Plays the shell hunt on cards dealt by the test, from the first shot to the reveal of the shells
 * left over. Misses add their credits, and the card that ends the game brings the multiplier for
 * the whole sum. The bubbles meanwhile show multipliers, of which the one belonging to that card
 * comes last. Several checks follow fixed stretches of time instead of a state, so they depend on
 * the length of the game's sequences.
 */
#include "games/bev01/bev01ChallengeGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <set>

namespace casino {
namespace {

/// The gusher hunt on a deal of the test's own: eight shells hide the picks and then the reveals, in order.
class bev01ChallengeGameTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("bev01");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        // The two cards of group BAD end the game and are the only ones with a multiplier, so a
        // list of picks closes with one of them. Picks and reveals together make eight ids, one
        // for each shell.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "oil",
            "cards": [{"id": "c1", "credits": 100}, {"id": "c2", "credits": 200},
                {"id": "b2", "group_code": "BAD", "game_over": true, "multiplier": 2, "credits": 30},
                {"id": "b12", "group_code": "BAD", "game_over": true, "multiplier": 12, "credits": 50}],
            "groups": [{"group_code": "BAD"}]}]})")});
        dealInto<bev01ChallengeGame>("machines/bev01/challenge", "oil", picks, reveals);
        game = screen->component<bev01ChallengeGame>();
    }

    Ref<SceneObject> shell(int index) const
    {
        return screen->find("Screen/Stage/Shells/Shot" + std::to_string(index) + "/Shell");
    }
    std::string bubbleText(int index) const
    {
        return screen->find("Screen/Stage/Bubbles/Bubble" + std::to_string(index) + "/multiplierText")
            ->component<Label>()
            ->text();
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<bev01ChallengeGame> game;
};

TEST_F(bev01ChallengeGameTest, AOnePickOutcomeIsTheHitAndPaysThatPicksCreditsTimesItsMultiplier)
{
    // One pick and seven reveals fill the eight shells, Shot0 to Shot7. With no miss to come
    // before the hit, the multiplier is already that of the final card before any tap.
    deal(R"("b2")", R"("c1", "c2", "c1", "b12", "c2", "c1", "c2")");
    EXPECT_EQ(game->currentMultiplier, 2) << "the only bubble to come is the final one";
    tap(shell(0));
    waitFor("the end", [&] { return hasEnded(); });
    // 30 credits at 2 make 60. The hit's own credits are multiplied too, even with no miss before
    // it.
    EXPECT_EQ(presenter->currentPayout, scaled(30) * 2);
    EXPECT_EQ(timesHeard(bev01ChallengeGame::SUMMARY_LOW_WIN), 1);
    // Shell 7 was not picked, and the amount of such a shell is grey.
    EXPECT_EQ(screen->find("Screen/Stage/Shells/Shot7/Amount")->component<Label>()->color(), Color::grey());
}

TEST_F(bev01ChallengeGameTest, AFinalTwelveRelabelsOneBubbleWhichComesLastAndEveryShotHasAReaction)
{
    deal(R"("c1", "c2", "b12")", R"("c1", "c2", "b2", "c1", "c2")");
    // A set drops equal labels, so a size of 6 proves that the six bubbles differ. The count
    // beside it shows that 12X is among them exactly once.
    std::set<std::string> labels;
    int twelves = 0;
    for (int i = 0; i < 6; ++i) {
        labels.insert(bubbleText(i));
        twelves += bubbleText(i) == "12X" ? 1 : 0;
    }
    EXPECT_EQ(labels.size(), 6u) << "the decoys are all different";
    EXPECT_EQ(twelves, 1);
    // Taken before the first shot, so that the later sum less this number counts only the
    // reactions to the three shots, whichever of the three voices each one used.
    const int reactions = timesHeard(bev01ChallengeGame::PICK_LOW_MULTIPLIER_VO)
        + timesHeard(bev01ChallengeGame::PICK_MIDDLE_MULTIPLIER_VO)
        + timesHeard(bev01ChallengeGame::PICK_HIGH_MULTIPLIER_VO);
    // Read before the tap, because the multiplier moves on with the bubbles and would later name
    // another reaction.
    const std::string firstReaction = bev01ChallengeGame::reactionFor(game->currentMultiplier);
    tap(shell(0));
    seconds(2);
    // A miss is booked without a multiplier. Only the hit multiplies, and then the whole sum: (100
    // + 200 + 50) * 12 = 4,200.
    EXPECT_EQ(presenter->currentPayout, scaled(100));
    EXPECT_GE(timesHeard(firstReaction), 1) << "a miss has its reaction too, by the bubble shown";
    tap(shell(1));
    seconds(2);
    EXPECT_EQ(game->currentMultiplier, 12) << "the bubble of the final multiplier is the last to come";
    tap(shell(2));
    // The reaction comes 0.6 s after the prize, which shows half a second after the click.
    seconds(1.5);
    EXPECT_GT(timesHeard(bev01ChallengeGame::PICK_HIGH_MULTIPLIER_VO), 0);
    EXPECT_EQ(timesHeard(bev01ChallengeGame::PICK_LOW_MULTIPLIER_VO)
            + timesHeard(bev01ChallengeGame::PICK_MIDDLE_MULTIPLIER_VO)
            + timesHeard(bev01ChallengeGame::PICK_HIGH_MULTIPLIER_VO) - reactions,
        3);
    screenshot("bev01_gusher.png");
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 200 + 50) * 12);
    EXPECT_EQ(timesHeard(bev01ChallengeGame::SUMMARY_HIGH_WIN), 1);
}

TEST_F(bev01ChallengeGameTest, ATapDuringTheEndRevealOpensTheRestWithoutTheirSoundAndClicksAfterTheHitDoNothing)
{
    deal(R"("b12")", R"("c1", "c2", "b2", "c1", "c2", "c1", "c2")");
    tap(shell(0));
    // The second click lands 0.2 s into the shot, while its sequence still runs. The final pay of
    // 50 * 12 = 600 shows that it changed nothing.
    seconds(0.2);
    tapAt(screenPointOf(shell(1)));
    // Long enough for the shot to finish and the end reveal to begin, which the check for at least
    // one reveal sound confirms. A change to the length of either needs a new wait here.
    seconds(6.6);
    const int revealSounds = timesHeard(bev01ChallengeGame::REVEAL_OTHERS);
    EXPECT_GE(revealSounds, 1);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
    frames(2);
    EXPECT_TRUE(screen->find("Screen/Stage/Shells/Shot7/Amount")->isActive());
    // The last shell is open after two frames, yet at most one more sound is allowed, for a shell
    // that may open just as the click arrives.
    EXPECT_LE(timesHeard(bev01ChallengeGame::REVEAL_OTHERS) - revealSounds, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(50) * 12) << "a click during the shot takes no pick";
}

} // namespace
} // namespace casino
