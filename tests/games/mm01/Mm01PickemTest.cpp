/*
 * Plays a bonus of two linked stages, where a wheel outcome decides the dancer behind the picked
 * curtain and that dancer's board of items is then played. Credits and the jackpot are paid from
 * the board, while a save entry brings up a turntable whose record either adds credits and raises
 * the jackpot or ends the bonus. The helpers wait for a stage to take input before they tap, so
 * they are to be called in that order: dancer, items, record. Payouts are compared in scaled
 * credits, and labels in scaled credits times the bet multiplier.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/mm01/Mm01DancerPickemGame.h"
#include "games/mm01/Mm01StuffPickemGame.h"
#include "games/mm01/Mm01TurntablePickemGame.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The revue on a deal of the test's own: the dancer wheel names the dancer's board of stuff. It is played at three
/// times the smallest bet, which the presenter pays of what the revue counts, so that every figure is read as what it
/// pays.
class Mm01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("mm01");
        BonusGameManager::instance()->currentMultiplier = BET_MULTIPLIER;
    }

    // The wheel has a single win, which names the dancer's bonus, so the dancer is settled here
    // and not by the curtain tapped. The jackpot starts at 1000.
    void deal(const std::string& dancer, const std::string& picks, const std::string& reveals = "")
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "dancers",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": ")"
                                            + dancer + R"("}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "stuff", "jackpot_credits": 1000,
                "groups": [{"group_code": "JACKPOT", "win_jackpot": true}, {"group_code": "SAVE"}]}]})")});
        dealWheelWithPickemInto<Mm01DancerPickemGame>(
            "machines/mm01/challenge", "dancers", 1, dancer, "stuff", picks, reveals);
        // The board's stage is not active until a dancer has been picked, so the search has to
        // include inactive objects to find it at this point.
        dancers = screen->componentInChildren<Mm01DancerPickemGame>(Include::Inactive);
        stuff = screen->componentInChildren<Mm01StuffPickemGame>(Include::Inactive);
    }

    Ref<SceneObject> curtain(int index) const
    {
        return screen->find("Screen/Stage/Dancers/Curtain" + std::to_string(index));
    }
    // Dancers count from 1 but boards from 0, so dancer 5's item 2 is Board4/Picks/Pick2.
    Ref<SceneObject> item(int dancer, int index) const
    {
        return screen->find(
            "Screen/Stage/Stuff/Board" + std::to_string(dancer - 1) + "/Picks/Pick" + std::to_string(index));
    }
    // Needs a turntable on stage, as `turntableObject` is null again after an encore. pickRecord()
    // waits for it before coming here.
    Ref<SceneObject> record(int index) const
    {
        return stuff->turntableObject->find("Records/Record" + std::to_string(index));
    }
    /// What a state has left showing, since the states do not stay once played.
    static bool shows(const Ref<SceneObject>& object, const std::string& part)
    {
        // Reads the part's own flag and not its parents', because the curtains are still examined
        // after the dancers' stage has been switched off.
        return object->find(part)->isActiveSelf();
    }
    /// The dancer that a curtain or the stage shows, from 1; 0 for none.
    static int dancerShown(const Ref<SceneObject>& object)
    {
        for (int dancer = 1; dancer <= 5; ++dancer) {
            if (shows(object, "Face" + std::to_string(dancer)))
                return dancer;
        }
        return 0;
    }
    std::string jackpotText() const
    {
        return screen->find("Screen/Stage/Stuff/Jackpot/Amount")->component<Label>()->text();
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static constexpr int64_t BET_MULTIPLIER = 3;
    // What a label shows: 1100 credits are scaled to the wager and then tripled, whereas the
    // presenter's payout is compared without the tripling.
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(scaled(credits) * BET_MULTIPLIER);
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    void pickDancer(int index)
    {
        tap(curtain(index));
        waitFor("the stuff", [&] { return stuff->sceneObject()->isActive() && stuff->inputEnabled; });
    }
    void pickStuff(int dancer, int index)
    {
        // The wait comes before the tap and not after it, so a caller that checks the result of a
        // pick must wait for it first.
        waitFor("the next pick", [&] { return stuff->inputEnabled; });
        tap(item(dancer, index));
    }
    void pickRecord(int index)
    {
        waitFor("the turntable", [&] { return stuff->turntableObject && record(index)->isActive(); });
        frames(2);
        tap(record(index));
    }

    Ref<Mm01DancerPickemGame> dancers;
    Ref<Mm01StuffPickemGame> stuff;
};

TEST_F(Mm01PickemTest, AnyCurtainShowsTheNamedDancerAndTheOthersTheOtherFour)
{
    deal("mm01_ken_pickem", R"({"id": "c1", "credits": 100}, {"group_code": "JACKPOT", "credits": 1000})");
    // The sounds are not cleared by this deal, so the voice is measured as a difference from the
    // count before the pick.
    const int voices = timesHeard("KNSoThankfulAllTogetherLastRide");
    pickDancer(3);
    EXPECT_EQ(timesHeard("KNSoThankfulAllTogetherLastRide"), voices + 1);
    EXPECT_EQ(dancerShown(curtain(3)), 2);
    EXPECT_TRUE(shows(curtain(3), "Spot")) << "the picked curtain's own state";
    List<int> others;
    for (const int other : {0, 1, 2, 4})
        others.push_back(dancerShown(curtain(other)));
    // The order of the dancers on the unpicked curtains is left open; sorting checks that the four
    // others appear once apiece.
    std::ranges::sort(others);
    EXPECT_EQ(others, (List<int>{1, 3, 4, 5}));
    EXPECT_EQ(stuff->currentStage, 2) << "Ken's stuff is played as round 2";
    EXPECT_FALSE(dancers->sceneObject()->isActive());
    EXPECT_EQ(dancerShown(screen->find("Screen/Stage/Stuff/Character")), 2);
    EXPECT_EQ(jackpotText(), shown(1000));
    pickStuff(2, 0);
    pickStuff(2, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 1000));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(100 + 1000))
        << "the win meter counts up what the stuff pays";
}

TEST_F(Mm01PickemTest, AnEncoreAddsTheSavesCreditsAndRaisesTheJackpotThatALaterJackpotPays)
{
    // The save pays 500 and raises the jackpot from 1000 to 3000. The jackpot entry still says
    // 1000, yet the raised amount is paid, giving 100 + 500 + 3000 = 3600.
    deal("mm01_tito_pickem",
        R"({"id": "c1", "credits": 100},
           {"group_code": "SAVE", "credits": 500, "jackpot_increase": 2000,
            "reveals": [{"group_code": "SAVE", "credits": 0, "game_over": true},
                        {"group_code": "SAVE", "credits": 0, "game_over": true}]},
           {"group_code": "JACKPOT", "credits": 1000})",
        R"({"id": "c2", "credits": 50})");
    pickDancer(0);
    EXPECT_EQ(stuff->currentStage, 5);
    EXPECT_EQ(dancerShown(screen->find("Screen/Stage/Stuff/Character")), 5);
    pickStuff(5, 0);
    pickStuff(5, 1);
    EXPECT_EQ(item(5, 0)->find("Amount/Label")->component<Label>()->text(), shown(100));
    pickRecord(1);
    // The turntable being gone again, together with input being back, marks the end of the encore.
    waitFor("the encore", [&] { return !stuff->turntableObject && stuff->inputEnabled; });
    frames(2);
    seconds(3);
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 500)) << "the encore pays the save's credits";
    EXPECT_EQ(jackpotText(), shown(3000));
    pickStuff(5, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 500 + 3000)) << "the jackpot with its raise";
    EXPECT_TRUE(shows(item(5, 2), "Jackpot")) << "the dancer on the jackpot's item";
    // Items 0 to 2 were picked, so the first reveal, 50 credits, lands on item 3 and is not paid.
    EXPECT_TRUE(shows(item(5, 3), "Coins")) << "the stuff not picked shows the reveals";
}

TEST_F(Mm01PickemTest, ASaveOfNoCreditsMakesTheTurntableEndTheBonus)
{
    // A single entry is dealt, and it is used although item 5 is the one tapped. The nested
    // reveals are what the other records show, so their 400 credits are not paid.
    deal("mm01_mike_pickem",
        R"({"group_code": "SAVE", "credits": 0, "game_over": true,
            "reveals": [{"group_code": "SAVE", "credits": 400, "jackpot_increase": 100},
                        {"group_code": "SAVE", "credits": 400, "jackpot_increase": 100}]})");
    pickDancer(4);
    pickStuff(1, 5);
    pickRecord(0);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 0);
    EXPECT_TRUE(shows(record(0), "Ender"));
    EXPECT_TRUE(shows(record(1), "Special")) << "the others show the encore that it was not";
}

TEST_F(Mm01PickemTest, ACreditPickThatUsesTheLastEntryRevealsTheRestAndEndsTheBonus)
{
    // Neither a jackpot nor a save is picked here: the bonus ends because the two dealt picks are
    // used up, at 100 + 200 = 300. The jackpot on item 2 is revealed but not paid.
    deal("mm01_richie_pickem", R"({"id": "c1", "credits": 100}, {"id": "c2", "credits": 200})",
        R"({"group_code": "JACKPOT", "credits": 1000}, {"id": "c3", "credits": 70})");
    pickDancer(2);
    pickStuff(3, 0);
    pickStuff(3, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(300));
    EXPECT_TRUE(shows(item(3, 2), "Jackpot")) << "the jackpot left under the stuff";
}

} // namespace
} // namespace casino
