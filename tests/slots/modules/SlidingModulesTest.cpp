/*
 * Checks a ladder of win multipliers on free spins, and that the module removes itself from a base
 * game. attachLadder wires a module, a label and a spin count onto the engine that
 * buildPlainMachine made, so the machine has to be built first. A test then alternates stop, which
 * hands the module a paying or empty outcome and times its routine, with afterSlide, which runs
 * the sliding routine and reads the label. The order matters because a stop chooses the step and
 * the slide writes it.
 */
#include "bonus/BonusSpinPanel.h"
#include "games/gen07/Gen07MultiplierFreespinSlidingGameModule.h"
#include "media/text/Localize.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/sliding/MultiplierFreespinSlidingGameModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class LadderProbe : public Gen07MultiplierFreespinSlidingGameModule {
public:
    using Gen07MultiplierFreespinSlidingGameModule::currentMultiplerIndex;
    using Gen07MultiplierFreespinSlidingGameModule::END_GAME_DELAY;
    using Gen07MultiplierFreespinSlidingGameModule::multiplerAnimator;
    using Gen07MultiplierFreespinSlidingGameModule::multiplerLabel;
    using Gen07MultiplierFreespinSlidingGameModule::multiplierOrder;
};

// The empty overrides keep the base class's own start-up and per-frame work from running, so
// attachLadder has to supply the engine and the number of spins itself.
class BareFreeSpins : public FreeSpinGame {
protected:
    void onCreate() override {}
    void update() override {}
};

/// The sliding modules on bare reel games: the ladder on free spins that count no spins of their own.
class SlidingModulesTest : public ReelEngineTest {
public:
    Ref<LadderProbe> attachLadder(int spins, List<int> ladder = {1, 2, 3})
    {
        Localize::populateAll({});
        Localize::addText("all_wins_{0}x", "ALL WINS {0}X");
        // The chained assignment makes spinCount the very label that the panel holds, so the tests
        // read what is written to the panel.
        spinCount = spawn<BonusSpinPanel>()->spinCountLabel = spawn<RichText>();
        freeSpins = spawn<BareFreeSpins>();
        freeSpins->engine = game->engine;
        // The object is inactive while the module is added, so the label and the ladder are in
        // place before it is switched on.
        freeSpins->sceneObject()->setActive(false);
        const Ref<LadderProbe> module = freeSpins->sceneObject()->addComponent<LadderProbe>();
        module->multiplerLabel = spawn<Label>();
        module->multiplierOrder = std::move(ladder);
        freeSpins->sceneObject()->setActive(true);
        freeSpins->setNumberOfFreespinsRemaining(spins);
        module->executeOnSlotGameStartedNoCoroutine(nullptr);
        return module;
    }

    /// The reels-stopped step of a spin that paid or not, run to its end; gives the seconds it took.
    double stop(const Ref<LadderProbe>& module, bool pays)
    {
        freeSpins->outcome = makeShared<SlotOutcome>(
            JSON::parse(pays ? R"({"outcomes": [{"outcome_type": "line", "credits": 10}]})" : R"({"outcomes": []})"));
        const double start = clock.elapsedSeconds();
        const Shared<RuxoCoroutine> routine = freeSpins->StartCoroutine(module->executeOnReelsStoppedCallback());
        EXPECT_TRUE(runUntil([&] { return routine->isFinished(); }));
        return clock.elapsedSeconds() - start;
    }

    /// What the label shows after the next slide, which writes the step that the last stop chose.
    std::string afterSlide(const Ref<LadderProbe>& module)
    {
        const Shared<RuxoCoroutine> routine = freeSpins->StartCoroutine(module->executeOnReelsSlidingCallback());
        EXPECT_TRUE(runUntil([&] { return routine->isFinished(); }));
        return module->multiplerLabel->text();
    }

    Ref<FreeSpinGame> freeSpins;
    Ref<RichText> spinCount;
};

TEST_F(SlidingModulesTest, TheMultiplierClimbsWhileTheSpinsPayAndOnlyASpinWithoutAWinCostsOne)
{
    buildPlainMachine(Names(2, addStrip({"F5", "F6", "M1"})));
    const auto module = attachLadder(2);
    EXPECT_TRUE(freeSpins->endlessMode);
    EXPECT_EQ(spinCount->text(), "2");
    EXPECT_EQ(module->multiplerLabel->text(), "ALL WINS 1X");

    struct Step {
        bool pays;
        const char* shown;
        int spinsLeft;
    };
    // The label after each slide shows what the stop before it chose.
    for (const Step& step : List<Step>{{true, "ALL WINS 2X", 2}, {true, "ALL WINS 3X", 2}, {true, "ALL WINS 3X", 2},
             {false, "ALL WINS 1X", 1}, {true, "ALL WINS 2X", 1}}) {
        // On the ladder 1, 2, 3 the wins move the index to 1, then to 2, and then leave it there,
        // with both spins kept. The loss sends it back to 0 and takes the count from 2 to 1, and
        // the next win climbs to 2X again.
        EXPECT_NEAR(stop(module, step.pays), 0, 0.04);
        EXPECT_EQ(afterSlide(module), step.shown);
        EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), step.spinsLeft);
        EXPECT_EQ(spinCount->text(), std::to_string(step.spinsLeft));
    }

    // The last spin that costs plays the summary voice-over and holds the game for the end delay.
    EXPECT_NEAR(stop(module, false), module->END_GAME_DELAY, 0.04);
    EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 0);
    EXPECT_EQ(spinCount->text(), "0");
    EXPECT_EQ(module->currentMultiplerIndex, 0);
}

TEST_F(SlidingModulesTest, ALadderOfOneStepNeverClimbs)
{
    buildPlainMachine(Names(2, addStrip({"F5", "F6", "M1"})));
    // With 5 as the one step a win has nowhere to climb, so the label stays at 5X, and three wins
    // leave the count at 3.
    const auto module = attachLadder(3, {5});
    for (int spin = 0; spin < 3; ++spin) {
        stop(module, true);
        EXPECT_EQ(afterSlide(module), "ALL WINS 5X");
    }
    EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 3);
}

TEST_F(SlidingModulesTest, TheLadderModuleLeavesABaseGame)
{
    buildPlainMachine(Names(2, addStrip({"F5", "F6", "M1"})));
    expectError("MultiplierFreespinSlidingGameModule only works for freespin games. Destroying.");
    const Ref<MultiplierFreespinSlidingGameModule> module =
        game->sceneObject()->addComponent<MultiplierFreespinSlidingGameModule>();
    // The Ref tests false once its component is destroyed, and a frame passes first so that the
    // destruction can take effect.
    frames(1);
    EXPECT_FALSE(module);
}

} // namespace
} // namespace casino
