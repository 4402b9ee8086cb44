/*
 * Plays the free spins of one machine from the instrument pick to the credit check at the end.
 * Each test opens the pick through a debug key, then reads the live game object and the log of
 * played sounds while it lets game time pass. The checks depend on timing, so the waits between
 * them are part of what is tested. Every test ends by waiting until the machine is idle and
 * comparing credits.
 */
#include "core/data/Data.h"
#include "games/larkmoor01/Larkmoor01FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The band machine's free spins: the pick of instruments that tells the count, and the notes that remix the cells.
class InstrumentPickPlayTest : public MachineVisitTest {
public:
    static Held<Larkmoor01FreeSpins> game() { return FreeSpinGame::instance().as<Larkmoor01FreeSpins>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    static bool isNudging()
    {
        return std::ranges::any_of(game()->guitars,
            [](const Ref<Animator>& guitar) { return guitar->isInState(Larkmoor01FreeSpins::GUITAR_PICKME_ANIM); });
    }

    // Debug mode is on only around the key press and the wait. The wait tests game() first,
    // because the free spins may not exist for the first frames.
    void openPick()
    {
        enter("larkmoor01");
        Data::debugMode = true;
        pressKey(KeyCode::G);
        waitFor("the pick", [] { return game() && game()->didInit && game()->shouldAnimate; });
        Data::debugMode = false;
    }

    // The flag is static and outlives the test, so it is cleared here too in case openPick did not
    // reach its own reset.
    void TearDown() override
    {
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_F(InstrumentPickPlayTest, APickDuringANudgeEndsTheNudgesAndTheTrailLandsTheCount)
{
    openPick();
    waitFor("a nudge", [] { return isNudging(); });
    screenshotBothShapes("larkmoor01_instrument_pick");
    // Taken before the tap, so the reveals can still be read once the count has landed, whatever
    // the manager holds by then.
    const Shared<StandardMutation> pick = game()->mutationManager->firstStandardMutation();
    ASSERT_TRUE(pick);
    tap("Pick/Instruments/Slot1/Instrument");
    frames(2);
    EXPECT_TRUE(game()->endlessMode) << "the trail is still on its way";
    // The trail and fireworks take 0.8 + 0.2 = 1.0 s, which leaves 0.05 s to spare.
    seconds(1.05);
    EXPECT_FALSE(game()->endlessMode) << "after the trail's 0.8 s and the fireworks' 0.2 s";
    // Stays 0 if no reveal is marked. The value also forms the sound's name: 8 would give
    // "FreespinRemaining8".
    int64_t selected = 0;
    for (const Shared<Reveal>& reveal : pick->reveals) {
        if (reveal->selected)
            selected = reveal->value;
    }
    EXPECT_EQ(game()->numberOfFreespinsRemaining(), selected);
    EXPECT_EQ(timesHeard("FreespinRemaining" + std::to_string(selected)), 1);
    seconds(1.5);
    EXPECT_FALSE(game()->shouldAnimate) << "a nudge under way when the player picked does not start them again";
    EXPECT_FALSE(isNudging());
    screenshotBothShapes("larkmoor01_instrument_pick_revealed");

    waitFor("a remix of the cells", [] { return timesHeard(Larkmoor01FreeSpins::TW_FLIES_OUT_SOUND) > 0; });
    screenshotBothShapes("larkmoor01_free_spins");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(InstrumentPickPlayTest, WithoutATrailTheCountLandsAtOnce)
{
    openPick();
    // Must come before the tap, which starts the reveal. Two frames then suffice where the other
    // test waits a second.
    game()->revealTrail = nullptr;
    tap("Pick/Instruments/Slot0/Instrument");
    frames(2);
    EXPECT_FALSE(game()->endlessMode);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(InstrumentPickPlayTest, AnEmptyGridOfCellsPlaysItsSoundWaitsAndChangesNothing)
{
    openPick();
    // The pick keeps its own mutation; with none left for the spin, no cell is named.
    game()->mutationManager->mutations.clear();
    const auto names = [] {
        List<std::string> shown;
        for (const Shared<SlotSymbol>& symbol : game()->engine->getAllVisibleSymbols())
            shown.push_back(symbol->name);
        return shown;
    };
    const List<std::string> before = names();
    // Drops earlier sounds, so the count of one below belongs to this routine. No frame passes
    // before that check: the sound plays within StartCoroutine.
    Sounds::instance().clearPlayed();
    const Shared<RuxoCoroutine> routine = game()->StartCoroutine(game()->handleTWSymbols());
    EXPECT_EQ(timesHeard(Larkmoor01FreeSpins::TW_FLIES_OUT_SOUND), 1);
    // Brackets the routine's end between 1.55 s and 1.65 s.
    seconds(1.55);
    EXPECT_FALSE(routine->isFinished());
    seconds(0.1);
    EXPECT_TRUE(routine->isFinished());
    EXPECT_EQ(names(), before);

    // The routine was started by hand with the pick still open, so the pick is made now to let the
    // free spins run out.
    tap("Pick/Instruments/Slot2/Instrument");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
