/*
 * Plays a chase in two stages, cars and then a helicopter, and checks the pictures, the win label
 * and the payout as time passes. `deal` writes pay tables for both stages and nests the
 * helicopter's outcome under the chase, where the card "adv" leads to it and "end" closes the
 * bonus. Picks follow the taps, and reveals fill the untouched cars or targets from the lowest
 * index up. The waits are sums of the game's own delays, so they must change along with them.
 */
#include "games/t201/Chopper.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The chase on a deal of the test's own: six cars, then five helicopter targets that the way on leads to.
class ChopperTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("t201");
    }

    void deal(const std::string& cars, const std::string& carReveals, const std::string& targets = "",
        const std::string& targetReveals = "")
    {
        // "adv" has no credits or flags of its own: its group 1 names the bonus game "heli", which
        // must match the name in the nested outcome below, as "heli_pt" must match its pay table.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [
            {"key_name": "chase", "cards": [{"id": "c1", "credits": 100}, {"id": "c2", "credits": 250},
                {"id": "adv", "group_code": "1"}, {"id": "end", "group_code": "2", "game_over": true}],
             "groups": [{"group_code": "1", "bonus_game": "heli"}, {"group_code": "2"}]},
            {"key_name": "heli_pt", "cards": [{"id": "h1", "credits": 30}, {"id": "h2", "credits": 60},
                {"id": "h3", "credits": 90}, {"id": "pilot", "group_code": "PILOT", "collect_all": true}],
             "groups": [{"group_code": "PILOT"}]}]})")});
        // The targets are spliced in as the inside of a JSON array, so the empty defaults give a
        // valid outcome with no picks, enough for a deal that ends among the cars.
        dealLeadingInto<Chopper>("machines/t201/challenge", "t201_challenge_1", "chase", cars, carReveals,
            R"({"outcome_type": "bonus_game", "bonus_game": "heli", "bonus_game_pay_table": "heli_pt",
                "outcomes": [{"outcome_type": "pickem", "picks": [)"
                + targets + R"(], "reveals": [)" + targetReveals + "]}]}");
    }

    Ref<SceneObject> car(int index) const { return screen->find("Screen/Stage/Cars/Car" + std::to_string(index)); }
    Ref<SceneObject> target(int index) const
    {
        return screen->find("Screen/Stage/Heli/Target" + std::to_string(index));
    }
    Ref<Label> carValue(int index) const { return car(index)->find("Value")->component<Label>(); }
    Ref<Label> targetValue(int index) const { return target(index)->find("Value")->component<Label>(); }
    Ref<Label> win() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits)); }
    void skipTheReveal() { tapAt({Screen::width() / 2.0f, Screen::height() * 0.1f}); }
};

TEST_F(ChopperTest, AnEndFirstPaysNothingAndEndsOnceTheOtherCarsAreShownGrey)
{
    deal(R"("end")", R"("c1", "adv", "c2", "c1", "c2")");
    tap(car(2)->find("Button"));
    seconds(2.2);
    EXPECT_EQ(car(2)->find("Button")->component<Sprite>()->spriteName(), "car_burned_police");
    EXPECT_EQ(car(2)->find("Button")->component<Sprite>()->color(), Color::white());
    EXPECT_TRUE(carValue(2)->sceneObject()->isActive());
    // The label is switched on but blank, as an end has no credits to show.
    EXPECT_EQ(carValue(2)->text(), "");
    EXPECT_FALSE(canTap(car(0)->find("Button"))) << "no car is shot while the reveal is under way";
    // A second, then half a second for each of the five cars left.
    seconds(1 + 5 * 0.5 - 0.2);
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(carValue(0)->text(), shown(100));
    EXPECT_EQ(carValue(0)->color(), Color::grey());
    // Car 1 took "adv", which shows a marker in place of an amount. The marker is a copy made
    // during play and hung beside the value label, hence the search from the label's parent.
    const Ref<SceneObject> marker = carValue(1)->transform()->parent()->sceneObject()->find("Advance(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->componentInChildren<Sprite>()->color(), Color::grey());
    screenshot("t201_end_first.png");
    seconds(0.2);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, 0);
}

TEST_F(ChopperTest, ThePilotPaysTheCarCreditsAndEveryTargetAndATapAddsTheRestAtOnce)
{
    deal(R"("c2", "adv")", R"("c1", "end", "c2", "c1")", R"("pilot")", R"("h1", "h2", "h3", "h1")");
    EXPECT_TRUE(showsText("Shoot the cars for coins"));
    tap(car(0)->find("Button"));
    seconds(2.2);
    EXPECT_EQ(presenter->currentPayout, scaled(250)) << "the car's credits are paid at once";
    tap(car(3)->find("Button"));
    // The shot, a second's pause, half a second for each of the four cars left, then the change to
    // the helicopter: 6.3 seconds.
    seconds(2.2 + 1 + 4 * 0.5 + 1.1);
    ASSERT_TRUE(screen->find("Screen/Stage/Heli")->isActive());
    EXPECT_FALSE(screen->find("Screen/Stage/Cars")->isActive());
    EXPECT_EQ(win()->text(), shown(250)) << "the helicopter opens on the chase's win";
    EXPECT_FALSE(showsText("Shoot the cars")) << "the line under the title tells of the stage in play";
    EXPECT_TRUE(showsText("Find the pilot and every target pays!"));
    screenshot("t201_helicopter.png");

    // Target 2 hides the pilot, so the reveals land on targets 0, 1, 3 and 4 as 30, 60, 90 and 30.
    tap(target(2)->find("Button"));
    EXPECT_EQ(target(2)->find("Button")->component<Sprite>()->spriteName(), "T201_HeliBrakkus_m");
    seconds(1.2);
    EXPECT_EQ(presenter->currentPayout, scaled(250 + 30)) << "each target pays as it is revealed";
    skipTheReveal();
    // Three frames are far less than the half second a target normally takes, so the remaining 60,
    // 90 and 30 must have been added by the tap, not by the clock.
    frames(3);
    EXPECT_EQ(presenter->currentPayout, scaled(250 + 30 + 60 + 90 + 30));
    EXPECT_EQ(targetValue(4)->text(), shown(30));
    screenshot("t201_pilot.png");
    waitFor("the end", [&] { return hasEnded(); }, 1);
    // The payout is complete at once, but the label counts up to it and needs this time to reach
    // 460.
    seconds(3);
    EXPECT_EQ(win()->text(), shown(460)) << "the counts end on the whole win";
}

TEST_F(ChopperTest, ACreditTargetPaysOnlyItselfAndItsRevealStillTakesItsStep)
{
    deal(R"("adv")", R"("c1", "c2", "end", "c1", "c2")", R"("h3")", R"("h1", "pilot", "h2", "h1")");
    tap(car(5)->find("Button"));
    // This wait has five cars left instead of four, as "adv" is the first pick: 6.8 seconds.
    seconds(2.2 + 1 + 5 * 0.5 + 1.1);
    tap(target(0)->find("Button"));
    EXPECT_TRUE(target(0)->find("Hole")->isActive());
    EXPECT_EQ(targetValue(0)->text(), shown(90));
    // A second, then half a second for each of the five targets, the shot one included.
    seconds(1 + 5 * 0.5 - 0.1);
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(target(2)->find("Button")->component<Sprite>()->spriteName(), "T201_HeliBrakkus_m");
    // A pilot that is left over is shown grey and collects nothing, so the payout below stays at
    // the 90 of the target shot.
    EXPECT_EQ(target(2)->find("Button")->component<Sprite>()->color(), Color::grey());
    EXPECT_EQ(targetValue(1)->color(), Color::grey());
    seconds(0.2);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(presenter->currentPayout, scaled(90));
}

} // namespace
} // namespace casino
