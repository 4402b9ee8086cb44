#include "slots/engine/reels/SlotReel.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "slots/modules/presentation/ForcedReelAnticipationModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class FeatureModulesTest : public ReelEngineTest {};

TEST_F(FeatureModulesTest, AListedSymbolNearTheStopMakesTheReelAnAnticipationReel)
{
    using Entry = ForcedReelAnticipationModule::Entry;
    struct Case {
        int stop;
        Entry entry;
        bool isMarked;
    };
    // The strip holds its only BN at index 3. Offsets given the wrong way round mean the same window.
    const List<Case> cases{
        {2, {"BN", -1, 1}, true},
        {4, {"BN", -1, 1}, true},
        {5, {"BN", -1, 1}, false},
        {5, {"BN", 2, -2}, true},
        {0, {"BN", -1, 1}, false},
        {2, {"bn", -1, 1}, false},
    };
    const std::string strip = addStrip({"M1", "M2", "F5", "BN", "F6", "WD", "M1", "M2"});
    for (const Case& test : cases) {
        const auto module = game->sceneObject()->addComponent<ForcedReelAnticipationModule>();
        module->entries = {test.entry};
        module->reelIDs = {2};
        // The offsets are put in order each time the module is enabled.
        module->setEnabled(false);
        module->setEnabled(true);
        game->cacheAttachedSlotModules();
        buildPlainMachine({strip, strip});
        spinTo({{"reel_stops", List<int>{test.stop, test.stop}}});
        // The bare game keeps the stopping hook to itself, so the module is asked as the real game would ask it.
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            reel->setAnticipationReel(false);
            if (module->needsToExecuteOnSpecificReelStopping(reel))
                module->executeOnSpecificReelStopping(reel);
        }

        EXPECT_FALSE(game->engine->getSlotReelAt(0)->isAnticipationReel()) << "reel 1 is not listed";
        EXPECT_EQ(game->engine->getSlotReelAt(1)->isAnticipationReel(), test.isMarked)
            << test.entry.symbolName << " from " << test.entry.minOffset << " to " << test.entry.maxOffset << " at "
            << test.stop;
        EXPECT_LE(module->entries[0].minOffset, module->entries[0].maxOffset);
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(FeatureModulesTest, BonusFanfaresCountOnlyBonusSymbolsThatArriveInReelOrder)
{
    struct Case {
        int reel;
        int bonusHits;
        bool always;
        int next;
    };
    const List<Case> cases{
        {0, 1, false, 2},
        {1, 1, false, 1},
        {1, 2, false, 3},
        {2, 3, false, 4},
        {4, 2, true, 3},
        {0, 5, true, 6},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(
            TumbleGame<SlotBaseGame>::playBonusSymbolFanfare(test.reel, test.bonusHits, 0.15f, test.always), test.next)
            << "reel " << test.reel << ", fanfare " << test.bonusHits;
    }
}

TEST_F(FeatureModulesTest, TheBigWinLoopOfACascadeEndsOnItsNextBeat)
{
    EXPECT_FLOAT_EQ(TumbleSlotBaseGame::secondsTillNextBeat(5.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(TumbleSlotBaseGame::secondsTillNextBeat(0.25f, 2), 1.75f);
    // Right on a beat, it waits for the whole of the next one rather than cutting the loop short.
    EXPECT_FLOAT_EQ(TumbleSlotBaseGame::secondsTillNextBeat(4, 2), 2);
}

} // namespace
} // namespace casino
