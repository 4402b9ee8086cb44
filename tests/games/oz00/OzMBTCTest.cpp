/*
 * Plays the hat-picking challenge of oz00 on its loaded scene and checks payouts, needle, cards,
 * ring, sounds and the room its figures take. Each test first calls deal, which fills the pay
 * tables and opens the game on a fixed run of picks and reveals. The test then taps hats by index,
 * lets game time pass and reads the scene, the presenter's payout and the list of played sounds.
 * Picks are handed out in tap order, so the dealt strings and not the hats tapped decide the
 * prizes. Four objects lead on to the ring, which stops where the deal told it to.
 */
#include "games/oz00/OzMBTC.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "tests/support/ParticleFloodWatch.h"
#include "tests/support/TextOverlapWatch.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The hats on a deal of the test's own, whose fourth object opens the curtain on a ring stopping where it is told.
class OzMBTCTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("oz00");
    }

    // The picks are card ids given to the taps in order, and the reveals are those shown on the
    // hats left over; together they name twelve cards in each deal here. The ring stop is a win id
    // counted from 1, while the ring's places count from 0: stop 1 is Position0 with 20 credits,
    // stop 4 is Position3 with 40.
    void deal(const std::string& picks, const std::string& reveals, int ringStop = 1)
    {
        // The four objects share one id and group code and differ only in card_number, 1 to 4. The
        // same text goes into the table's card list and into the bonus group, so the two cannot
        // drift apart.
        std::string objects;
        for (int number = 1; number <= 4; ++number)
            objects += (number > 1 ? ", " : "")
                + std::string(R"({"id": "bonus", "group_code": "bonus", "credits": 30, )") + R"("card_number": )"
                + std::to_string(number) + "}";
        // Names tie the parts together: hats is the table the deal opens, ring the game the bonus
        // group leads to, and ring_pt the table the wheel reads. A name changed here has to change
        // in the call below too.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "hats",
                "cards": [{"id": "100", "credits": 100}, {"id": "250", "credits": 250}, {"id": "large", "credits": )"
                                            + std::to_string(largeCredits()) + "}, " + objects + R"(],
                "groups": [{"group_code": "bonus", "bonus_game": "ring", "cards": [)"
                                            + objects + R"(]},
                    {"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "credits": 5, "game_over": true}]}]}]})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "ring_pt", "rounds": [{"wins": [
                {"id": 1, "credits": 20}, {"id": 2, "credits": 8}, {"id": 3, "credits": 12}, {"id": 4, "credits": 40},
                {"id": 5, "credits": 10}, {"id": 6, "credits": 15}]}]}]})")});
        dealLeadingInto<OzMBTC>("machines/oz00/challenge", "oz00_challenge", "hats", picks, reveals,
            wheelStoppingAt("ring", "ring_pt", ringStop));
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    Ref<SceneObject> hat(int index) const { return stage()->find("Picking/Hats/Hat" + std::to_string(index)); }
    Ref<Label> win() const { return stage()->find("Win/Amount")->component<Label>(); }
    std::string message() const { return stage()->find("Message")->component<Label>()->text(); }
    List<Ref<Sprite>> cards() const { return stage()->find("Picking/Revealed")->componentsInChildren<Sprite>(); }
    // The tables hold bare credits while payouts are expected at the current wager, so a witch
    // worth 5 is compared with scaled(5).
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    /// A card whose figure at this bet is as long as the highest bet's largest: eight digits and their separators.
    static int64_t largeCredits() { return 99'999'999 / scaled(1); }
    // Counts over the whole list of played sounds, so a test interested in one stretch takes the
    // count before it and subtracts.
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
};

TEST_F(OzMBTCTest, AWitchFirstSwingsTheNeedleToTheMiddleAndEndsAfterTheGreyReveal)
{
    deal(R"("BAD")", R"("100", "bonus", "250", "bonus", "100", "250", "bonus", "100", "250", "bonus", "100")");
    // Hat 5 holds the witch because hers is the first pick dealt, not because of where it stands.
    tap(hat(5));
    // The fade, then the three swings of the needle.
    seconds(0.5 + 0.5 + 0.5 + 1 + 0.05);
    EXPECT_NEAR(stage()->find("Picking/Meter/Pivot")->transform()->localEulerAngles().z, 0, 0.01f);
    ASSERT_FALSE(cards().empty());
    EXPECT_EQ(cards().front()->spriteName(), "graphic_card_witch");
    waitFor("the witch's credits", [&] { return message() == "GAME OVER"; }, 5);
    EXPECT_EQ(presenter->currentPayout, scaled(5));
    // The deal names eleven reveals and they come 0.125 s apart, so the last is out after 1.375 s;
    // the 0.1 s is slack.
    seconds(11 * 0.125 + 0.1);
    const List<Ref<Sprite>> revealed = cards();
    // The reveals name bonus four times, and just those must show as grey gauge cards.
    const int greyCards = std::ranges::count_if(revealed, [](const Ref<Sprite>& card) {
        return card->spriteName() == "graphic_card_gauge" && card->color() == Color::grey();
    });
    EXPECT_EQ(greyCards, 4) << "the objects left are grey gauge cards";
    screenshot("oz00_witch_first.png");
    // The last reveal must not close the game at once: a pause follows, and the end has to come
    // within the wait below.
    EXPECT_FALSE(hasEnded());
    waitFor("the end", [&] { return hasEnded(); }, 1.2);
    EXPECT_EQ(presenter->currentPayout, scaled(5));
}

TEST_F(OzMBTCTest, FourObjectsOpenTheCurtainAndAtPositionZeroTheLightGoesExactlyTwiceRound)
{
    deal(R"("bonus", "100", "bonus", "bonus", "bonus")", R"("250", "BAD", "100", "250", "100", "250", "100")");
    // The second tap gets the 100 dealt between the objects, so the fourth object arrives with the
    // fifth tap.
    for (const int index : {0, 1, 2, 3, 4}) {
        tap(hat(index));
        // After the fourth object the curtain opens instead of the prompt coming back, so the wait
        // has to accept either one.
        waitFor(
            "the next pick", [&] { return message() == "PICK AGAIN!" || stage()->find("Curtain")->isActive(); }, 10);
        seconds(0.1);
    }
    ASSERT_TRUE(stage()->find("Curtain")->isActive());
    EXPECT_FALSE(stage()->find("Picking")->isActive());
    EXPECT_EQ(message(), "") << "the last object's prize, already paid, does not stay over the ring";
    EXPECT_EQ(
        stage()->find("Curtain/Ring/Position3/Value")->component<Label>()->text(), CreditsEconomy::convertCredits(40));
    // Picking is switched off by now, so each icon's own flag is read and not whether it shows in
    // the scene.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(stage()->find("Picking/Meter/Icon" + std::to_string(k))->isActiveSelf()) << "every object lit";
    seconds(3);
    EXPECT_EQ(presenter->currentPayout, scaled(4 * 30 + 100));
    EXPECT_EQ(win()->text(), CreditsEconomy::convertCredits(scaled(220))) << "the counts end on the payout";
    screenshot("oz00_curtain.png");

    // Taken before the lever is pulled, so that the differences below hold the ring's run alone.
    const int highLeft = timesHeard("MBC_gaugelight_hi_L");
    const int middleLeft = timesHeard("MBC_gaugelight_mid_L");
    tap(stage()->find("Curtain/Lever/Stick"));
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_EQ(timesHeard("MBC_gaugelight_hi_L") - highLeft, 2) << "twice round the ring and no further";
    EXPECT_EQ(timesHeard("MBC_gaugelight_mid_L") - middleLeft, 1) << "the last step plays the flourish instead";
    EXPECT_EQ(timesHeard("MBC_reveal_gauge_flourish"), 1);
    // Stop 1 is Position0, worth 20, which takes the payout from 220 to 240.
    EXPECT_EQ(stage()->find("Curtain/Ring/Position0/Glow")->component<Sprite>()->alpha(), 1);
    EXPECT_EQ(presenter->currentPayout, scaled(220 + 20));
    screenshot("oz00_ring_won.png");
}

// Each light that runs round the ring bursts at its place, and the won place bursts greener: the bursts, made in the
// ring's units under a place that keeps its world size, sparkled in squares larger than the window, white each step.
TEST_F(OzMBTCTest, TheRingsBurstsStayTheSizeOfItsPlaces)
{
    deal(R"("bonus", "bonus", "bonus", "bonus")", R"("100", "250", "BAD", "100", "250", "100", "250", "100")", 4);
    ParticleFloodWatch flood;
    // The callback refers to the local watch, so it is emptied again before the test returns and
    // the watch is gone.
    afterEachFrame = [&] { flood.frame(); };
    for (const int index : {0, 1, 2, 3}) {
        tap(hat(index));
        waitFor(
            "the next pick", [&] { return message() == "PICK AGAIN!" || stage()->find("Curtain")->isActive(); }, 10);
        seconds(0.1);
    }
    seconds(3);
    tap(stage()->find("Curtain/Lever/Stick"));
    waitFor("the end", [&] { return hasEnded(); }, 20);
    afterEachFrame = {};
    EXPECT_EQ(flood.take(), "");
}

// The hats of a row stand closer than a long figure is wide, so each figure revealed keeps to its hat's room.
TEST_F(OzMBTCTest, TheFiguresOfHatsSideBySideStandClearOfEachOther)
{
    // Four taps use up the four large cards and leave the witch unpicked, so the game is still
    // open while the figures are measured.
    deal(R"("large", "large", "large", "large", "BAD")", R"("100", "bonus", "bonus", "bonus", "bonus", "100", "250")");
    for (const int index : {0, 1, 2, 3}) {
        tap(hat(index));
        seconds(1.2);
    }
    const Ref<Transform> revealed = stage()->find("Picking/Revealed")->transform();
    List<std::pair<float, float>> spans;
    for (const Ref<Label>& label : stage()->find("Picking/Revealed")->componentsInChildren<Label>()) {
        ASSERT_EQ(label->text(), CreditsEconomy::convertCredits(scaled(largeCredits())));
        // Fitted before measuring, so that the size read below belongs to the text as it is laid
        // out.
        label->fit();
        const float middle = revealed->toLocal(label->transform()->position()).x;
        // Brings the width into the units of Revealed, the same as the middle: a label 300 wide at
        // world scale 0.5 under a parent at scale 1 is 150 wide there, so half is 75.
        const float half = label->relativeSize().x * label->transform()->worldScale().x / revealed->worldScale().x / 2;
        spans.push_back({middle - half, middle + half});
    }
    ASSERT_EQ(spans.count(), 4);
    // Pairs compare by their left edge first, so after sorting, neighbours in the list are
    // neighbours on the stage whatever order the labels were found in.
    std::ranges::sort(spans);
    for (int i = 1; i < spans.count(); ++i)
        EXPECT_GE(spans[i].first - spans[i - 1].second, 20) << "figure " << i << " runs into the one before it";
    screenshot("oz00_hats_large_figures.png");
}

// The walk's watch reads the same four figures as a player does: clear of each other as they are laid out, and run
// into one another as they stood, each given a hat's whole width.
TEST_F(OzMBTCTest, TheOverlapWatchSeesTheFiguresOfHatsRunIntoEachOtherAtTheWidthTheyHad)
{
    deal(R"("large", "large", "large", "large", "BAD")", R"("100", "bonus", "bonus", "bonus", "bonus", "100", "250")");
    TextOverlapWatch watch;
    afterEachFrame = [&] { watch.frame(); };
    for (const int index : {0, 1, 2, 3}) {
        tap(hat(index));
        seconds(1.2);
    }
    seconds(2);
    EXPECT_EQ(watch.take(), "");
    // The second half spoils the layout on purpose: with the wider line the same labels must be
    // reported, which shows that the empty report above did not come from a watch that sees
    // nothing.
    for (const Ref<Label>& label : stage()->find("Picking/Revealed")->componentsInChildren<Label>()) {
        label->lineWidth = 325;
        label->fit();
    }
    seconds(2);
    afterEachFrame = {};
    const std::string seen = watch.take();
    EXPECT_NE(seen.find("runs"), std::string::npos) << seen;
    EXPECT_NE(seen.find(CreditsEconomy::convertCredits(scaled(largeCredits()))), std::string::npos) << seen;
}

TEST_F(OzMBTCTest, OverlappingCountsLeaveTheWinOnThePayout)
{
    deal(R"("250", "250", "250", "BAD")", R"("100", "bonus", "bonus", "bonus", "bonus", "100", "250", "100")");
    for (const int index : {0, 1, 2}) {
        tap(hat(index));
        // Short enough that the next prize lands while the win is still counting up to the one
        // before.
        seconds(0.55);
    }
    // Time for the counts to run out; a late step of an earlier count would leave 250 or 500
    // standing instead of 750.
    seconds(6);
    EXPECT_EQ(presenter->currentPayout, scaled(750));
    EXPECT_EQ(win()->text(), CreditsEconomy::convertCredits(scaled(750)));
}

} // namespace
} // namespace casino
