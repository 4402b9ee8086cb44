/*
 * Drives the multi-game modules hook by hook, in the order in which a spin would call them, and
 * measures both their results and the time they take. A mutation is landed first, then the
 * pre-stop hook counts its work, single reel stops collect targets or start effects, and the
 * reels-stopped hook turns the symbols. Between the last two steps a symbol's debugName already
 * tells the coming symbol while its name still tells the landed one, and many checks rest on that
 * difference. One plain game plays the part of several, with layers and reel IDs set by hand where
 * a module tells games apart. The second fixture does the same for big symbols that pop up with an
 * overlay.
 */
#include "games/dodura01/Dodura01BigStickySymbols.h"
#include "games/dodura01/Dodura01WildMirrorTransferModule.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/multigame/MultiGameBonusHitsIncrementorModule.h"
#include "slots/modules/multigame/MultiGameReelStopDelayModule.h"
#include "slots/modules/multigame/MultiGameReelTimingModule.h"
#include "slots/modules/multigame/MultiGameScatterTurnMinorsWildModule.h"
#include "slots/modules/multigame/MultiGameWildMirrorTransferModule.h"
#include "slots/modules/multigame/MultiGameWildStackTransferModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolName.h"

namespace casino {
namespace {

// Replaces the drawn transfer by a record of its arguments that ends at once. What time the source
// reel's stop still takes is then the module's own pause between transfers.
class MirrorProbe : public MultiGameWildMirrorTransferModule {
public:
    using MultiGameWildMirrorTransferModule::numberOfTransfers;
    using MultiGameWildMirrorTransferModule::symbolsToMutate;
    using MultiGameWildMirrorTransferModule::TIME_BETWEEN_WD_TRANSFERS;

    Routine doWildsTransfer(Shared<SlotSymbol> fromSymbol, Shared<SlotSymbol> toSymbol, Vec3 targetPosition) override
    {
        started.push_back({fromSymbol, toSymbol});
        co_return;
    }

    // Source and target of each transfer, in the order in which the module started them.
    List<std::pair<Shared<SlotSymbol>, Shared<SlotSymbol>>> started;
};

// Unlike MirrorProbe this one leaves the transfer as it is, and opens its lengths and objects so
// that tests can shorten the first and watch the second.
class DoduraProbe : public Dodura01WildMirrorTransferModule {
public:
    using Dodura01WildMirrorTransferModule::activeOverlays;
    using Dodura01WildMirrorTransferModule::hasBonus;
    using Dodura01WildMirrorTransferModule::mutatingWDObject;
    using Dodura01WildMirrorTransferModule::MUTATION_ANIM_LENGTH;
    using Dodura01WildMirrorTransferModule::numberOfTransfers;
    using Dodura01WildMirrorTransferModule::SPARKLE_EXPLOSION_LENGTH;
    using Dodura01WildMirrorTransferModule::SPARKLE_TRAIL_WAIT;
    using Dodura01WildMirrorTransferModule::sparkleExplosionObject;
    using Dodura01WildMirrorTransferModule::sparkleTrailObject;
    using Dodura01WildMirrorTransferModule::symbolsToMutate;
    using Dodura01WildMirrorTransferModule::wdOverlayObjects;
};

class StackProbe : public MultiGameWildStackTransferModule {
public:
    using MultiGameWildStackTransferModule::numWildStacksMoving;
    using MultiGameWildStackTransferModule::WILD_STACK_EFFECT_TRAVEL_TIME;
    using MultiGameWildStackTransferModule::wildStackEffects;
    using MultiGameWildStackTransferModule::wildStackEffectTemplate;
};

class SweepProbe : public MultiGameScatterTurnMinorsWildModule {
public:
    using MultiGameScatterTurnMinorsWildModule::isStaggeringWildTransformAnims;
    using MultiGameScatterTurnMinorsWildModule::SC_OUTCOME_ANIM_LENGTH;
    using MultiGameScatterTurnMinorsWildModule::WILD_CHANGE_ANIM_LENGTH;
    using MultiGameScatterTurnMinorsWildModule::WILD_STAGGER_TIME;
};

class TimingProbe : public MultiGameReelTimingModule {
public:
    using MultiGameReelTimingModule::INITIAL_REEL_DELAY;
};

/// The folds are tried on one plain game whose reels stand for the games' reels: the rules do not change with the
/// game, which the machine walk plays across two.
class MultiGameModulesTest : public MutationModuleTest {
public:
    /// From the bottom, as the server counts rows.
    Shared<SlotSymbol> cell(int reel, int row)
    {
        // visibleSymbols runs from the top, so row 0 is the last entry: with three rows, row 2 is
        // entry 0.
        const auto shown = game->engine->getReelArray()[reel]->visibleSymbols;
        return shown[shown.count() - 1 - row];
    }
    // Takes the position in the engine's array, from zero, which is not the reel's reelID.
    Shared<SlotReel> reel(int index) { return game->engine->getReelArray()[index]; }

    /// Folds of game 0 onto itself, each as its source reel, target reel and row.
    void landFolds(const List<std::array<int, 3>>& folds, const char* extra = "")
    {
        // Positions are written as reel and row, and source and target share the row. `extra` is
        // pasted in after the mutation, so it must begin with a comma. Doubled braces are literal
        // ones in the format text.
        std::string list;
        for (const auto& [from, to, row] : folds) {
            list += formatText(R"({0}{{"from_layer": 0, "to_layer": 0, "from_position": [{1}, {3}],
                "to_position": [{2}, {3}]}})",
                list.empty() ? "" : ", ", from, to, row);
        }
        land(formatText(R"([{{"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": [{0}]}}{1}])", list, extra));
    }

    Ref<DoduraProbe> addDodura()
    {
        // The objects start inactive, so an active one shows that the module has put it to use.
        // They are picked from `templates` by position, counted from the front, so this may be
        // called only once in a test.
        return addModule<DoduraProbe>([&](DoduraProbe& module) {
            for (const char* name : {"Trail", "Burst", "Forming", "Overlay A", "Overlay B"}) {
                const Ref<SceneObject> made = SceneObject::create(name, game->transform());
                made->setActive(false);
                templates.push_back(made);
            }
            module.sparkleTrailObject = templates[0];
            module.sparkleExplosionObject = templates[1];
            module.mutatingWDObject = templates[2];
            module.wdOverlayObjects = {templates[3], templates[4]};
            module.SPARKLE_TRAIL_WAIT = 0.5f;
            module.SPARKLE_EXPLOSION_LENGTH = 0.25f;
            module.MUTATION_ANIM_LENGTH = 0.4f;
        });
    }

    /// One fold from reel 0 to reel 2, row 1, started: the target's reel stops first.
    Ref<DoduraProbe> foldFromReel0ToReel2()
    {
        // The order matters: the pre-stop hook counts the fold, the stop of reel 2 collects the
        // target cell, and the stop of reel 0 starts the flight. On return the transfer is still
        // under way.
        const auto module = addDodura();
        landFolds({{0, 2, 1}});
        run(module->executePreReelsStopSpinning());
        run(module->executeOnSpecificReelStop(reel(2)));
        run(module->executeOnSpecificReelStop(reel(0)));
        return module;
    }

    /// Seconds that a routine takes, run to its end.
    double timeOf(Routine routine)
    {
        // Reads the test's clock rather than real time, so the result depends on the waits in the
        // routine and not on the machine's speed.
        const double start = clock.elapsedSeconds();
        run(std::move(routine));
        return clock.elapsedSeconds() - start;
    }

    List<Ref<SceneObject>> templates;
};

TEST_F(MultiGameModulesTest, AFoldStartsAtItsSourceReelCollectsAtItsTargetAndTurnsWildWhenTheReelsHaveStopped)
{
    // Reel 0 shows nothing but wilds.
    const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
    // The other strips hold no WD, so a wild found on reels 1 to 4 was made by the module.
    buildPlainMachine({addStrip({"WD", "WD", "WD", "WD"}), plain, plain, plain, plain});
    const auto module = addModule<MirrorProbe>([](auto& mirror) { mirror.TIME_BETWEEN_WD_TRANSFERS = 0.3f; });
    // Two folds from reel 1, one from reel 2 onto a cell that the stops already show as a wild.
    landFolds({{1, 3, 0}, {1, 4, 2}, {2, 0, 1}});
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    // The fold onto the landed wild is counted too, as nothing is known about its cell before the
    // reels stop.
    EXPECT_EQ(module->numberOfTransfers, 3);

    // The target's reel may stop first: it is collected then, and turns only when all have stopped.
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reel(3)));
    run(module->executeOnSpecificReelStop(reel(3)));
    EXPECT_EQ(module->symbolsToMutate, (List<Shared<SlotSymbol>>{cell(3, 0)}));
    EXPECT_TRUE(module->started.empty());

    // Reel 1 is the source of two folds, each followed by a 0.3 s pause.
    EXPECT_NEAR(timeOf(module->executeOnSpecificReelStop(reel(1))), 0.6, 0.02) << "one pause after each transfer";
    ASSERT_EQ(module->started.count(), 2);
    EXPECT_EQ(module->started[0].first, cell(1, 0));
    EXPECT_EQ(module->started[0].second, cell(3, 0));
    EXPECT_EQ(module->started[1].second, cell(4, 2));
    EXPECT_EQ(cell(3, 0)->debugName, "WD") << "marked at once for the engine's check";

    // A fold onto a landed wild draws nothing and waits for nothing.
    EXPECT_NEAR(timeOf(module->executeOnSpecificReelStop(reel(2))), 0, 0.02);
    EXPECT_EQ(module->started.count(), 2);
    EXPECT_EQ(module->numberOfTransfers, 2);
    // Reels 4 and 0 carry the remaining two targets, which are collected at these stops.
    run(module->executeOnSpecificReelStop(reel(4)));
    run(module->executeOnSpecificReelStop(reel(0)));
    EXPECT_NE(cell(3, 0)->name, "WD") << "not before the reels have all stopped";

    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(3, 0)->name, "WD");
    EXPECT_EQ(cell(4, 2)->name, "WD");
    EXPECT_EQ(cell(0, 1)->name, "WD");
    EXPECT_TRUE(module->symbolsToMutate.empty());
    EXPECT_NE(cell(3, 1)->name, "WD") << "only the folds' cells";
}

// An empty list, a fold mutation without folds and a mutation of another type must each leave all
// three hooks asleep.
TEST_F(MultiGameModulesTest, OnlyAFoldMutationWithFoldsWakesTheModule)
{
    buildReels(3);
    const auto module = addModule<MirrorProbe>([](auto&) {});
    for (const char* mutations : {R"([])", R"([{"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": []}])",
             R"([{"type": "replacement_cell_wild", "cell_positions": [[1, 1]], "replace_symbol": "WD"}])"}) {
        land(mutations);
        EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning()) << mutations;
        EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reel(0))) << mutations;
        EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback()) << mutations;
    }
    // Found behind a mutation of another kind, and counted afresh on every spin.
    landFolds({{0, 2, 1}}, R"(, {"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": [
        {"from_layer": 0, "to_layer": 0, "from_position": [0, 0], "to_position": [1, 0]},
        {"from_layer": 0, "to_layer": 0, "from_position": [0, 2], "to_position": [1, 2]}]})");
    // A leftover count of 5 must be overwritten, not added to. The result is 1, so the two folds
    // of the second fold mutation are not counted either.
    module->numberOfTransfers = 5;
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->numberOfTransfers, 1) << "the first mutation's folds";
}

TEST_F(MultiGameModulesTest, TheDoduraTransferHoldsTheStopUntilItHasLandedAndThenPoolsItsObjects)
{
    buildReels(3);
    const auto module = foldFromReel0ToReel2();
    // Waits until the overlay is up before timing, so the measured time starts with the trail.
    ASSERT_TRUE(runUntil([&] { return module->activeOverlays.count() == 1; }));
    // Trail 0.5 s, burst 0.25 s, then the wait for the wild to form.
    EXPECT_NEAR(timeOf(module->executeOnReelsStoppedCallback()), 0.75 + 0.4, 0.05);
    EXPECT_EQ(cell(2, 1)->name, "WD");
    EXPECT_EQ(module->numberOfTransfers, 0);
    EXPECT_TRUE(module->activeOverlays.empty());
    // Objects that have done their work are switched off again, the templates among them.
    for (const Ref<SceneObject>& made : templates)
        EXPECT_FALSE(made->isActive()) << made->name();
}

TEST_F(MultiGameModulesTest, OnABonusSpinTheDoduraTargetsTurnBeforeTheBonusAndNothingCarriesOver)
{
    buildReels(3);
    const auto module = foldFromReel0ToReel2();
    // Only the trail's 0.5 s and the burst's 0.25 s are waited for; the 0.4 s of forming is left
    // out so that the bonus can start.
    EXPECT_NEAR(timeOf(module->executeOnPreBonusGameCreated()), 0.75, 0.05) << "no wait for the wild to form";
    EXPECT_EQ(cell(2, 1)->name, "WD");
    EXPECT_TRUE(module->hasBonus);
    // The pre-bonus hook has already turned the targets, so this one has nothing left to wait for.
    EXPECT_NEAR(timeOf(module->executeOnReelsStoppedCallback()), 0, 0.02);
    run(module->executeOnBonusGameEnded());
    EXPECT_FALSE(module->hasBonus);

    // A bonus that runs no pre-bonus hook: the reels-stopped routine turns the targets and lets them go.
    landFolds({{1, 0, 0}});
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"outcomes": []})"));
    // Marks the spin as one with a bonus, though the pre-bonus hook is not run this time.
    game->outcome->isScatter = true;
    run(module->executePreReelsStopSpinning());
    // Reel 0 is now the target and reel 1 the source, so the target is again collected before the
    // transfer starts.
    run(module->executeOnSpecificReelStop(reel(0)));
    run(module->executeOnSpecificReelStop(reel(1)));
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0)->name, "WD");
    EXPECT_TRUE(module->symbolsToMutate.empty());
}

// The count stays at 1 for good, as no source stop ever starts the transfer. A wait for it to
// reach zero would hang the spin, so the hooks must end anyway: after the 0.4 s of forming here,
// and almost at once before a bonus.
TEST_F(MultiGameModulesTest, AFoldWhoseSourceReelNeverStopsHoldsNothing)
{
    buildReels(3);
    const auto module = addDodura();
    // The source lies in a game that the machine lacks, so its reel never stops.
    land(R"([{"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": [
        {"from_layer": 4, "to_layer": 0, "from_position": [0, 1], "to_position": [2, 1]}]}])");
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->numberOfTransfers, 1);
    run(module->executeOnSpecificReelStop(reel(2)));
    EXPECT_NEAR(timeOf(module->executeOnReelsStoppedCallback()), 0.4, 0.05);
    EXPECT_EQ(cell(2, 1)->name, "WD");
    EXPECT_LT(timeOf(module->executeOnPreBonusGameCreated()), 0.1) << "a few frames";
}

TEST_F(MultiGameModulesTest, AWildStackFliesToEachTargetGameAndTurnsItsWholeReelWild)
{
    buildReels(5);
    game->gameScaler = SceneObject::create("Scaler", game->transform());
    const Ref<SceneObject> effect = SceneObject::create("Stack", game->transform());
    effect->setActive(false);
    const auto module = addModule<StackProbe>([&](StackProbe& stack) { stack.wildStackEffectTemplate = effect; });
    // One plain game stands for four: the source is reel 1 of game 0, the targets reel 1 of games 1 to 3.
    land(R"([{"type": "multi_reel_expanding_wild_transfer",
        "sparkle_trails": [{"reel": 1, "from_game": 0, "to_games": [1, 2, 3]}]}])");

    List<float> delays;
    for (int index = 0; index < 5; ++index)
        delays.push_back(module->getDelaySpecificReelStop(reel(index)));
    // Reel 2 is held for 0.6 s, which gives the stacks sent from reel 1 time to travel before the
    // next reel lands.
    EXPECT_EQ(delays, (List<float>{0, 0, 0.6f, 0, 0})) << "only the reel after the source";
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reel(0)));
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reel(1)));

    run(module->executeOnSpecificReelStop(reel(1)));
    ASSERT_EQ(module->wildStackEffects.count(), 3);
    List<float> depths;
    for (const Ref<SceneObject>& sent : module->wildStackEffects)
        depths.push_back(sent->transform()->localPosition().z);
    // Each further effect is placed 2 lower in z than the one before, so that the three do not lie
    // at the same depth.
    EXPECT_EQ(depths, (List<float>{0, -2, -4}));
    EXPECT_EQ(module->numWildStacksMoving, 3);
    // The marks are set at the stop, but the names change only in the reels-stopped hook.
    for (const auto& symbol : game->engine->getReelArray()[1]->visibleSymbols)
        EXPECT_EQ(symbol->debugName, "WD");
    EXPECT_NE(cell(1, 0)->name, "WD") << "not before the reels have stopped";

    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    // The time runs from the launch at the stop of reel 1, as no other reel is stopped in between.
    EXPECT_NEAR(timeOf(module->executeOnReelsStoppedCallback()), 0.6, 0.06) << "until the effects have arrived";
    EXPECT_EQ(module->numWildStacksMoving, 0);
    // The whole reel turns, not single cells, while its neighbour stays as it landed.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cell(1, row)->name, "WD") << row;
    EXPECT_NE(cell(2, 0)->name, "WD");

    // Without a source, or with none at all, the module sleeps.
    for (const char* mutations :
        {R"([])", R"([{"type": "multi_reel_expanding_wild_transfer", "sparkle_trails": []}])"}) {
        land(mutations);
        EXPECT_EQ(module->getDelaySpecificReelStop(reel(2)), 0) << mutations;
        EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reel(1))) << mutations;
        EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback()) << mutations;
    }
}

// Reel 1 sets the hits to 1, reel 3 to 2, and reels 4 and 5 to 3. From three on the reel no longer
// matters and each hit adds one, so reel 2 after reel 5 gives 4. Below three a hit may also lower
// the number, as reel 1 after reel 3 does.
TEST_F(MultiGameModulesTest, BonusHitsAreSetFromTheReelAndCountOnFromThreeThroughTheSpin)
{
    buildReels(3);
    const auto module = addModule<MultiGameBonusHitsIncrementorModule>([](auto&) {});
    struct Case {
        List<int> reels;
        List<int> hits;
    };
    // Each case is one spin; a reel number counts within its game, so reel 2 may be game 1's.
    for (const Case& each : {Case{{1, 3, 5}, {1, 2, 3}}, Case{{5, 2}, {3, 4}}, Case{{4}, {3}}, Case{{3, 1}, {2, 1}}}) {
        ASSERT_TRUE(module->needsToExecuteOnPreSpinNoCoroutine());
        // Starts the count afresh; without it the third case would go on from the 4 of the second
        // instead of giving 3.
        module->executeOnPreSpinNoCoroutine();
        List<int> hits;
        for (const int reelID : each.reels) {
            ASSERT_TRUE(module->needsToExecuteOnBonusHitsIncrement());
            module->executeOnBonusHitsIncrement(reelID);
            hits.push_back(game->engine->bonusHits);
        }
        EXPECT_EQ(hits, each.hits);
    }
}

TEST_F(MultiGameModulesTest, TheFirstReelOfEachFurtherGameWaitsLongerOrExactlyItsOwnTime)
{
    buildReels(4);
    // Reels 3 and 4 stand for the first two reels of game 1.
    reel(2)->layer = reel(3)->layer = 1;
    // Reel IDs count from 1 within each game. ID 1 together with a layer above 0 is what marks the
    // first reel of a further game.
    reel(2)->reelID = 1;
    reel(3)->reelID = 2;
    // The two modules answer the same question differently: the first gives an extra delay of 0.5
    // s, the second says that its own 1.25 s takes the place of the usual one.
    const auto delay = addModule<MultiGameReelStopDelayModule>([](auto&) {});
    const auto timing = addModule<TimingProbe>([](TimingProbe& probe) { probe.INITIAL_REEL_DELAY = 1.25f; });
    List<float> delays;
    List<bool> replaced;
    for (int index = 0; index < 4; ++index) {
        delays.push_back(delay->getDelaySpecificReelStop(reel(index)));
        replaced.push_back(timing->shouldReplaceDelaySpecificReelStop(reel(index)));
    }
    EXPECT_EQ(delays, (List<float>{0, 0, 0.5f, 0})) << "reel 1 of game 0 is not held back";
    EXPECT_EQ(replaced, (List<bool>{false, false, true, false}));
    EXPECT_EQ(timing->getReplaceDelaySpecificReelStop(reel(2)), 1.25f);
}

TEST_F(MultiGameModulesTest, ScattersTurnTheListedMinorsWildAfterASweepThatPausesAfterEachOfThemColumnByColumn)
{
    // Three reels that each show F5 in one cell and the scatter in another.
    const auto scatter = makeShared<SymbolInfo>(*game->symbolTemplates[0]);
    // The scatter is a renamed copy of an existing look, added before the reels that have to show
    // it are built.
    scatter->name = "SC";
    game->symbolTemplates.push_back(scatter);
    const std::string strip = addStrip({"M1", "SC", "F5", "M2", "SC", "F5"});
    buildPlainMachine({strip, strip, strip});
    // The probe is given no template for the change effect, so this error is expected. The symbols
    // must still turn and the waits must still be kept.
    expectError("wildChangeAnimTemplate was null, no effects will display!");
    const auto module = addModule<SweepProbe>([](SweepProbe& sweep) {
        sweep.SC_OUTCOME_ANIM_LENGTH = 1;
        sweep.WILD_CHANGE_ANIM_LENGTH = 0.5f;
        sweep.WILD_STAGGER_TIME = 0.2f;
    });
    // Gives the game an outcome with these reevaluations, or with none at all for null, and lands
    // the reels on the same stops each time, so every case starts with unturned minors.
    const auto stopWith = [&](const char* reevaluations) {
        game->outcome = makeShared<SlotOutcome>(JSON::parse(
            reevaluations ? std::string(R"({"reevaluations": )") + reevaluations + "}" : std::string("{}")));
        spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    };
    struct Case {
        bool staggers;
        double seconds;
    };
    // Every reel is a column of its own, so the pause follows each of the three minors.
    for (const Case& c : List<Case>{{false, 1.5}, {true, 2.1}}) {
        stopWith(R"([{"replace_scatter_symbols": {"normal_symbols": {"F5": "WD"}}}])");
        module->isStaggeringWildTransformAnims = c.staggers;
        ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reel(0)));
        for (int index = 0; index < 3; ++index)
            run(module->executeOnSpecificReelStop(reel(index)));
        List<Shared<SlotSymbol>> minors;
        for (int index = 0; index < 3; ++index) {
            // The minors are found by the server's name, which still says F5 after the stop
            // although debugName already says WD. They are kept here because that name may no
            // longer find them once they have turned.
            for (const auto& symbol : reel(index)->visibleSymbols) {
                if (symbol->serverName() == "F5") {
                    EXPECT_EQ(symbol->debugName, "WD");
                    minors.push_back(symbol);
                }
            }
        }
        ASSERT_EQ(minors.count(), 3);
        EXPECT_NEAR(timeOf(module->executeOnReelsStoppedCallback()), c.seconds, 0.1) << c.staggers;
        for (const auto& symbol : minors)
            EXPECT_TRUE(symbol->isWildShowing());
    }

    // The first reevaluation decides, and an outcome without any is logged at each asking.
    stopWith(R"([{}, {"replace_scatter_symbols": {"normal_symbols": {"F5": "WD"}}}])");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    expectError("Reevaluations did not come down correctly in the outcome");
    stopWith(nullptr);
    // The two questions below each log the announced error, and a module without reevaluations
    // answers no to both.
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reel(0)));
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
}

/// Big symbols pop up on one plain game whose reels stand for both games': the layer picks the overlays and sounds.
class BigSymbolsTest : public MultiGameModulesTest {
public:
    void SetUp() override
    {
        // The base fixture comes first, because the lines below need its game.
        MultiGameModulesTest::SetUp();
        // A name holds the height with a row letter, then the width with a column letter:
        // "M1-3A-2A" is the top left cell of an M1 three high and two wide.
        addSymbolTemplates({"M1-3A-2A", "M2-2A-2A", "M1_Flattened-3A-2A"});
        buildReels(4);
        // The module hangs its big symbols on the game's reel roots, so the engine's roots are
        // also listed there.
        for (int reel = 0; reel < 4; ++reel)
            game->reelRoots.push_back(game->engine->getReelRootsAt(reel));
        module = addModule<Dodura01BigStickySymbols>([&](Dodura01BigStickySymbols& big) {
            // The side follows the game and the size follows the symbol: in these tests a symbol
            // three high uses the 2x3 overlay and one two high the 2x7. Lengths and offsets differ
            // between the two, so a mix-up shows in the checks.
            big.leftOverlay2x3 = overlay("Left 2x3");
            big.leftOverlay2x7 = overlay("Left 2x7");
            big.rightOverlay2x3 = overlay("Right 2x3");
            big.rightOverlay2x7 = overlay("Right 2x7");
            big.OVERLAY_LENGTH_2X3 = 0.9f;
            big.OVERLAY_LENGTH_2X7 = 0.6f;
            big.SHOW_BIG_SYMBOL_DELAY = 0.3f;
            big.yOffset2x3 = -1;
            big.yOffset2x7 = 0.25f;
        });
    }

    Ref<Animator> overlay(const char* name)
    {
        const Ref<SceneObject> made = SceneObject::create(name, game->transform());
        // An x and z other than zero let a test see that the module moves the overlay in y alone.
        made->transform()->setLocalPosition({7, 0, 3});
        made->setActive(false);
        return made->addComponent<Animator>();
    }

    /// A fold mutation carrying these big symbols, and no folds.
    void landBigSymbols(const std::string& symbols)
    {
        land(R"([{"type": "multi_reel_paper_fold_wild_transfer", "paperfolds": [], "pop_in_place_symbols": [)" + symbols
            + "]}]");
    }

    Ref<Dodura01BigStickySymbols> module;
};

// Folds alone belong to the transfer module; this one wakes only for pop_in_place_symbols, and not
// for a mutation of another type.
TEST_F(BigSymbolsTest, AFoldMutationWithoutBigSymbolsLeavesTheModuleAsleep)
{
    landFolds({{0, 2, 1}});
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning());
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    land(R"([{"type": "replacement_cell_wild", "cell_positions": [[1, 1]], "replace_symbol": "WD"}])");
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning());
}

TEST_F(BigSymbolsTest, TwoBigSymbolsFlashOneAfterTheOtherEachWithTheOverlayOfItsHeightAndGame)
{
    const float row = game->getSymbolVerticalSpacingAt(0, 0);
    // Both symbols reach up to row 2: 0 + 3 - 1 for the first and 1 + 2 - 1 for the second. Both
    // therefore stand at twice the row spacing, and their overlays differ only by the offsets of
    // -1 and 0.25.
    landBigSymbols(R"({"matrix_id": 0, "symbol": "M1", "position": [0, 0], "size": 3},
        {"matrix_id": 1, "symbol": "M2", "position": [1, 1], "size": 2})");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    const double start = clock.elapsedSeconds();
    // Started without waiting for its end, so that the overlays can be checked while they play.
    const Shared<RuxoCoroutine> running = game->StartCoroutine(module->executePreReelsStopSpinning());
    frames(2);
    // The three-high symbol in game 0: the left 2x3 overlay, moved to its top row plus its offset.
    EXPECT_TRUE(module->leftOverlay2x3->sceneObject()->isActive());
    EXPECT_FALSE(module->rightOverlay2x7->sceneObject()->isActive());
    const Vec3 left = module->leftOverlay2x3->transform()->localPosition();
    EXPECT_FLOAT_EQ(left.x, 7);
    EXPECT_NEAR(left.y, 2 * row - 1, 1e-4);
    EXPECT_FLOAT_EQ(left.z, 3);
    EXPECT_TRUE(module->revealedLargeSymbols.empty()) << "the big symbol waits for the delay";

    ASSERT_TRUE(runUntil([&] { return module->revealedLargeSymbols.count() == 1; }));
    EXPECT_NEAR(clock.elapsedSeconds() - start, 0.3, 0.03);
    const Ref<SymbolAnimator> first = module->revealedLargeSymbols[0];
    EXPECT_EQ(first->info->name, "M1-3A-2A");
    EXPECT_EQ(first->sceneObject()->layer(), 25);
    // The copy hangs on the root of the area's left reel and is raised to its top row, without the
    // overlay's offset.
    EXPECT_EQ(first->transform()->parent(), game->getReelSceneObject(0, 0, 0)->transform());
    EXPECT_NEAR(first->transform()->localPosition().y, 2 * row, 1e-4);

    // The second overlay starts only when the first has ended.
    ASSERT_TRUE(runUntil([&] { return module->rightOverlay2x7->sceneObject()->isActive(); }));
    // The big symbol appears 0.3 s into the overlay's 0.9 s, and that delay lies within the length
    // instead of being added to it.
    EXPECT_NEAR(clock.elapsedSeconds() - start, 0.9, 0.03);
    EXPECT_FALSE(module->leftOverlay2x3->sceneObject()->isActive());
    EXPECT_NEAR(module->rightOverlay2x7->transform()->localPosition().y, 2 * row + 0.25f, 1e-4);
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    // The two lengths simply add up: 0.9 + 0.6 = 1.5 s.
    EXPECT_NEAR(clock.elapsedSeconds() - start, 1.5, 0.03);
    EXPECT_FALSE(module->rightOverlay2x7->sceneObject()->isActive());
    ASSERT_EQ(module->revealedLargeSymbols.count(), 2);
    EXPECT_EQ(module->revealedLargeSymbols[1]->info->name, "M2-2A-2A");
    EXPECT_EQ(module->revealedLargeSymbols[1]->transform()->parent(), game->getReelSceneObject(1, 1, 1)->transform());
}

TEST_F(BigSymbolsTest, WhenTheReelsStopTheTopCellOfEachAreaBecomesTheBigSymbolAndTheShownCopiesGoBack)
{
    // The M1 covers reels 0 and 1 over all three rows. The M2 covers reels 2 and 3 from row 1 up,
    // which leaves row 0 below it free.
    landBigSymbols(R"({"matrix_id": 0, "symbol": "M1", "position": [0, 0], "size": 3},
        {"matrix_id": 0, "symbol": "M2", "position": [2, 1], "size": 2})");
    run(module->executePreReelsStopSpinning());
    // A copy of the list, because the module empties its own when the reels stop and the check
    // below still needs the symbols.
    const List<Ref<SymbolAnimator>> shown = module->revealedLargeSymbols;
    ASSERT_EQ(shown.count(), 2);
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const double start = clock.elapsedSeconds();
    run(module->executeOnReelsStoppedCallback());
    EXPECT_LT(clock.elapsedSeconds() - start, 0.05) << "ends without waiting";
    // Only the top left cell of each area is told to change; the rest of the area is filled from
    // it.
    EXPECT_EQ(cell(0, 2)->debugName, "M1-3A-2A");
    EXPECT_EQ(cell(2, 2)->debugName, "M2-2A-2A");
    EXPECT_TRUE(module->revealedLargeSymbols.empty());
    for (const Ref<SymbolAnimator>& copy : shown)
        EXPECT_FALSE(copy->sceneObject()->isActive()) << "back in the pool";
    // The big symbol fills its area on the reels.
    ASSERT_TRUE(runUntil([&] { return cell(0, 2)->name == "M1-3A-2A"; }));
    // The letters give the place in the area: C is the third row from the top and B the second
    // column, so this is the bottom right cell of the M1.
    EXPECT_EQ(cell(1, 0)->name, "M1-3C-2B");
    EXPECT_EQ(cell(3, 1)->name, "M2-2B-2B");
    EXPECT_EQ(SymbolName(cell(2, 0)->name).width, 1) << "below the area";
}

TEST_F(BigSymbolsTest, InAGameOfFlattenedSymbolsThePostfixGoesOnTheBaseName)
{
    // The postfix goes between the base name and the size, not at the end. The name it makes must
    // exist as a template, which SetUp() has added.
    module->FLATTENED_SYMBOL_POSTFIX = "_Flattened";
    landBigSymbols(R"({"matrix_id": 0, "symbol": "M1", "position": [1, 0], "size": 3})");
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(module->revealedLargeSymbols[0]->info->name, "M1-3A-2A") << "the copy shown is the plain one";
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(1, 2)->debugName, "M1_Flattened-3A-2A");
}

TEST_F(BigSymbolsTest, ADelayAsLongAsTheOverlayHidesItRightAfterTheBigSymbolShows)
{
    // The delay of 1.2 s outlasts the overlay's 0.9 s. The whole then takes 1.2 s, the longer of
    // the two and not their sum, and the overlay stays up until the big symbol is there.
    module->SHOW_BIG_SYMBOL_DELAY = 1.2f;
    landBigSymbols(R"({"matrix_id": 1, "symbol": "M1", "position": [0, 0], "size": 3})");
    const double start = clock.elapsedSeconds();
    const Shared<RuxoCoroutine> running = game->StartCoroutine(module->executePreReelsStopSpinning());
    frames(2);
    EXPECT_TRUE(module->rightOverlay2x3->sceneObject()->isActive());
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    EXPECT_NEAR(clock.elapsedSeconds() - start, 1.2, 0.05);
    EXPECT_EQ(module->revealedLargeSymbols.count(), 1);
    EXPECT_FALSE(module->rightOverlay2x3->sceneObject()->isActive());
}

TEST_F(BigSymbolsTest, EachGameHasItsOwnPopSound)
{
    // The sound depends on the game alone: both right-hand symbols, one three high and one two
    // high, play the same one.
    loadMarkerSounds({{Dodura01BigStickySymbols::LEFT_OVERLAY_SOUND_KEY, "pop_left"},
        {Dodura01BigStickySymbols::RIGHT_OVERLAY_SOUND_KEY, "pop_right"}});
    landBigSymbols(R"({"matrix_id": 0, "symbol": "M1", "position": [0, 0], "size": 3},
        {"matrix_id": 1, "symbol": "M1", "position": [1, 0], "size": 3},
        {"matrix_id": 1, "symbol": "M2", "position": [0, 1], "size": 2})");
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(timesPlayed("pop_left"), 1);
    EXPECT_EQ(timesPlayed("pop_right"), 2);
}

} // namespace
} // namespace casino
