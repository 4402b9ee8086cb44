/*
 * Plays the hol03 machine through two developer keys and a forced free-spins outcome, and checks
 * what the player hears and sees against the outcome that came. The arrow tests share the record
 * of played sounds: they clear it once the machine is entered and before the spin, so a count
 * covers that spin alone. The mutations are read or rewritten between the outcome's arrival and
 * the reels' stop, because the arrows are fired after the stop. The free-spins test works on the
 * queue of outcomes, whose front entry is the next spin to play.
 */
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "games/hol03/Hol03.h"
#include "games/hol03/Hol03FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The Valentine machine: arrows that turn the cells the server names, held back behind a bonus, and free spins whose
/// linked run is framed and kissed before each spin.
class ArrowWildPlayTest : public MachineVisitTest {
public:
    static Held<Hol03> game() { return SlotBaseGame::instance().as<Hol03>(); }
    static int timesHeard(const char* key)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), key));
    }

    // Debug mode is on for the press alone, so the spin that the key starts plays with it off.
    void pressDeveloperKey(KeyCode key)
    {
        waitFor("the machine", isMachineIdle);
        Data::debugMode = true;
        pressKey(key);
        Data::debugMode = false;
    }

    /// Waits until the spin's outcome has come and the reels are still turning.
    void waitForTheOutcome()
    {
        // A spin that brings no mutation never meets this condition, so it suits only spins that
        // have one.
        waitFor("the outcome", [] {
            return game()->mutationManager && !game()->mutationManager->mutations.empty()
                && !game()->engine->isStopped();
        });
    }

    // The reel counts from zero here, and a reel with no visible symbol gives an empty string.
    static std::string firstSymbolOf(const Ref<Hol03FreeSpins>& freeSpins, int reel)
    {
        const auto symbols = freeSpins->engine->getVisibleSymbolsAt(reel, -1);
        return symbols.empty() ? std::string() : symbols.front()->name;
    }
};

TEST_F(ArrowWildPlayTest, ArrowsFlyOneAfterAnotherAndTurnEachNamedCellBeforeTheWinsAreShown)
{
    enter("hol03");
    Sounds::instance().clearPlayed();
    pressDeveloperKey(KeyCode::Alpha1);
    waitForTheOutcome();
    const Shared<StandardMutation> grid = TriggerGrid::firstMutation(game().get());
    ASSERT_TRUE(grid);
    const auto targets = TriggerGrid::targetsOf(game().get(), grid);
    // The interval between arrows and the longer hold need at least two targets to show.
    ASSERT_GE(targets.count(), 2);

    // The first arrow after 0.5 s, the next a quarter of a second later, and the spin goes on 2.45 s after the stop
    // for two arrows (0.25 s more for each further one).
    waitFor("the stop", [] { return game()->engine->isStopped(); });
    // Every time below is measured from this moment.
    const float stopped = Time::gameTime();
    waitFor("the first arrow", [] { return static_cast<bool>(game()->arrowInstance); }, 5);
    EXPECT_NEAR(Time::gameTime() - stopped, 0.5, 0.05);
    EXPECT_EQ(timesHeard(Hol03::FIRE_ARROW), 1);
    // The arrow is mirrored by the reel it flies to: a target on reel 2 expects a scale of 1, one
    // on reel 3 expects -1.
    EXPECT_FLOAT_EQ(game()->arrowInstance->transform()->localScale().x, targets[0].reel < 3 ? 1 : -1);
    seconds(0.4);
    screenshotBothShapes("hol03_arrows");
    // Fired at 0.5 s and turning its cell at 1.25 s, an arrow flies for 0.75 s, so the second is
    // fired while the first is still in the air.
    waitFor("the first cell", [&] { return targets[0].symbol->isAnimatorMutating(); }, 5);
    EXPECT_NEAR(Time::gameTime() - stopped, 1.25, 0.05) << "it turns when its arrow has flown";
    waitFor("every arrow", [&] { return timesHeard(Hol03::FIRE_ARROW) == targets.count(); }, 5);
    waitFor(
        "the cells",
        [&] {
            return std::ranges::all_of(
                targets, [](const TriggerGrid::Target& target) { return target.symbol->name == target.name; });
        },
        5);
    // The spin is held until 1.7 s after the last arrow was fired.
    const double heldUntil = 0.25 + 0.25 * targets.count() + 1.7;
    // With two targets the hold ends at 0.25 + 0.5 + 1.7 = 2.45 s, so this waits until 2.3 s after
    // the stop, less the time already gone.
    seconds(heldUntil - 0.15 - (Time::gameTime() - stopped));
    EXPECT_FALSE(isMachineIdle());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ArrowWildPlayTest, OnABonusSpinTheArrowsFlyOnlyOnceTheBonusIsOver)
{
    enter("hol03");
    Sounds::instance().clearPlayed();
    pressDeveloperKey(KeyCode::Alpha2);
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 60);
    // Checked as soon as the free spins exist; the wait below then plays them out and returns to
    // the base spin.
    EXPECT_EQ(timesHeard(Hol03::FIRE_ARROW), 0) << "the bonus plays first";
    waitUntilIdle();
    EXPECT_GT(timesHeard(Hol03::FIRE_ARROW), 0) << "the arrows fly when the spin's other wins are shown";
    expectCreditsAgree();
}

TEST_F(ArrowWildPlayTest, ASpinWhoseFirstMutationIsOfAnotherKindGoesOnWithoutArrows)
{
    enter("hol03");
    Sounds::instance().clearPlayed();
    pressDeveloperKey(KeyCode::Alpha1);
    waitForTheOutcome();
    // Only the first mutation decides whether arrows fly, so changing its type while the reels
    // turn is enough.
    game()->mutationManager->mutations.front()->type = "some_other_mutation";
    waitUntilIdle();
    EXPECT_EQ(timesHeard(Hol03::FIRE_ARROW), 0);
    expectCreditsAgree();
}

TEST_F(ArrowWildPlayTest, EachFreeSpinFramesItsLinkedRunAndAnUnlinkedOneIsSpunAllTheSame)
{
    const Ref<Hol03FreeSpins> freeSpins = spinIntoFreeSpins<Hol03FreeSpins>("hol03", "free_spins");
    ASSERT_TRUE(freeSpins);
    waitFor("their start", [&] { return freeSpins->didInit && freeSpins->outcomes(); });
    for (int reel = 0; reel < 5; ++reel)
        for (const auto& symbol : freeSpins->engine->getVisibleSymbolsAt(reel, -1))
            EXPECT_TRUE(symbol->name.starts_with('F') || symbol->name.starts_with("M1-4")) << symbol->name;

    // The kiss lands on the frame of the run's width, over its leftmost reel.
    const OrderedMap<int, std::string> strips = freeSpins->outcomes()->entries->front()->getReelStrips();
    // The frames start at a width of two, so a shorter run would give a negative index below.
    ASSERT_GE(strips.count(), 2);
    // A start above any reel number, so the first key replaces it.
    int leftmost = 99;
    for (const auto& [reel, strip] : strips)
        leftmost = std::min(leftmost, reel);
    waitFor("the kiss", [&] { return freeSpins->frameActivationEffect->sceneObject()->isActive(); }, 30);
    // A run of three reels uses frames[1].
    EXPECT_TRUE(freeSpins->frames[strips.count() - 2]->isActive());
    EXPECT_FLOAT_EQ(freeSpins->frames[strips.count() - 2]->transform()->localPosition().x,
        freeSpins->widgetReels[leftmost - 1]->localPosition().x);
    // The strips' keys count reels from one, hence the subtraction; a run of three shows
    // "M1-4A-3A" on its first reel.
    EXPECT_EQ(firstSymbolOf(freeSpins, leftmost - 1), "M1-4A-" + std::to_string(strips.count()) + "A");
    screenshotBothShapes("hol03_kiss");

    // A spin that links no reels shows no frame and no kiss, and is spun.
    waitFor(
        "the next spin may be rewritten",
        [&] { return !freeSpins->frameActivationEffect->sceneObject()->isActive() && freeSpins->engine->isStopped(); },
        60);
    // With one spin or none left there is nothing to rewrite, and this part is passed over.
    if (freeSpins->outcomes()->entryCount() > 1) {
        const int left = freeSpins->outcomes()->entryCount();
        // The outcome is rebuilt from its own text without the three keys that link reels, then
        // put back at the front before the next spin takes it.
        DataNode outcome = DataNode::parse(freeSpins->outcomes()->entries->front()->getJsonObject()->toString());
        outcome.remove("reel_strips");
        outcome.remove("linked_reels");
        outcome.remove("debug_symbols");
        freeSpins->outcomes()->entries->front() = makeShared<SlotOutcome>(JSON::parse(outcome.toText()));
        // A spin takes one entry from the queue, so a fall from 7 to 6, say, shows that the
        // unlinked one was spun.
        waitFor("the unlinked spin", [&] { return freeSpins->outcomes()->entryCount() == left - 1; }, 30);
    }
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
