/*
 * Plays a bonus of two steps, a crate that tells how many picks there are and then animals that
 * pay, on cards and an order given by each test. deal fills the pay table, starts the bonus and
 * keeps its component in game, through which the tests read the step, the input state and the
 * shuffled animals. The tests open a crate before they tap an animal, since the animals wait for
 * that step. Credits are compared after scaling to the wager.
 */
#include "games/qorvex01/Harvestia2PickAndGrow.h"

#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/qorvex01/Harvestia2AnimatedAnimal.h"
#include "platform/render/Screen.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "tests/support/Layering.h"
#include "tests/support/ScreenRows.h"

#include <algorithm>

namespace casino {
namespace {

/// The farm's growing bonus on a deal of the test's own: cards "c<credits>" pay that much and "P<credits>" are prizes.
class Harvestia2PickAndGrowTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("qorvex01");
    }

    // Both arguments are the inside of a JSON list, quoted card ids parted by commas. The number
    // of picks is also the count that the tapped crate shows, and the reveals go to the animals
    // left over.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "grow",
            "cards": [{"id": "c10", "credits": 10}, {"id": "c20", "credits": 20}, {"id": "c30", "credits": 30},
                {"id": "P100", "group_code": "PRIZE", "credits": 100}],
            "groups": [{"group_code": "PRIZE", "cards": [{"id": "P100", "group_code": "PRIZE", "credits": 100}]}]}]})")});
        dealInto<Harvestia2PickAndGrow>("machines/qorvex01/challenge", "grow", picks, reveals);
        // Found once dealInto has put the bonus on the screen; a test has to call deal before it
        // uses game or animal().
        game = screen->componentInChildren<Harvestia2PickAndGrow>();
    }

    // Crates are numbered from 1, while animal() counts from 0.
    Ref<SceneObject> crate(int number) const
    {
        return screen->find("Screen/Stage/Milk/Crate" + std::to_string(number));
    }
    static std::string amountOn(const Ref<SceneObject>& slot)
    {
        return slot->find("Amount Text")->component<Label>()->text();
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }

    /// The animals in their shuffled order, which the final reveal follows.
    Ref<SceneObject> animal(int index) const { return game->animals[index]; }

    Ref<Harvestia2PickAndGrow> game;
};

TEST_F(Harvestia2PickAndGrowTest, TheCrateShowsTheOutcomesPickCountAndTheOthersTheTwoOtherCountsInOrder)
{
    // Seven ids are picks, so the crate tapped shows 7 and the counts left, 5 and 9, go to crates
    // 1 and 3 in that order.
    deal(R"("c10", "c20", "c10", "c30", "c10", "c20", "P100")", R"("c10", "c20", "c30", "c10", "c20")");
    const int seven = timesHeard("MISeven");
    // The crates' instruction alone stands over the crates; the animals' own and their count wait for their step.
    const auto shows = [&](const std::string& path) { return screen->find(path)->isActive(); };
    EXPECT_TRUE(shows("Screen/Stage/Milk/Hint"));
    EXPECT_FALSE(shows("Screen/Stage/Animals/Hint"));
    EXPECT_FALSE(shows("Screen/Stage/Animals/Picks"));
    tap(crate(2)->find("Button"));
    seconds(0.2);
    EXPECT_EQ(amountOn(crate(2)), "7");
    EXPECT_EQ(timesHeard("MISeven") - seven, 1);
    seconds(2.5);
    EXPECT_EQ(amountOn(crate(1)), "5");
    EXPECT_EQ(amountOn(crate(3)), "9");
    EXPECT_EQ(crate(1)->find("Amount Text")->component<Label>()->color(), Color::grey());
    EXPECT_EQ(game->currentStep, Harvestia2PickAndGrow::PickStepEnum::Animals);
    EXPECT_EQ(screen->find("Screen/Stage/Animals/Picks/Amount")->component<Label>()->text(), "7");
    EXPECT_FALSE(shows("Screen/Stage/Milk/Hint"));
    EXPECT_TRUE(shows("Screen/Stage/Animals/Hint"));
    EXPECT_TRUE(shows("Screen/Stage/Animals/Picks"));
}

TEST_F(Harvestia2PickAndGrowTest, EachAnimalPickGrowsItAndPaysItsCreditsAndTheRestAreShownGreyedAtTheEnd)
{
    // The picks pay 10 + 100 + 20 + 30 + 10 = 170. The seven reveals come to 220, so a payout
    // still at 170 at the end shows that they were not added.
    deal(R"("c10", "P100", "c20", "c30", "c10")", R"("c30", "c20", "c10", "c10", "c20", "c30", "P100")");
    tap(crate(1)->find("Button"));
    waitFor("the animals",
        [&] { return game->currentStep == Harvestia2PickAndGrow::PickStepEnum::Animals && game->inputEnabled(); });

    const int firstVoice = timesHeard(Harvestia2PickAndGrow::GROW_TO_ADULT);
    // Picks go through animals 0 to 4 of the shuffled order, and the stray tap aims at 6 to 10, so
    // it never falls on an animal whose pick is checked here.
    for (int pick = 0; pick < 5; ++pick) {
        const Ref<SceneObject> slot = animal(pick);
        tap(slot->find("Button"));
        // A second tap while the first is played meets the blocker and takes no pick.
        tapAt(screenPointOf(animal(pick + 6)->find("Button")));
        // After the fifth pick the bonus goes on to the final reveal and need not open input
        // again, so either flag ends the wait.
        waitFor("the pick's rollup", [&] { return game->inputEnabled() || game->isRevealingRemainingSlots; });
        EXPECT_EQ(
            slot->component<Harvestia2AnimatedAnimal>()->animalAge, Harvestia2AnimatedAnimal::AnimalAgeEnum::Adult);
        if (pick == 1) {
            EXPECT_EQ(amountOn(slot), shown(100));
            EXPECT_TRUE(slot->findDescendant("Ribbon")) << "a prize animal puts up its sign";
        }
    }
    EXPECT_EQ(timesHeard(Harvestia2PickAndGrow::GROW_TO_ADULT) - firstVoice, 1) << "only the first pick has the voice";
    EXPECT_EQ(timesHeard(Harvestia2PickAndGrow::FIREWORK_SOUND), 10);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(170));
    screenshot("qorvex01_pick_and_grow.png");
    waitFor("the end", [&] { return hasEnded(); });
    // The picks use up animals 0 to 4, so the first reveal, c30, belongs to animal 5 and the
    // seventh, P100, to animal 11.
    EXPECT_EQ(amountOn(animal(5)), shown(30)) << "the reveals go to the animals left, in the shuffled order";
    EXPECT_EQ(amountOn(animal(11)), shown(100));
    EXPECT_EQ(
        animal(11)->component<Harvestia2AnimatedAnimal>()->animalAge, Harvestia2AnimatedAnimal::AnimalAgeEnum::Adult);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(170)) << "the reveals pay nothing";
}

/// The two meters under the meadow stand whole inside the screen at either shape, with nothing of the machine's own
/// spin panel over them.
TEST_F(Harvestia2PickAndGrowTest, TheAnimalsLeftAndWinMetersShowWholeAtEitherShape)
{
    deal(R"("c10", "c20", "c10", "c30", "c10", "c20", "P100")", R"("c10", "c20", "c30", "c10", "c20")");
    tap(crate(2)->find("Button"));
    waitFor("the animals",
        [&] { return game->currentStep == Harvestia2PickAndGrow::PickStepEnum::Animals && game->inputEnabled(); });
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        // The new size gets two frames to reach the layout before the meters are measured.
        frames(2);
        for (const char* path : {"Screen/Stage/Animals/Picks", "Screen/Stage/Win"}) {
            const Ref<SceneObject> meter = screen->find(path);
            const Span rows = screenRowsOf(meter);
            // A meter that covers no rows has no edges to compare, so it fails here before its
            // bounds are read.
            ASSERT_FALSE(rows.empty()) << path;
            EXPECT_GE(rows.low, 0) << path << " at " << size.width;
            EXPECT_LE(rows.high, size.height) << path << " at " << size.width;
            EXPECT_EQ(layeringOf(meter, SpinPanel::instance()->sceneObject()).secondOnTop, 0)
                << "the spin panel covers " << path << " at " << size.width;
        }
    }
}

TEST_F(Harvestia2PickAndGrowTest, ARabbitIsHeardAsABunny)
{
    deal(R"("c10", "c10", "c10", "c10", "c10")", R"("c10")");
    tap(crate(3)->find("Button"));
    waitFor("the animals",
        [&] { return game->currentStep == Harvestia2PickAndGrow::PickStepEnum::Animals && game->inputEnabled(); });
    // The animals are shuffled, so the rabbit is looked up by name; the assertion below has to
    // come before the iterator is dereferenced.
    const auto rabbit =
        std::ranges::find_if(game->animals, [](const Ref<SceneObject>& slot) { return slot->name() == "Rabbit"; });
    ASSERT_NE(rabbit, game->animals.end());
    tap((*rabbit)->find("Button"));
    seconds(3);
    // The slot is called Rabbit but its voice goes by Bunny, so a sound name built straight from
    // the slot's name would fail both checks.
    EXPECT_GE(timesHeard("Bunny"), 1);
    EXPECT_EQ(timesHeard("Rabbit"), 0);
}

} // namespace
} // namespace casino
