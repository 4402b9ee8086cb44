/*
 * Plays the zombie hunt through taps on deals written as JSON, and checks the credits, shells,
 * sounds and payout that the shots leave behind. Each test deals a list of picks and a list of
 * reveals, and the game uses up the picks in the order of the shots, whichever zombie is hit. The
 * tests wait after a shot until input is back or the round is over, because the next tap needs a
 * game that listens. Sounds are compared with a count taken beforehand, so what was heard earlier
 * does not matter.
 */
#include "games/zom01/Zom01Pickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "slots/data/SlotOutcome.h"

#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/zom01/ZombieHuntShotgunShell.h"
#include "games/zom01/ZombieHuntZombie.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The zombie hunt played on a deal of the test's own, whose shots are sent as cards naming the shells' modifiers.
class Zom01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("zom01");
        // The outcome built in deal() names this pay table, "hunt". Its one group, BAD, holds a
        // card marked game_over, and the picks that end a round carry the same group code.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "hunt",
            "cards": [], "groups": [{"group_code": "BAD", "cards": [{"group_code": "BAD", "game_over": true}]}]}]})")});
    }

    // Both arguments are the inside of a JSON array: objects parted by commas, without the
    // brackets.
    void deal(const std::string& picks, const std::string& reveals)
    {
        // instant_multiplier is one less than the factor: x5 carries 4, its shell reads 5X and
        // 1000 credits pay 5000. The outcome is stored before the game opens, since open() is
        // handed only the scene.
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<PickemOutcome>(
            makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "hunt", "outcomes": [{"outcome_type":
                "pickem", "modifiers": {"x1": {"instant_multiplier": 0}, "x2": {"instant_multiplier": 1},
                "x5": {"instant_multiplier": 4}}, "picks": [)"
                + picks + R"(], "reveals": [)" + reveals + "]}]}")));
        open<Zom01Pickem>(instantiate(Templates::load("machines/zom01/hunt")));
        game = screen->component<Zom01Pickem>();
    }

    Ref<ZombieHuntZombie> zombie(int index) const
    {
        return screen->find("Screen/Stage/Crowd/Zombie" + std::to_string(index))->component<ZombieHuntZombie>();
    }
    void shoot(int index) { tap(zombie(index)->visuals->find("Hit")); }
    void waitForAShot()
    {
        // The end of the round counts as well, so a shot that finishes the hunt does not leave the
        // wait hanging on input.
        waitFor("the next shot", [&] { return game->inputEnabled || hasEnded(); });
    }
    static std::string credits(int64_t amount)
    {
        // Scaled first and formatted after, so the expected text follows the wager the machine
        // opened with.
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(amount));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<Zom01Pickem> game;
};

TEST_F(Zom01PickemTest, EachShotPaysItsZombieTimesItsShellsFactorUntilAnEmptyGrave)
{
    deal(R"({"credits": 1000, "modifier": "x5"}, {"credits": 200, "modifier": "x1"}, {"group_code": "BAD",
        "game_over": true, "credits": 0})",
        R"({"credits": 300, "modifier": "x2"}, {"credits": 400, "modifier": "x1"})");
    // The first shells follow the order of the picks: x5, then x1.
    const List<Ref<ZombieHuntShotgunShell>> shells = game->shellsLeft();
    ASSERT_EQ(shells.count(), Zom01Pickem::NUM_SHOTGUN_SHELLS);
    EXPECT_EQ(shells[0]->label->text(), "5X");
    EXPECT_EQ(shells[1]->label->text(), "1X");
    // A shell with no paying shot behind it shows one of the outcome's factors.
    for (int i = 2; i < shells.count(); ++i)
        EXPECT_TRUE(List<std::string>({"1X", "2X", "5X"}).contains(shells[i]->label->text())) << i;

    // Zombie 3 is shot first and so takes the first pick, 1000 times 5.
    shoot(3);
    waitForAShot();
    EXPECT_EQ(zombie(3)->scoreLabel->text(), credits(5000));
    EXPECT_FALSE(zombie(3)->visuals->isActiveSelf());
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(5000));
    shoot(0);
    waitForAShot();
    // A factor of 1 leaves the zombie standing under its plain credits.
    EXPECT_EQ(zombie(0)->scoreLabel->text(), credits(200));
    EXPECT_TRUE(zombie(0)->visuals->isActiveSelf());

    const int splats = timesHeard(Zom01Pickem::HEAD_SPLAT);
    shoot(9);
    waitFor("the end", [&] { return hasEnded(); });
    // The empty grave adds nothing to the 5200 already won, and takes nothing away.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(5000 + 200));
    EXPECT_TRUE(zombie(9)->gameOverTexture->isActiveSelf());
    EXPECT_TRUE(game->gameOverOverlay->isActiveSelf());
    // The zombies left show the reveals in their order, and those beyond the reveals an empty grave.
    EXPECT_EQ(zombie(1)->scoreLabel->text(), credits(300));
    // Zombies 3, 0 and 9 have been shot, so the two reveals fall to 1 and 2, and 4 is the first to
    // find none left.
    EXPECT_EQ(zombie(2)->scoreLabel->text(), credits(400));
    EXPECT_TRUE(zombie(4)->gameOverTexture->isActiveSelf());
    EXPECT_EQ(timesHeard(Zom01Pickem::HEAD_SPLAT) - splats, 2);
    screenshot("zom01_hunt.png");
}

TEST_F(Zom01PickemTest, AZombieThatHasBeenShotCannotBeShotAgain)
{
    // A factor of 1 leaves the zombie standing, where it can be tapped again.
    deal(R"({"credits": 100, "modifier": "x1"}, {"credits": 100, "modifier": "x1"}, {"group_code": "BAD",
        "game_over": true})",
        R"({"credits": 300})");
    shoot(5);
    waitForAShot();
    shoot(5);
    // Input is already enabled here, so waitForAShot() would return at once; a fixed run of frames
    // gives a wrongly accepted tap time to show.
    frames(30);
    // Three picks were dealt and only the first shot used one, so two are left and one shell is
    // gone.
    EXPECT_EQ(game->outcome->entryCount(), 2);
    EXPECT_EQ(game->shellsLeft().count(), Zom01Pickem::NUM_SHOTGUN_SHELLS - 1);
    EXPECT_TRUE(game->inputEnabled);
}

TEST_F(Zom01PickemTest, AShotOfNoCreditsThatIsNotMarkedSoStillPlaysAsAnEmptyGrave)
{
    // The first pick has no credits but also no game_over mark or BAD code, so only its zero
    // amount can tell the game to play it as a grave.
    deal(R"({"credits": 0, "modifier": "x2"}, {"credits": 100, "modifier": "x2"}, {"group_code": "BAD",
        "game_over": true})",
        R"({"credits": 300})");
    const int hazards = timesHeard(Zom01Pickem::GAME_OVER_SOUND);
    const int blasts = timesHeard(Zom01Pickem::SHOTGUN_BLAST);
    shoot(2);
    waitForAShot();
    EXPECT_EQ(timesHeard(Zom01Pickem::GAME_OVER_SOUND) - hazards, 1);
    EXPECT_EQ(timesHeard(Zom01Pickem::SHOTGUN_BLAST), blasts);
    EXPECT_TRUE(zombie(2)->gameOverTexture->isActiveSelf());
    EXPECT_EQ(presenter->currentPayout, 0);
    // Entries are left, so the hunt goes on where the outcome leads.
    ASSERT_TRUE(game->inputEnabled);
    // The second pick pays 100 times 2, on top of the 0 from the grave.
    shoot(4);
    waitForAShot();
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(200));
}

} // namespace
} // namespace casino
