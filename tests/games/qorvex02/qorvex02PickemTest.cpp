/*
 * Plays a two-stage pick bonus in which the place tapped first sets how many coins may be picked,
 * and the coins are then tapped one by one. Each test deals its own tables, picks and reveals
 * before touching the scene, so the result of every tap is known beforehand. What the game did is
 * read back from active flags and labels in the scene, from the presenter's running payout and
 * from the list of sounds played.
 */
#include "games/qorvex02/qorvex02Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineChallengeTest.h"

#include <algorithm>
#include <set>

namespace casino {
namespace {

/// The hoard on a deal of the test's own: the place's slice names a board of eight coins.
class qorvex02PickemTest : public MachineChallengeTest {
public:
    qorvex02PickemTest()
        : MachineChallengeTest("qorvex02")
    {
    }

    void TearDown() override
    {
        // The muted test throws a static switch. Putting it back here covers a test that stops
        // early as well, so silence does not leak into the next one.
        Audio::setMuteSound(false);
        ChallengeTest::TearDown();
    }

    // Both arguments are comma-separated JSON strings of card ids, spliced into the outcome. The
    // picks come up in the order of the taps, whichever coin is tapped; the reveals are what the
    // untouched coins show at the end. Eight picks and seven reveals account for fifteen coins.
    void deal(const std::string& picks, const std::string& reveals)
    {
        // The wheel's wins pay nothing themselves and only name a board. The key card lists 1000
        // credits and so does its group, yet the tests expect that sum once, with the third key.
        useTables({R"({"key_name": "wheel", "pay_tables": [{"key_name": "places",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "coins_8"}, {"id": 2, "credits": 0,
                "bonus_game": "coins_9"}, {"id": 3, "credits": 0, "bonus_game": "coins_10"}]}]}]})",
            R"({"key_name": "pickem", "pay_tables": [{"key_name": "coins", "cards": [
                {"id": "c100", "credits": 100}, {"id": "c200", "credits": 200},
                {"id": "k", "group_code": "KEY", "credits": 1000}],
                "groups": [{"group_code": "KEY", "credits": 1000, "cards_required": 3}]}]})"});
        dealWheelWithPickemInto<qorvex02Pickem>(challengeScene(), "places", 1, "coins_8", "coins", picks, reveals);
    }

    Ref<SceneObject> place(int index) const
    {
        return screen->find("Screen/Stage/Places/Place" + std::to_string(index));
    }
    Ref<SceneObject> coin(int index) const
    {
        return screen->find("Screen/Stage/Coins/Pile/Coin" + std::to_string(index));
    }
    Ref<qorvex02Pickem> game() const { return screen->component<qorvex02Pickem>(); }
    int keysInSlots() const
    {
        int keys = 0;
        for (int i = 0; i < 3; ++i)
            keys += screen->find("Screen/Stage/Coins/Keys/Slot" + std::to_string(i) + "/key")->isActive() ? 1 : 0;
        return keys;
    }

    void pickPlace(int index)
    {
        tap(place(index));
        waitFor("the coins", [&] { return screen->find("Screen/Stage/Coins")->isActive(); }, 10);
        frames(2);
    }
    // Returns once the coin has played out, so a test can check the payout and the slots straight
    // afterwards.
    void pick(int index)
    {
        tap(coin(index));
        // The tap needs a frame to be taken in; without it the wait could see input still enabled
        // from before the tap and return at once.
        frames(1);
        waitFor("the next pick", [&] { return game()->inputEnabled || hasEnded(); }, 15);
    }
};

TEST_F(qorvex02PickemTest, ThePlaceBecomesTheBackdropAndThreeKeysFillTheSlotsAndOpenTheChestOnce)
{
    // Keys come at picks 0, 3 and 6, with credits between them, and a fourth key lies among the
    // reveals to show that it neither fills a slot nor pays.
    deal(R"("k", "c100", "c200", "k", "c100", "c100", "k", "c100")",
        R"("c200", "k", "c200", "c100", "c200", "c100", "c200")");
    pickPlace(1);
    EXPECT_EQ(amountOn(place(1)), "8");
    // Which of the two untapped places shows 9 and which shows 10 is left open, hence the
    // comparison as sets.
    EXPECT_EQ((std::set<std::string>{amountOn(place(0)), amountOn(place(2))}), (std::set<std::string>{"9", "10"}));
    EXPECT_TRUE(screen->find("Screen/Stage/Backdrop/Dragon")->isActive());
    EXPECT_EQ(screen->find("Screen/Stage/Coins/Picks/Amount")->component<Label>()->text(), "8");

    pick(0);
    EXPECT_EQ(keysInSlots(), 1);
    pick(1);
    // The voice comes with every second credit coin, and keys do not count. The credit coins here
    // are picks 1, 2, 4 and 5, so it is heard after pick 2 and again after pick 5.
    EXPECT_EQ(timesHeard(qorvex02Pickem::PICK_REVEAL_COIN_VO_COLLECTION), 0);
    pick(2);
    EXPECT_EQ(timesHeard(qorvex02Pickem::PICK_REVEAL_COIN_VO_COLLECTION), 1) << "the second credit coin";
    pick(3);
    pick(4);
    pick(5);
    EXPECT_EQ(timesHeard(qorvex02Pickem::PICK_REVEAL_COIN_VO_COLLECTION), 2);
    // 100 + 200 + 100 + 100 from the four credit coins; the two keys so far have added nothing.
    EXPECT_EQ(presenter->currentPayout, atBet(500));
    pick(6);
    EXPECT_EQ(keysInSlots(), 3);
    EXPECT_TRUE(screen->find("Screen/Stage/Coins/Chest/chest")->isActive());
    EXPECT_EQ(timesHeard(qorvex02Pickem::TREASURE_KEY_JACKPOT_VO), 1);
    EXPECT_EQ(presenter->currentPayout, atBet(500) + atBet(1000));
    pick(7);
    screenshot("qorvex02_coins.png");
    waitFor("the end", [&] { return hasEnded(); }, 8);
    EXPECT_EQ(keysInSlots(), 3) << "a key among the reveals fills no slot";
    EXPECT_EQ(presenter->currentPayout, atBet(600) + atBet(1000));
    EXPECT_EQ(timesHeard(qorvex02Pickem::JACKPOT_ACQUIRED_SOUND), 1);
}

TEST_F(qorvex02PickemTest, MutedAKeySkipsItsSoundsAndFliesAfterHalfASecond)
{
    Audio::setMuteSound(true);
    deal(R"("k", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("c200", "c200", "c200", "c200", "c200", "c200", "c200")");
    pickPlace(0);
    // A bare tap, because pick() would wait until the key had landed and hide the moment being
    // timed.
    tap(coin(0));
    // The key is due at 0.5 + 1.5 = 2 s. The checks at 1.85 s and 2.15 s close in on that from
    // both sides.
    seconds(1.85);
    EXPECT_EQ(keysInSlots(), 0);
    seconds(0.3);
    EXPECT_EQ(keysInSlots(), 1) << "half a second, then the flight of a second and a half";
    EXPECT_EQ(timesHeard(qorvex02Pickem::REVEAL_KEY_SOUND), 0);
    EXPECT_EQ(timesHeard(qorvex02Pickem::PICK_REVEAL_KEY_VO_COLLECTION), 0);
}

TEST_F(qorvex02PickemTest, ATapAmongThePlacesLeavesTheCoinsEndRevealItsWaitsAndTheKeysSound)
{
    deal(R"("c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("k", "k", "c200", "c200", "c200", "c200", "c200")");
    tap(place(2));
    seconds(2.4);
    tapAt(screenPointOf(place(0)));
    waitFor("the coins", [&] { return screen->find("Screen/Stage/Coins")->isActive(); }, 10);
    frames(2);
    for (int i = 0; i < 7; ++i)
        pick(i);
    // Counted just before the last tap, so that only the sounds of the end reveal enter the
    // difference.
    const int before = timesHeard(qorvex02Pickem::REVEAL_OTHERS);
    tap(coin(7));
    seconds(3);
    EXPECT_FALSE(hasEnded());
    // Seven leftover coins at 0.35 s each plus 2 s make 4.45 s, so the bonus must be over by 7.45
    // s after the last tap but not yet at 3 s. A reveal hurried along by the earlier stray tap
    // would fail the check at 3 s.
    seconds(0.35 * 7 + 2);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(timesHeard(qorvex02Pickem::REVEAL_OTHERS) - before, 7) << "the two keys sound too";
}

} // namespace
} // namespace casino
