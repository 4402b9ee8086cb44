/*
 * Drives modules that turn single cells or whole reels wild, on a small test machine with known
 * strips. A test builds the reels, attaches one module, lands a spin with mutation JSON, asks the
 * module whether it has work at a hook, and then runs that hook's coroutine. Effects and overlays
 * go up before the reels stop, and the symbols themselves change in the reels-stopped hook, so the
 * tests look at the module's lists between the two. In `cell_positions` the server counts reels
 * and rows from 1, while `cell()` takes both from 0.
 */
#include "games/bev03/bev03ReplacementCellWildModule.h"
#include "games/pellastra01/Pellastra01ReplacementCellWildModule.h"
#include "slots/modules/cells/MatrixCellReplacementModule.h"
#include "slots/modules/cells/ProgressiveVerticalWildsReplacementModule.h"
#include "slots/modules/cells/ReplacementCellStickyWildModule.h"
#include "slots/modules/cells/ReplacementCellWildModule.h"
#include "slots/modules/cells/SelectiveSymbolMutationModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "app/GameState.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/AudioInfo.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/data/SlotGameData.h"

#include <algorithm>

namespace casino {
namespace {

class CellWildModulesTest : public MutationModuleTest {
public:
    /// From the bottom, as the server counts rows.
    std::string cell(int reel, int row) { return shown(reel)[shown(reel).count() - 1 - row]; }

    /// Vertical wilds whose triggers are `trigger`, with so many markers and two hidden overlays over each reel.
    Ref<ProgressiveVerticalWildsReplacementModule> addVerticalWilds(const std::string& trigger, int markers)
    {
        return addModule<ProgressiveVerticalWildsReplacementModule>([&](auto& wilds) {
            wilds.sparkleTrail = SceneObject::create("Trail", game->transform());
            wilds.TRIGGER_SYMBOL_ID = trigger;
            wilds.mutateSymbolsUnderExpandedReel = true;
            // Both lists are parallel and indexed by reel, so entry 1 of each belongs to the same
            // reel. With three reels and three markers this makes nine markers and six overlays.
            for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
                InspectorSceneObjectArray row;
                InspectorSceneObjectArray overlays;
                for (int marker = 0; marker < markers; ++marker) {
                    row.sceneObjectArray.push_back(SceneObject::create("Marker", game->transform()));
                    // Markers start dark, so one found active later has been lit by the module.
                    row.sceneObjectArray.back()->setActive(false);
                    row.sceneObjectArray.back()->addComponent<Animator>();
                }
                // One overlay is enough for a conversion; the second lets a test see that a later
                // spin did not take another.
                for (int variant = 0; variant < 2; ++variant) {
                    overlays.sceneObjectArray.push_back(SceneObject::create("Overlay", game->transform()));
                    overlays.sceneObjectArray.back()->setActive(false);
                }
                wilds.reelTriggerEndPositions.sceneObjectArrays.push_back(row);
                wilds.wildExpands.sceneObjectArrays.push_back(overlays);
            }
        });
    }

    // Active flags in marker order, so a whole row compares against one list: `{true, true,
    // false}` means the first two are lit.
    static List<bool> lit(const List<Ref<SceneObject>>& markers)
    {
        List<bool> states;
        for (const Ref<SceneObject>& marker : markers)
            states.push_back(marker->isActive());
        return states;
    }
};

// Four cells are sent for four reels. Reel 7 does not exist, so its cell is reported and dropped
// while the other three go on: one bad cell must not stop the rest.
TEST_F(CellWildModulesTest, MatrixCellsGetOverlaysBottomUpAndAllChangeAtTheStop)
{
    buildReels(4);
    const Ref<SceneObject> overlay = SceneObject::create("Overlay", game->transform());
    const auto module = addModule<MatrixCellReplacementModule>([&](auto& matrix) {
        matrix.mutateSymbolTemplate = overlay;
        matrix.MUTATING_SYMBOL_NAME = "WD";
    });
    land(R"([{"type": "matrix_cell_replacement", "cell_positions": {"1": [1, 3], "4": [2], "7": [1]}}])");
    // Read before the module runs, because the middle cell of the first reel is not in the
    // mutation and has to keep its old name, `before[1]`.
    const Names before{cell(0, 0), cell(0, 1), cell(0, 2), cell(3, 1)};
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    expectError("MatrixCellReplacementModule - the cell of reel 7 and row 1 is not on the reels.");
    run(module->executePreReelsStopSpinning());
    ASSERT_EQ(module->replacements.count(), 3);
    EXPECT_EQ(module->mutatedSymbols.count(), 3);
    const auto bottomUp = [&](int reel) { return game->engine->getReelArray()[reel]->visibleSymbolsBottomUp(); };
    // Replacements follow reel, then row. Server cells 1:1, 1:3 and 4:2 become bottom-up indices 0
    // and 2 on reel 0 and index 1 on reel 3, and each entry is the very symbol that is in view.
    EXPECT_EQ(module->replacements[0], bottomUp(0)[0]);
    EXPECT_EQ(module->replacements[1], bottomUp(0)[2]);
    EXPECT_EQ(module->replacements[2], bottomUp(3)[1]);

    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    // The names change here and not earlier; the second name is the untouched middle cell.
    EXPECT_EQ((Names{cell(0, 0), cell(0, 1), cell(0, 2), cell(3, 1)}), (Names{"WD", before[1], "WD", "WD"}));
    // The three entries counted before the stop are dropped with the change, so none is left over
    // for the next spin.
    EXPECT_TRUE(module->mutatedSymbols.empty());
}

// This module does its work in the reels-stopped hook. The JSON lists reel 3 before reel 1 and row
// 2 before row 1, so an order copied straight from the input would fail here.
TEST_F(CellWildModulesTest, SelectedCellsChangeFromTheLeftAndTheBottom)
{
    buildReels(3);
    const auto module = addModule<SelectiveSymbolMutationModule>([](auto&) {});
    land(R"([{"type": "matrix_cell_replacement", "cell_positions": {"3": [2, 1], "1": [3]}, "replace_symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_FALSE(game->mutationManager->isLingering);
    List<std::pair<int, int>> order;
    // The ordered cells keep the server's counting from 1: `{3, 1}` here is `cell(2, 0)` in the
    // check of the names below.
    for (const auto& change : module->cellsInOrder())
        order.push_back({change.reelIndex, change.symbolIndex});
    EXPECT_EQ(order, (List<std::pair<int, int>>{{1, 3}, {3, 1}, {3, 2}}));
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ((Names{cell(0, 2), cell(2, 0), cell(2, 1)}), (Names{"WD", "WD", "WD"}));
}

// Names in `replace_symbols` pair with `cell_positions` by index: WD goes to [1, 1], M2 to [2, 2],
// and the last WD to a ninth reel that a machine of three does not have.
TEST_F(CellWildModulesTest, ACellWithoutItsOwnEffectGetsNoneAndACellOffTheGridIsSkipped)
{
    buildReels(3);
    const Ref<SceneObject> burst = SceneObject::create("Burst", game->transform());
    const auto module = addModule<ReplacementCellWildModule>(
        [&](auto& cells) { cells.mutationEffects = {{.newSymbolName = "WD", .effectTemplate = burst}}; });
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[1, 1], [2, 2], [9, 1]],
        "replace_symbols": ["WD", "M2", "WD"]}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    // This module reports the cell counted from 0, so the server's [9, 1] is named as reel 8 and
    // row 0. The matrix module's message keeps the server's own numbers.
    expectError("ReplacementCellWildModule - the cell of reel 8 and row 0 is not on the reels.");
    run(module->executePreReelsStopSpinning());
    // Both cells on the grid are replaced, but an effect is made only where the symbol name
    // matches an entry in `mutationEffects`, so the two counts differ.
    EXPECT_EQ(module->replacements.count(), 2);
    EXPECT_EQ(module->effects.count(), 1) << "M2 has no effect of its own";
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0), "WD");
    EXPECT_EQ(cell(1, 1), "M2");
    EXPECT_TRUE(module->effects.empty());
}

// Each revealed cell moves the number on by one, so three cells end at 3. The single cell of the
// next spin gives 1 and not 4, which keeps the number within one to three here.
TEST_F(CellWildModulesTest, NoteBombRevealsCountOneTwoThreeAndAgain)
{
    buildReels(3);
    const auto module = addModule<Pellastra01ReplacementCellWildModule>([&](auto& notes) {
        notes.W2noteBombTemplates = {SceneObject::create("Note", game->transform())};
        notes.noteBombTweenTime = 0.1f;
        notes.WILD_REVEAL_KEY = "basegame_note_reveal";
    });
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[1, 1], [2, 1], [3, 1]], "replace_symbol": "W2"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->wildRevealNumber, 3);
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[2, 2]], "replace_symbol": "W2"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->wildRevealNumber, 1);
}

// The mutation names the same cell twice. It must be stored once, or the cell would be replaced
// twice at each later stop.
TEST_F(CellWildModulesTest, StickyCellsTurnWildAgainOnEveryLaterSpinAndAreKeptOnce)
{
    buildReels(3);
    const auto module = addModule<ReplacementCellStickyWildModule>([](auto&) {});
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[2, 1], [2, 1]], "replace_symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->replacements.count(), 1);
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(1, 0), "WD");

    // These spins carry no mutation at all, so the cell can turn wild only from what the module
    // itself remembers of the first spin.
    for (int spin = 0; spin < 2; ++spin) {
        run(module->executeOnPreSpin());
        land("[]");
        // Without this check the last one could pass on a wild left over from the spin before; it
        // shows that the stop hook puts the wild back each time.
        EXPECT_NE(cell(1, 0), "WD") << "the reels have spun away from it";
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        run(module->executeOnReelsStoppedCallback());
        EXPECT_EQ(cell(1, 0), "WD");
    }
}

// Three spins bring one trigger each for a reel with three markers, and the third also carries the
// conversion. Two more spins then check that a converted reel is not converted again and that a
// spin without the mutation asks for nothing.
TEST_F(CellWildModulesTest, TriggersLightAReelsMarkersSpinBySpinAndItsConvertedReelStaysWild)
{
    buildReels(3);
    loadMarkerSounds({{"trigger_symbol_effect", "marker_lit"}, {"trigger_symbol_effect_final", "marker_final"}});
    const auto module = addVerticalWilds("M1", 3);
    // In this mutation the server counts reels from 0, unlike in `cell_positions`: `"reel": 1` is
    // index 1 here, the middle reel.
    const List<Ref<SceneObject>> markers = module->reelTriggerEndPositions[1];
    module->executeOnSlotGameStartedNoCoroutine(nullptr);

    // Reel 1 shows one M1 at stop 0.
    const std::string trigger = R"({"type": "progressive_vertical_wilds", "to_symbol": "WD",
        "triggers_found": [{"reel": 1, "symbol": "M1"}])";
    for (int spin = 0; spin < 3; ++spin) {
        run(module->executeOnPreSpin());
        // Forgets the sounds of earlier spins. Otherwise the `marker_lit` of the first spin would
        // still be found on the third, where it must be absent.
        Sounds::instance().clearPlayed();
        // `trigger` leaves its JSON object open. Spins 0 and 1 close it with a brace, and spin 2
        // first adds `vertical_replacements` to the same object.
        land("[" + trigger + (spin == 2 ? R"(, "vertical_replacements": [1]})" : "}") + "]");
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        run(module->executeOnReelsStoppedCallback());
        EXPECT_EQ(module->reelTriggerCount[1], spin + 1);
        EXPECT_TRUE(markers[spin]->isActive());
        frames(2);
        const List<std::string>& played = Sounds::instance().played();
        const bool lit = std::ranges::find(played, std::string("marker_lit")) != played.end();
        const bool final = std::ranges::find(played, std::string("marker_final")) != played.end();
        // The two sounds exclude each other: spins 0 and 1 play only `marker_lit`, and spin 2 only
        // `marker_final`.
        EXPECT_EQ(lit, spin < 2) << "spin " << spin;
        EXPECT_EQ(final, spin == 2) << "the third marker lights with the final sound; spin " << spin;
    }
    EXPECT_TRUE(module->reelHasTransformed[1]);
    EXPECT_TRUE(module->wildExpands[1][0]->isActive());
    // `mutateSymbolsUnderExpandedReel` is on, so besides the overlay the symbols below it change
    // too, into one tall symbol whose name stands first in the column.
    EXPECT_EQ(shown(1).front(), "WD-3A");

    // A later spin that carries the mutation without news keeps the reel wild and starts no second conversion.
    run(module->executeOnPreSpin());
    land(R"([{"type": "progressive_vertical_wilds", "to_symbol": "WD", "vertical_replacements": [1]}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(1).front(), "WD-3A");
    // Still the one overlay from the third spin. A second conversion would raise the count.
    EXPECT_EQ(module->wildOverlayCount, 1);
    EXPECT_FALSE(module->wildExpands[1][1]->isActive());

    run(module->executeOnPreSpin());
    land("[]");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
}

// The server sends one entry however many triggers the reel shows, so the module has to count the
// symbols in view. Two at a time against three markers also makes the second spin overshoot.
TEST_F(CellWildModulesTest, TriggersThatLandTogetherOnAReelLightItsNextMarkersAndStopQuietlyAtTheLast)
{
    // Reel 1 shows two triggers at stop 0, as the server reports them: one entry for the reel.
    const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
    // The first and last symbols of the middle strip are both M1. They become neighbours where the
    // strip wraps round, so the window at stop 0 holds both.
    buildPlainMachine({plain, addStrip({"M1", "F5", "F6", "M2", "M2", "F5", "F6", "M1"}), plain});
    loadMarkerSounds({{"trigger_symbol_effect", "marker_lit"}, {"trigger_symbol_effect_final", "marker_final"}});
    const auto module = addVerticalWilds("M1", 3);
    const List<Ref<SceneObject>> markers = module->reelTriggerEndPositions[1];
    module->executeOnSlotGameStartedNoCoroutine(nullptr);

    // The count runs 0 + 2 = 2, then 2 + 2 held at 3, then stays at 3. Only the spin that reaches
    // the last marker plays the final sound.
    const struct {
        List<bool> lit;
        int count;
        bool isFinal;
    } spins[] = {{{true, true, false}, 2, false}, {{true, true, true}, 3, true}, {{true, true, true}, 3, false}};
    for (const auto& expected : spins) {
        run(module->executeOnPreSpin());
        Sounds::instance().clearPlayed();
        land(R"([{"type": "progressive_vertical_wilds", "to_symbol": "WD",
            "triggers_found": [{"reel": 1, "symbol": "M1"}]}])");
        // Checks the premise before the module acts: two M1 in view against a single server entry.
        // With one in view the expected counts would not hold.
        ASSERT_EQ(std::ranges::count(shown(1), std::string("M1")), 2);
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        run(module->executeOnReelsStoppedCallback());
        frames(2);
        EXPECT_EQ(lit(markers), expected.lit) << "spin with count " << expected.count;
        EXPECT_EQ(module->reelTriggerCount[1], expected.count) << "no further than the last marker";
        EXPECT_EQ(timesPlayed("marker_final") > 0, expected.isFinal);
    }
}

// Two cells compete for one rocket. The cell that gets none must neither wait for it nor be lost:
// it appears without a flight and still changes at the stop.
TEST_F(CellWildModulesTest, ACellThatFindsEveryRocketInFlightIsShownWithoutOne)
{
    buildReels(3);
    const Ref<SceneObject> shroud = SceneObject::create("Shroud", game->transform());
    const auto module = addModule<bev03ReplacementCellWildModule>([&](auto& fizz) {
        fizz.rocketTemplate = SceneObject::create("Rocket", game->transform());
        fizz.shroudTemplate = shroud;
        fizz.maxRockets = 1;
        fizz.delayBeforeRocketTween = 0.1f;
        fizz.rocketTweenTime = 0.2f;
    });
    // The test never hides the shroud, so the module has put its template away by itself.
    EXPECT_FALSE(shroud->isActive());
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[1, 1], [3, 2]], "replace_symbols": ["WD", "W2"]}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    // Started rather than run to its end, because the shroud and the rocket count can be seen only
    // while the presentation is under way.
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executePreReelsStopSpinning());
    frames(2);
    EXPECT_TRUE(shroud->isActive());
    EXPECT_EQ(module->activeRockets, 1);
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_FALSE(shroud->isActive());
    // The count has to come back to 0; a rocket still counted would take the only place from later
    // cells.
    EXPECT_EQ(module->activeRockets, 0);
    // Both cells are listed, the one without a rocket included, so the stop hook below changes
    // both.
    EXPECT_EQ(module->replacements.count(), 2);
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0), "WD");
    EXPECT_EQ(cell(2, 1), "W2");
}

} // namespace
} // namespace casino
