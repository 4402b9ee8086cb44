/*
 * Plays forced free spins on two machines and checks that a major turns wild once its part of a
 * meter is full, and then only off the first reel. Both tests start a round through one helper,
 * then poll the live game object while the round plays. A round may end before the meter gets far
 * enough, so each test plays further rounds up to a limit and fails if none got there. One test
 * reads the symbols standing on the reels, the other asks the game for fresh ones.
 */
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "games/ee02/ee02KnightsFreeSpins.h"
#include "games/razere01/RazereBaileyFreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// Free spins whose meter of lights makes the majors wild one by one, on the reels after the first.
class WildLightMeterPlayTest : public MachineVisitTest {
public:
    // Needs the machine entered and idle, as it spins at once. The component is looked up only
    // when the free spins exist, and handed back only after didInit, so callers can read its
    // counters straight away.
    template <class FreeSpins>
    Ref<FreeSpins> startFreeSpins(const std::string& key)
    {
        server.force(key, "free_spins");
        tap("Go/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        const Ref<FreeSpins> game = FreeSpinGame::instance()->sceneObject()->component<FreeSpins>();
        waitFor("their start", [&] { return game->didInit; });
        return game;
    }

    /// The visible cells of a symbol, reel by reel, and whether each shows its wild look.
    static List<std::pair<int, bool>> wildLooksOf(const Ref<ReelGame>& game, const std::string& name)
    {
        // Reels count from 0 here. A symbol without an animator is left out, and a name not in
        // view gives an empty list.
        List<std::pair<int, bool>> looks;
        const auto reels = game->engine->getReelArray();
        for (int reel = 0; reel < reels.count(); ++reel) {
            for (const Shared<SlotSymbol>& symbol : reels[reel]->visibleSymbols) {
                if (symbol->name == name && symbol->getAnimator())
                    looks.push_back({reel, symbol->getAnimator()->isWildShowing()});
            }
        }
        return looks;
    }
};

TEST_F(WildLightMeterPlayTest, EachJeepOnTheLastReelLightsALampAndEverySecondUnlocksTheNextMajorOffTheFirstReel)
{
    enter("razere01");
    bool sawUnlock = false;
    for (int run = 0; run < 8 && !sawUnlock; ++run) {
        const Ref<RazereBaileyFreeSpins> game = startFreeSpins<RazereBaileyFreeSpins>("razere01");
        EXPECT_EQ(game->lightIndex, 0);
        int lit = 0;
        (void)runUntil(
            [&] {
                // Only the round's end stops the polling, so lamps that light after the first
                // unlock are checked too.
                if (!FreeSpinGame::instance())
                    return true;
                if (game->lightIndex == lit)
                    return false;
                // A lamp came on: the one after those lit before, and the second of a pair unlocks a major.
                lit = game->lightIndex;
                EXPECT_TRUE(game->wildLights[lit - 1]->isActive());
                // Two lamps share one overlay: lamp 2 shows overlay 0 and lamp 4 overlay 1, while
                // at lamp 3 overlay 1 must still be off.
                if (lit % 2 == 0) {
                    const std::string major = RazereBaileyFreeSpins::symbolUnlockedAt(lit);
                    waitFor("the unlock", [&] { return game->wildOverlays[lit / 2 - 1]->isActive(); }, 20);
                    frames(1);
                    EXPECT_TRUE(game->permanentWildReels.contains(major));
                    for (const auto& [reel, isWild] : wildLooksOf(game, major))
                        EXPECT_EQ(isWild, reel > 0) << major << " on reel " << reel;
                    if (!sawUnlock)
                        screenshotBothShapes("razere01_unlocked");
                    sawUnlock = true;
                } else {
                    EXPECT_FALSE(game->wildOverlays[lit / 2]->isActive()) << "one lamp of a pair unlocks nothing";
                }
                return false;
            },
            900);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawUnlock) << "eight runs brought no second lamp";
}

TEST_F(WildLightMeterPlayTest, TheKnightsDrawAMajorOfACompletedPortraitWildOnlyOffTheFirstReel)
{
    enter("ee02");
    for (int run = 0; run < 12; ++run) {
        const Ref<ee02KnightsFreeSpins> game = startFreeSpins<ee02KnightsFreeSpins>("ee02");
        // The round's end also satisfies the wait, so the count is read again: a round that ended
        // with one portrait is passed over.
        if (!runUntil([&] { return !FreeSpinGame::instance() || game->portraitsComplete() >= 2; }, 900)
            || game->portraitsComplete() < 2) {
            // The round has to play out before the next one can be spun.
            waitUntilIdle();
            continue;
        }
        EXPECT_EQ(game->permanentWildReels, (List<std::string>{"M1", "M2"})) << "the portraits complete in order";
        // Columns count from 1 here, so column 1 is the first reel. The name is copied before the
        // instance goes back to the game.
        const auto drawnAs = [&](const std::string& name, int column) {
            const Ref<SymbolAnimator> animator = game->getSymbolInstance(name, column);
            const std::string drawn = animator->info->name;
            game->releaseSymbolInstance(animator);
            return drawn;
        };
        EXPECT_EQ(drawnAs("M2", 3), "M2_WILD");
        EXPECT_EQ(drawnAs("M1", 2), "M1_WILD");
        EXPECT_EQ(drawnAs("M2", 1), "M2") << "the first reel keeps its majors";
        if (game->portraitsComplete() == 2)
            EXPECT_EQ(drawnAs("M3", 3), "M3") << "a portrait not yet complete makes nothing wild";
        EXPECT_EQ(drawnAs("F5", 3), "F5");
        waitUntilIdle();
        expectCreditsAgree();
        return;
    }
    FAIL() << "twelve runs completed no second portrait";
}

} // namespace
} // namespace casino
