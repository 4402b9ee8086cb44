/*
 * Spins each kind of engine to known stops and compares the symbols on the reels with the strips.
 * The random tests build strips, draw stops, let spinRoughlyTo play the spin with uneven timing,
 * and then expect the window that the strip alone predicts. The scripted tests use equal strips of
 * six symbols, so that their windows, stop times and bonus counts can be worked out by hand.
 * Flags, stop order and modules are set up before the spin that depends on them, and stopCount,
 * raised by the engine's callback, tells when a spin has ended.
 */
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "slots/engine/MultiSlotEngine.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/TumbleSlotEngine.h"
#include "slots/engine/layers/MultiSlotLayer.h"
#include "slots/engine/layers/SlidingLayer.h"
#include "slots/engine/reels/TumbleReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using Names = ReelEngineTest::Names;

// The order matters, since the scripted tests read their windows off it: stop 2 shows M1, M2, F5
// and stop 5 shows F6, WD, BN.
const Names SIX_SYMBOLS{"M1", "M2", "F5", "F6", "WD", "BN"};

class SlotEngineTest : public ReelEngineTest {
public:
    /// Some are shorter than a reel's list of symbols, and some must not be spliced.
    Names randomStrips(int count, bool withTallSymbols)
    {
        Names keys;
        while (keys.count() < count) {
            Names symbols;
            // The upper bound is exclusive, so a strip gets 2 to 24 draws. A tall draw adds its
            // three parts together and in order, so a strip can hold more symbols than draws.
            for (int left = Random::range(2, 25); left > 0; --left) {
                if (withTallSymbols && Random::range(0, 6) == 0)
                    symbols.append({"M1-3A", "M1-3B", "M1-3C"});
                else
                    symbols.push_back(SIX_SYMBOLS[Random::range(0, 6)]);
            }
            keys.push_back(addStrip(symbols, {{"avoid_splicing", Random::range(0, 4) == 0}}));
        }
        return keys;
    }

    // Draws one stop for each strip, in the order of the keys, from 0 to the strip's last
    // position.
    static List<int> randomStops(const Names& strips)
    {
        List<int> stops;
        for (const std::string& key : strips)
            stops.push_back(Random::range(0, ReelStrip::find(key)->symbols.count()));
        return stops;
    }

    // Gives the three symbols expected at a stop, from the top, with the stop itself at the
    // bottom. For stops 0 and 1 the upper positions are negative and rely on symbolAt to wrap.
    static Names window(const std::string& stripKey, int stop)
    {
        const auto strip = ReelStrip::find(stripKey);
        return {strip->symbolAt(stop - 2), strip->symbolAt(stop - 1), strip->symbolAt(stop)};
    }

    /// Spins with random frame times, direction, delay of the outcome and moment of a slam.
    void spinRoughlyTo(JsonFields fields)
    {
        // Each rough spin also carries an anticipation, set off by reel 2 for reel 3, so that its
        // longer wait is mixed with the slams. The fields are taken by value, which keeps this
        // addition out of the caller's outcome.
        fields.set("anticipation_info",
            JsonFields{{"reels_landed", List<int>{1, 2, 3}}, {"triggers", JsonFields{{"2", JsonFields{{"reel", 3}}}}}});
        const int start = Random::range(0, 3);
        if (start == 0)
            game->engine->spinReelsFromSwipe(SlotReel::ESpinDirection::Up);
        else if (start == 1)
            game->engine->spinReelsAlternatingDirection();
        else
            game->engine->spinReels();

        // The outcome arrives in frames 0 to 14 and the slam in frames 0 to 59. A slam can
        // therefore come before the outcome, after it, or not at all if the reels have stopped by
        // then.
        const int outcomeFrame = Random::range(0, 15);
        const int slamFrame = Random::range(0, 60);
        const int before = *stopCount;
        // The loop ends when the engine reports a stop; the frame limit turns a spin that hangs
        // into a failure. When an assertion fails here, it leaves only this helper, and the
        // calling test goes on.
        for (int frame = 0; *stopCount == before; ++frame) {
            ASSERT_LT(frame, 3000);
            if (frame == outcomeFrame)
                game->engine->setOutcome(outcomeOf(fields));
            if (frame == slamFrame)
                game->engine->slamStop();
            // About one frame in ten lasts 0.3 seconds, long enough to jump over several short
            // steps of a spin at once.
            frameSeconds = Random::range(0, 10) == 0 ? 0.3 : Random::range(0.005f, 0.06f);
            frames();
        }
        // Waiting on past the stop also shows that the engine reports it once and not again while
        // the symbols finish.
        ASSERT_TRUE(runUntil([&] { return game->engine->animationCount == 0; }));
        EXPECT_EQ(*stopCount, before + 1);
    }

    // Makes a layer with a root for each strip. The number is the layer's place in the stack,
    // which the stop order and shown() refer to.
    Shared<ReelLayer> layerOf(int number, const Names& strips)
    {
        const auto layer = makeShared<ReelLayer>();
        layer->layer = number;
        layer->reelGame = game;
        layer->reelRoots = addRoots(strips.count());
        layer->setReelSetData(reelSetOf(strips));
        return layer;
    }

    // Adds the layer 1 reel with the same ID to each step, so that both layers stop in one step.
    // Each call adds another entry, so it is called once for a test.
    void stopLayersTogether()
    {
        for (auto& step : game->stopOrder)
            step.push_back({step.front().reelID, 0, 1});
    }
};

TEST_F(SlotEngineTest, OrdinaryAndLinkedReelsRestOnTheServersSymbols)
{
    const Names strips = randomStrips(6, true);
    buildPlainMachine(strips);
    for (int spin = 0; spin < 60; ++spin) {
        const List<int> stops = randomStops(strips);
        // Odd spins link the second and third reels, so one machine alternates between linked and
        // separate stops.
        spinRoughlyTo({{"reel_stops", stops}, {"linked_reels", spin % 2 ? List<int>{1, 2} : List<int>{}}});
        for (int reel = 0; reel < strips.count(); ++reel) {
            ASSERT_EQ(shown(reel), window(strips[reel], stops[reel])) << "spin " << spin << ", reel " << reel;
            const auto symbols = game->engine->getVisibleSymbolsBottomUpAt(reel);
            for (int row = 0; row < 3; ++row) {
                ASSERT_TRUE(symbols[row]->hasAnimator());
                // The parts of a tall symbol share a transform placed at its top row. M1-3C in row
                // 0 is part 3, so its top row is 0 + 3 - 1 = 2 and the height is 3.6; a plain
                // symbol is part 1 and stays in its own row.
                const int topRow = row + symbols[row]->getRow() - 1;
                ASSERT_FLOAT_EQ(symbols[row]->transform()->localPosition().y, 1.8f * static_cast<float>(topRow));
            }
        }
    }
}

TEST_F(SlotEngineTest, IndependentCellsTakeTheirStopsColumnByColumnFromTheBottom)
{
    const Names strips = randomStrips(6, false);
    game->stopOrder.clear();
    for (int cell = 0; cell < 6; ++cell)
        game->stopOrder.push_back({{cell / 3, cell % 3, 0}});
    makeEngine<SlotEngine>()->setReelSetData(reelSetOf(strips, 3), addRoots(6));

    for (int spin = 0; spin < 20; ++spin) {
        const List<int> stops = randomStops(strips);
        // Cells are numbered from the top but the server's stops run from the bottom, so each
        // group of three is reversed.
        spinRoughlyTo({{"reel_stops", List<int>{stops[2], stops[1], stops[0], stops[5], stops[4], stops[3]}}});
        for (int cell = 0; cell < 6; ++cell)
            ASSERT_EQ(shown(cell / 3)[cell % 3], ReelStrip::find(strips[cell])->symbols[stops[cell]]);
    }
    // Six roots in columns of three count as two reels.
    EXPECT_EQ(game->engine->getReelRootsLength(), 2);
}

TEST_F(SlotEngineTest, SlidingReelsCoverTheColumnsThatTheOutcomeNames)
{
    const Names back = randomStrips(4, true);
    const Names front = randomStrips(3, true);
    stopLayersTogether();
    makeEngine<SlidingSlotEngine>()->setReelLayers(
        {makeShared<SlidingLayer>(layerOf(0, back)), makeShared<SlidingLayer>(layerOf(1, {front[0]}))});

    for (int spin = 0; spin < 20; ++spin) {
        // The expected strips are those of the back layer, except in the covered column, where the
        // front strip takes over. The outcome holds one stop for each column, so the covered
        // column's stop belongs to the front strip.
        Names strips = back;
        const int covered = Random::range(0, 4);
        strips[covered] = front[spin % 3];
        const List<int> stops = randomStops(strips);
        // The outcome counts reels from one: with covered = 2 the key is "3".
        spinRoughlyTo(
            {{"reel_stops", stops}, {"foreground_reel_strips", JsonFields{{toText(covered + 1), strips[covered]}}}});
        for (int reel = 0; reel < 4; ++reel)
            ASSERT_EQ(shown(reel), window(strips[reel], stops[reel]));
    }
}

TEST_F(SlotEngineTest, EachGameOfAMultiGameStopsOnItsOwnStops)
{
    const List<Names> strips{randomStrips(3, true), randomStrips(3, true)};
    stopLayersTogether();
    makeEngine<MultiSlotEngine>()->setReelLayers(
        {makeShared<MultiSlotLayer>(layerOf(0, strips[0])), makeShared<MultiSlotLayer>(layerOf(1, strips[1]))});

    for (int spin = 0; spin < 20; ++spin) {
        const List<List<int>> stops{randomStops(strips[0]), randomStops(strips[1])};
        // The stops of both games travel inside the first reevaluation, not at the top of the
        // outcome.
        const List<JsonFields> games{{{"reel_stops", stops[0]}}, {{"reel_stops", stops[1]}}};
        spinRoughlyTo({{"reevaluations", List<JsonFields>{{{"games", games}}}}});
        // The index runs over both games: 4 is reel 1 of layer 1.
        for (int reel = 0; reel < 6; ++reel)
            ASSERT_EQ(shown(reel % 3, reel / 3), window(strips[reel / 3][reel % 3], stops[reel / 3][reel % 3]));
    }
}

TEST_F(SlotEngineTest, PlopReelsJumpToTheirStops)
{
    // Set before the build, as the kind of reel depends on the game.
    game->isPlopGame = true;
    const Names strips = randomStrips(3, false);
    buildPlainMachine(strips);
    for (int spin = 0; spin < 10; ++spin) {
        const List<int> stops = randomStops(strips);
        spinRoughlyTo({{"reel_stops", stops}});
        for (int reel = 0; reel < 3; ++reel)
            ASSERT_EQ(shown(reel), window(strips[reel], stops[reel]));
    }
}

TEST_F(SlotEngineTest, LinkedReelsStopTogetherAndAnAnticipatedOneLater)
{
    spawn<Camera>();
    buildPlainMachine(Names(5, addStrip(SIX_SYMBOLS)));
    game->engine->spinReels();
    // Linked reels are listed from zero, so 1 and 2 mean reel IDs 2 and 3. The trigger counts from
    // one: when reel 4 lands, reel 5 is anticipated, whose root has index 4.
    game->engine->setOutcome(outcomeOf({{"reel_stops", List<int>{5, 0, 0, 2, 3}}, {"linked_reels", List<int>{1, 2}},
        {"anticipation_info",
            JsonFields{{"reels_landed", List<int>{1}}, {"triggers", JsonFields{{"4", JsonFields{{"reel", 5}}}}}}}}));

    const auto root = game->engine->getReelRootsAt(4);
    ASSERT_TRUE(runUntil([&] { return !!root->find("Reel Anticipation(Clone)"); }));
    seconds(0.25);
    screenshot("reel_anticipation.png");
    awaitStop();

    // An ordinary step takes 0.26 seconds. Reel 3 stops with its linked neighbour, so its gap is
    // zero, and the anticipated reel waits 1.2 seconds longer than usual.
    const auto gap = [&](int reelID) { return game->stopTimes.at(reelID) - game->stopTimes.at(reelID - 1); };
    EXPECT_NEAR(gap(2), 0.26, 0.02);
    EXPECT_EQ(gap(3), 0);
    EXPECT_NEAR(gap(5), 1.46, 0.02);
    EXPECT_FALSE(root->find("Reel Anticipation(Clone)")->isActive());
    // Stop 5 shows BN at the bottom, and stop 0 shows WD, BN, M1 after wrapping, so the first
    // three reels count. Stops 2 and 3 do not reach BN.
    EXPECT_EQ(game->engine->bonusHits, 3);
}

TEST_F(SlotEngineTest, ARespinWaitsForTheGameAndLeavesStaticReelsAlone)
{
    buildPlainMachine(Names(2, addStrip(SIX_SYMBOLS)));
    spinTo({{"reel_stops", List<int>{2, 2}}});

    game->engine->spinReevaluatedReels(
        outcomeOf({{"reevaluated_stops", List<int>{5, 5}}, {"static_reels", List<int>{0}}}));
    // The respin already has its outcome, yet it must keep spinning until the game calls
    // stopReels.
    seconds(3);
    EXPECT_TRUE(game->engine->getSlotReelAt(1)->isSpinning());
    game->engine->stopReels();
    awaitStop();

    EXPECT_EQ(shown(0), (Names{"M1", "M2", "F5"}));
    EXPECT_EQ(shown(1), (Names{"F6", "WD", "BN"}));
}

TEST_F(SlotEngineTest, AStaticReelDoesNotKeepTheStripOfARespin)
{
    buildPlainMachine(Names(2, addStrip(SIX_SYMBOLS)));
    // Strip keys count from one while static_reels counts from zero, so this strip is addressed to
    // the very reel that is held still.
    const JsonFields strips{{"1", addStrip(Names(6, "WD"))}};
    game->engine->spinReevaluatedReels(
        outcomeOf({{"reevaluated_stops", List<int>{5, 5}}, {"static_reels", List<int>{0}}, {"reel_strips", strips}}));
    game->engine->stopReels();
    awaitStop();

    // With the respin's strip left behind, this window would be all WD.
    spinTo({{"reel_stops", List<int>{2, 2}}});
    EXPECT_EQ(shown(0), (Names{"M1", "M2", "F5"}));
}

// Holds reel 2 for a second at the start of its spin, adds half a second to its stop, and replaces
// the wait of reel 3 altogether.
class HesitantModule : public SlotModule {
public:
    bool needsToExecuteOnBeginRollback(const Shared<SlotReel>& reel) override { return reel->reelID == 2; }
    Routine executeOnBeginRollback(Shared<SlotReel>) override { co_yield RuxoWaitForSeconds(1); }
    float getDelaySpecificReelStop(const Shared<SlotReel>& reel) override { return reel->reelID == 2 ? 0.5f : 0; }
    bool shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& reel) override { return reel->reelID == 3; }
    float getReplaceDelaySpecificReelStop(const Shared<SlotReel>&) override { return 2; }
};

TEST_F(SlotEngineTest, ModulesHoldTheWindUpAndChangeTheWaits)
{
    game->sceneObject()->addComponent<HesitantModule>();
    // The module is added to a game that already exists, so the game's list of modules has to be
    // gathered again.
    game->cacheAttachedSlotModules();
    buildPlainMachine(Names(3, addStrip(SIX_SYMBOLS)));
    spinTo({{"reel_stops", List<int>(3, 2)}});

    // The hold on reel 2 delays even the first stop. The next gap is 0.26 + 0.5 = 0.76, while the
    // replaced one is 2 with nothing added.
    EXPECT_GT(game->stopTimes.at(1), 1);
    EXPECT_NEAR(game->stopTimes.at(2) - game->stopTimes.at(1), 0.76, 0.02);
    EXPECT_NEAR(game->stopTimes.at(3) - game->stopTimes.at(2), 2, 0.02);
}

TEST_F(SlotEngineTest, ReplacementStripsLastOneSpinAndMapsAndOverridesApply)
{
    buildPlainMachine({addStrip(SIX_SYMBOLS)});
    const JsonFields maps{{"normal_symbols", JsonFields{{"RP1", "M2"}}}};
    spinTo({{"reel_stops", List<int>{2}}, {"reel_strips", JsonFields{{"1", addStrip({"RP1", "WD", "RP1"})}}},
        {"replace_symbols", maps}});
    EXPECT_EQ(shown(0), (Names{"M2", "WD", "M2"}));

    // Stop 2 on the reel's own strip gives M1, M2, F5. The override changes only the middle
    // symbol, and the RP1 strip is gone.
    game->engine->getSlotReelAt(0)->setWildMutations("WD", {1});
    spinTo({{"reel_stops", List<int>{2}}});
    EXPECT_EQ(shown(0), (Names{"M1", "WD", "F5"}));
}

TEST_F(SlotEngineTest, BrokenOutcomesAreLoggedAndTheReelsStillStop)
{
    // The expected texts are registered before the calls that log them.
    expectError("has no stop for reel");
    expectError("out of range(6), modding for safety");
    expectError("Failed to find ReelStrip for key lost");
    expectError("no template for the symbol Q9");
    expectError("there is no reel set");
    allowError("Failed to find ReelStrip");

    // The stop order has no step for a seventh reel.
    buildPlainMachine(Names(7, addStrip(SIX_SYMBOLS)));
    // The null set comes after the build, and the reels made earlier must still spin.
    game->engine->setReelSetData(nullptr, {});
    spinTo({});
    // Stop 8 on six symbols becomes 8 % 6 = 2, hence M1, M2, F5 on the last reel.
    spinTo(
        {{"reel_stops", List<int>(7, 8)}, {"reel_strips", JsonFields{{"2", "lost"}, {"3", addStrip(Names(9, "Q9"))}}}});
    EXPECT_EQ(shown(6), (Names{"M1", "M2", "F5"}));
}

TEST_F(SlotEngineTest, SpinningMakesNoSymbolsOnceThePoolIsWarm)
{
    buildPlainMachine(Names(3, addStrip(SIX_SYMBOLS)));
    for (const std::string& name : SIX_SYMBOLS)
        game->cacheSymbolsToPool(name, 9);
    // Counted after the pool is filled, so that only animators made by the spins would raise it.
    const int animators = game->animatorsSeen.count();
    const auto symbols = game->engine->getAllVisibleSymbols();

    for (int stop = 0; stop < 6; ++stop)
        spinTo({{"reel_stops", List<int>(3, stop)}});
    EXPECT_EQ(game->animatorsSeen.count(), animators);
    EXPECT_EQ(game->engine->getAllVisibleSymbols(), symbols);
}

TEST_F(SlotEngineTest, SurvivorsOfATumbleFallAndTheStripFillsTheRest)
{
    const auto tumbler = makeEngine<TumbleSlotEngine>();
    tumbler->setReelSetData(reelSetOf({addStrip(SIX_SYMBOLS)}), addRoots(1));
    spinTo({{"reel_stops", List<int>{3}}});
    ASSERT_EQ(shown(0), (Names{"M2", "F5", "F6"}));

    const auto reel = tumbler->getSlotReelAt(0).as<TumbleReel>();
    // The top M2 and the bottom F6 count as winners and vanish. F5 falls to the bottom, and the
    // strip goes on upwards from position 1: position 0 gives M1, then position -1 wraps to BN.
    tumbler->previousWinningSymbols = {reel->visibleSymbols[0], reel->visibleSymbols[2]};
    reel->setReelTumbling();
    ASSERT_TRUE(runUntil([&] { return reel->isStopped(); }));
    EXPECT_EQ(shown(0), (Names{"BN", "M1", "F5"}));
    EXPECT_EQ(reel->visibleSymbols[2]->transform()->localPosition().y, 0);
}

} // namespace
} // namespace casino
