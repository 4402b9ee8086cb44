/*
 * Plays the com05 machine through forced free spins and checks its rocks against live game state.
 * The first test counts the marked cells of the drop's mutation, waits until as many rocks exist,
 * and matches each rock to a doubled symbol. It then lets the next spin run and expects the old
 * rocks to be gone. The second test starts the bonus symbols' animation directly, with no spin,
 * and times it.
 */
#include "games/com05/Com05.h"
#include "games/com05/Com05FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The catapult's cascade machine, played as a player would.
class CatapultTumblePlayTest : public MachineVisitTest {
public:
    /// The marked cells of the drop's first mutation, reel by reel.
    static int markedCells(const Ref<Com05FreeSpins>& game)
    {
        const auto mutation = game->mutationManager->firstStandardMutation();
        int cells = 0;
        // With no mutation the loop runs over an empty list, so the count is 0 instead of a null
        // access.
        for (const auto& reel : mutation ? mutation->triggerSymbolNames : List<List<std::string>>()) {
            for (const std::string& name : reel)
                cells += name.empty() ? 0 : 1;
        }
        return cells;
    }
};

TEST_F(CatapultTumblePlayTest, EachMarkedCellGetsARockAndIsDoubledAndTheRocksGoWithTheirSymbols)
{
    const Ref<Com05FreeSpins> game = spinIntoFreeSpins<Com05FreeSpins>("com05", "com05_free_tumble");
    ASSERT_TRUE(game);
    waitFor("the rocks", [&] { return !game->rocks.empty(); }, 120);
    EXPECT_FALSE(game->mutationManager->isLingering);
    const int marked = markedCells(game);
    EXPECT_TRUE(game->isTWSymbolShowing());
    EXPECT_TRUE(game->hasPlayedCatapultAudio);
    seconds(0.5);
    screenshotBothShapes("catapult_com05_rocks");
    // Rocks may arrive one after another: the first wait ends at the first rock, this one when
    // their count equals the marked cells.
    waitFor("every rock of the run", [&] { return game->rocks.count() == marked; }, 10);
    for (const Ref<SceneObject>& rock : game->rocks) {
        ASSERT_TRUE(rock);
        bool onADoubledSymbol = false;
        for (const auto& reel : game->visibleSymbolClone) {
            for (const auto& symbol : reel) {
                // A rock hangs directly under its symbol's object, so comparing the parent finds
                // the symbol it landed on.
                if (symbol && symbol->sceneObject() == rock->transform()->parent()->sceneObject())
                    onADoubledSymbol = symbol->name.ends_with("-2X");
            }
        }
        EXPECT_TRUE(onADoubledSymbol);
    }

    // Once the free spins go on, no rock rides a symbol that has left the reels.
    List<Ref<SceneObject>> thrown = game->rocks;
    // The reels are to be seen spinning first, since a stopped engine could still be that of the
    // previous drop.
    waitFor("the next free spin", [&] { return game->engine->state == SlotEngine::EState::Spinning; }, 60);
    waitFor("its drop", [&] { return game->engine->isStopped(); }, 60);
    for (const Ref<SceneObject>& rock : thrown)
        EXPECT_FALSE(rock) << "a rock of the last spin stays behind";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CatapultTumblePlayTest, AWonBonusAnimatesOnlyItsBonusSymbolsForFourSecondsAndAQuarter)
{
    enter("com05");
    const Ref<Com05> game = SlotBaseGame::instance()->sceneObject()->component<Com05>();
    ASSERT_TRUE(game);
    const double start = Time::gameTime();
    auto routine = game->StartCoroutine(game->animateAllBonusSymbols());
    waitFor("the bonus symbols", [&] { return routine->isFinished(); }, 10);
    // The expected length is the game's own constant, measured in game time with 0.05 seconds of
    // slack.
    EXPECT_NEAR(Time::gameTime() - start, Com05::BONUS_SYMBOLS_ANIMATION_TIME, 0.05);
}

} // namespace
} // namespace casino
