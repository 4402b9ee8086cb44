/*
 * Plays a phone bonus in two stages: a big phone sets the number of picks, then small phones are
 * tapped for credits or for racers, three of which pay a jackpot. Each test fixes the cards
 * through deal() before tapping, then compares the payout, the lit racers and the played sounds
 * with what those cards must give. The timing tests use plain taps and measured waits, because the
 * pick helper returns only when a pick is over.
 */
#include "games/rhw01/Rhw01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <set>

namespace casino {
namespace {

/// The phone bonus on a deal of the test's own: the big phone's slice names a board of eight small phones.
class Rhw01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("rhw01");
    }

    void TearDown() override
    {
        // Muting is static state, so it is undone here even when a test ends early.
        Audio::setMuteSound(false);
        ChallengeTest::TearDown();
    }

    // `picks` and `reveals` are comma-separated JSON strings of card ids. Picks are handed out in
    // the order of the taps, and the reveals go to the phones left over, eight and seven of them
    // in these tests.
    void deal(const std::string& picks, const std::string& reveals)
    {
        // The first wheel win leads to the board of eight; the other two supply the counts that
        // the untapped big phones show. Three cards of the GIRL group are needed for its 1000
        // credits.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "phones",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "calls_8"}, {"id": 2, "credits": 0,
                "bonus_game": "calls_9"}, {"id": 3, "credits": 0, "bonus_game": "calls_10"}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "calls", "cards": [
                {"id": "c100", "credits": 100}, {"id": "c200", "credits": 200},
                {"id": "g", "group_code": "GIRL", "credits": 1000}],
                "groups": [{"group_code": "GIRL", "credits": 1000, "cards_required": 3}]}]})")});
        // Forgets what was heard while the machine opened, so that the tests can count sounds from
        // the deal on.
        Sounds::instance().clearPlayed();
        dealWheelWithPickemInto<Rhw01Pickem>(
            "machines/rhw01/challenge", "phones", 1, "calls_8", "calls", picks, reveals);
    }

    Ref<SceneObject> bigPhone(int index) const
    {
        return screen->find("Screen/Stage/Count/Phone" + std::to_string(index));
    }
    Ref<SceneObject> phone(int index) const
    {
        return screen->find("Screen/Stage/Values/Rack/Phone" + std::to_string(index));
    }
    static std::string text(const Ref<SceneObject>& object)
    {
        return object->find("Amount/Label")->component<Label>()->text();
    }
    std::string picksLeft() const
    {
        return screen->find("Screen/Stage/Values/Picks/Amount")->component<Label>()->text();
    }
    // Counts the lit racers without regard to which they are, since the cards do not say which
    // racer a pick brings.
    int racersLit() const
    {
        int lit = 0;
        for (const char* racer : {"Rennika", "Dessaline", "Tazzie"})
            lit += screen->find(std::string("Screen/Stage/Values/Racers/") + racer + "/Lit")->isActive() ? 1 : 0;
        return lit;
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    void pickCount(int index)
    {
        tap(bigPhone(index));
        waitFor("the small phones", [&] { return screen->find("Screen/Stage/Values")->isActive(); }, 8);
        frames(2);
    }
    /// Picks a small phone and waits until the next may be picked, or the bonus ends.
    void pick(int index)
    {
        tap(phone(index));
        // Gives the game a frame to take the tap in; otherwise the wait might find input still
        // enabled from before and end at once.
        frames(1);
        waitFor("the next pick", [&] { return game()->inputEnabled || hasEnded(); }, 15);
    }
    Ref<Rhw01Pickem> game() const { return screen->component<Rhw01Pickem>(); }
};

TEST_F(Rhw01PickemTest, TheBigPhonesShowTheCountsNotWonAndTheThirdRacerPaysTheJackpotOnceWhileARevealedOneStaysGrey)
{
    // Racers come at picks 0, 2 and 5, and one more lies among the reveals, where it must not set
    // off the jackpot again.
    deal(R"("g", "c100", "g", "c200", "c100", "g", "c100", "c100")",
        R"("c200", "g", "c200", "c100", "c200", "c100", "c200")");
    tap(bigPhone(2));
    seconds(0.3);
    // The tapped phone shows the count that was won, 8, although it is the third phone and the win
    // is the first on the wheel.
    EXPECT_EQ(text(bigPhone(2)), Localize::text("{0}_picks", 8));
    waitFor("the small phones", [&] { return screen->find("Screen/Stage/Values")->isActive(); }, 8);
    frames(2);
    // Either untapped phone may show either remaining count, so the order is not compared.
    EXPECT_EQ((std::set<std::string>{text(bigPhone(0)), text(bigPhone(1))}),
        (std::set<std::string>{Localize::text("{0}_picks", 9), Localize::text("{0}_picks", 10)}));
    EXPECT_EQ(picksLeft(), "8");

    pick(0);
    EXPECT_EQ(racersLit(), 1);
    EXPECT_EQ(picksLeft(), "7");
    // The racer's card lists 1000 credits, but a single racer pays nothing.
    EXPECT_EQ(presenter->currentPayout, 0);
    pick(1);
    pick(2);
    pick(3);
    pick(4);
    // 100 + 200 + 100 from picks 1, 3 and 4; the two racers so far add nothing.
    EXPECT_EQ(presenter->currentPayout, scaled(400));
    pick(5);
    EXPECT_EQ(racersLit(), 3);
    EXPECT_EQ(timesHeard(Rhw01Pickem::PHONE_CHARACTER_JACKPOT_SOUND), 1);
    EXPECT_FALSE(screen->find("Screen/Stage/Values/Trail")->isActive()) << "the sparkle has landed";
    pick(6);
    pick(7);
    EXPECT_EQ(picksLeft(), "0");
    screenshot("rhw01_phones.png");
    waitFor("the end", [&] { return hasEnded(); }, 8);
    // The last two picks bring the credits to 600, and the three racers add their 1000 once.
    EXPECT_EQ(presenter->currentPayout, scaled(600) + scaled(1000));
    EXPECT_EQ(timesHeard(Rhw01Pickem::PHONE_CHARACTER_JACKPOT_SOUND), 1);
}

TEST_F(Rhw01PickemTest, MutedARacerWaitsOneSecondAndARacerAmongTheRevealsIsGreyWithNoIcon)
{
    Audio::setMuteSound(true);
    deal(R"("g", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("g", "c200", "c200", "c200", "c200", "c200", "c200")");
    pickCount(0);
    // Tapped directly, because pick() would return only after the wait that is being measured.
    tap(phone(0));
    // The racer is due at 1 s: still dark at 0.9 s, lit by 1.2 s.
    seconds(0.9);
    EXPECT_EQ(racersLit(), 0);
    seconds(0.3);
    EXPECT_EQ(racersLit(), 1) << "one second rather than the voice's four";
    for (int i = 1; i < 8; ++i)
        pick(i);
    waitFor("the end", [&] { return hasEnded(); }, 8);
    EXPECT_EQ(racersLit(), 1);
    // The test taps phones 0 to 7, so phone 8 is the first left over and gets the first reveal,
    // the racer.
    const Ref<SceneObject> revealed = phone(8);
    int greyFaces = 0;
    for (const char* racer : {"Rennika", "Dessaline", "Tazzie"}) {
        const Ref<SceneObject> face = revealed->find(racer);
        // Only a face that is switched on counts, and a red value of one half marks it as dimmed.
        // The exact comparison works because 0.5 has an exact float value.
        greyFaces += face->isActive() && face->component<Sprite>()->color().r == 0.5f ? 1 : 0;
    }
    EXPECT_EQ(greyFaces, 1);
    EXPECT_EQ(presenter->currentPayout, scaled(700));
}

TEST_F(Rhw01PickemTest, ATapDuringTheBigPhonesLeavesTheEndRevealItsWaitsAndItsSounds)
{
    deal(R"("c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("c200", "c200", "c200", "c200", "c200", "c200", "c200")");
    tap(bigPhone(1));
    seconds(1.8);
    // A second tap while the big phones are still on show. It must not carry over and shorten the
    // waits of the end reveal later on.
    tapAt(screenPointOf(bigPhone(0)));
    waitFor("the small phones", [&] { return screen->find("Screen/Stage/Values")->isActive(); }, 8);
    frames(2);
    for (int i = 0; i < 7; ++i)
        pick(i);
    // Taken before the last tap, which leaves only the end reveal's sounds in the difference.
    const int before = timesHeard(Rhw01Pickem::REVEAL_OTHERS_SOUND);
    tap(phone(7));
    seconds(3);
    EXPECT_FALSE(hasEnded());
    // Seven phones at 0.35 s plus 2 s is 4.45 s. With the 3 s already waited, the bonus has 7.45 s
    // from the last tap to finish.
    seconds(0.35 * 7 + 2);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(timesHeard(Rhw01Pickem::REVEAL_OTHERS_SOUND) - before, 7);
}

} // namespace
} // namespace casino
