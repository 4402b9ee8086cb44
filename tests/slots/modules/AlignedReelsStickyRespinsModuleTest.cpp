/*
 * Checks how a sticky-respin module prices the symbols it counts, where it puts the SC reveals,
 * and how it slides objects down and up again. The fixture builds a bare game with its game data,
 * pay table and display controller, and the tests attach the module through `Probe`, which opens
 * its inner state. No respin is really spun: `stopRespin` writes the current respin and the number
 * to come into the game, then runs the module's stop routine to its end. The count and the win
 * stay in the module between such calls, so the order of the calls in a test matters.
 */
#include "slots/modules/sticky/AlignedReelsStickyRespinsModule.h"
#include "app/GameState.h"
#include "games/skee01/Skee01SCSymbolModule.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

// Republishes members of the module so that tests can set and read them. It overrides nothing, so
// the module's own code runs. A member listed here must be at least protected in the module, or
// the using-declaration will not compile.
template <class Module>
class Probe : public Module {
public:
    using Module::BOTTOM_REEL_POSITION;
    using Module::FIRST_REVEAL_POSITION_DELTA;
    using Module::firstHammer;
    using Module::firstSCReveal;
    using Module::lastCount;
    using Module::lastWin;
    using Module::needsToCleanUp;
    using Module::playSCRevealOn;
    using Module::reelToSlide;
    using Module::saveSlideReelPositions;
    using Module::scRevealsToClean;
    using Module::scRevealTemplate;
    using Module::startReelTweenDown;
    using Module::startReelTweenUp;
    using Module::transformSymbol;
};

/// The module on a bare reel game of five reels of three rows, the first and third all M1, the others plain.
class AlignedReelsStickyRespinsModuleTest : public ReelEngineTest {
public:
    AlignedReelsStickyRespinsModuleTest()
    {
        // A strip is eight copies of one symbol, so a reel shows three of the same wherever it
        // stops. The two M1 reels therefore always give a count of six.
        Names strips;
        for (const std::string& symbol : Names{"M1", "F5", "M1", "F6", "M2"})
            strips.push_back(addStrip(Names(8, symbol)));
        buildPlainMachine(strips);
        game->outcomeDisplayController = spawn<OutcomeDisplayController>();
        SlotGameData::populateAll({JSON::parse(R"({"key_name": "test01"})")});
        const auto lobbyGame = makeShared<LobbyGame>();
        lobbyGame->keyName = "test01";
        spawn<GameState>();
        GameState::pushGame(lobbyGame);
        // The table prices three and six and no other count. Its lines name SC although the reels
        // show M1: the module looks up the count of transformSymbol under SC.
        PayTable::populateAll({JSON::parse(R"({"key_name": "test01_counts", "line_wins": [
            {"id": 3, "symbol": "SC", "symbol_match_count": 3, "credits": 10},
            {"id": 6, "symbol": "SC", "symbol_match_count": 6, "credits": 40}]})")});
    }

    // Adds the module to the game's own object. A test that wants another count changes
    // transformSymbol afterwards.
    template <class Module = AlignedReelsStickyRespinsModule>
    Ref<Probe<Module>> attach()
    {
        const auto module = game->sceneObject()->addComponent<Probe<Module>>();
        module->transformSymbol = "M1";
        return module;
    }

    /// Stops a respin that names the pay table, with that many still to come.
    template <class Module>
    void stopRespin(const Ref<Probe<Module>>& module, const std::string& payTable, int toCome)
    {
        // Both values must be in place before the routine starts: it takes the pay table from the
        // first and tells by the second whether this respin is the last.
        game->_currentReevaluationSpin = outcomeOf({{"pay_table", payTable}});
        game->setReevaluationSpinsRemaining(toCome);
        const auto routine = game->StartCoroutine(module->executeOnReevaluationReelsStoppedCallback());
        // A failed ASSERT returns from this helper alone, so the calling test would still go on to
        // its next check.
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }
};

TEST_F(AlignedReelsStickyRespinsModuleTest, EachRespinShowsWhatItsPayTableGivesForTheCountAndTheLastOneIsPaid)
{
    const auto module = attach();
    game->outcome = outcomeOf({{"multiplier", 2}});
    game->outcomeDisplayController->multiplier = 3;
    // The rollups read credits in the edition's units, which a bare game has none of.
    expectError("Failed to find GlobalSkuData for key jxt");

    // Six M1 in view: 40 credits, by the outcome's 2 and the display's 3.
    stopRespin(module, "test01_counts", 2);
    EXPECT_EQ(module->lastCount, 6);
    EXPECT_EQ(module->lastWin, 240);
    EXPECT_FALSE(module->needsToCleanUp) << "respins remain";

    // A respin without a pay table, or whose table does not price the count, changes nothing.
    module->transformSymbol = "M3";
    // No reel shows M3, so the count is zero. The first stop fails on the unknown table, the
    // second on a count that test01_counts does not price.
    expectError("Failed to find PayTable for key test01_other");
    stopRespin(module, "test01_other", 1);
    stopRespin(module, "test01_counts", 1);
    EXPECT_EQ(module->lastCount, 6);
    EXPECT_EQ(module->lastWin, 240);

    // Six are counted again. The win replaces the one before instead of adding to it, so it stays
    // at 240 and does not become 480.
    module->transformSymbol = "M1";
    stopRespin(module, "test01_counts", 0);
    EXPECT_TRUE(module->needsToCleanUp) << "the last respin has rolled the win up";
    EXPECT_EQ(module->lastWin, 240) << "and pays the last win shown";
}

TEST_F(AlignedReelsStickyRespinsModuleTest, TheSCsRevealStandsInTheWorldAndLaterOnesRideOnTheirStickies)
{
    // `depth` is the local z at which a later reveal sits on its sticky, the one value that
    // differs between the two modules.
    struct Case {
        bool isSkee;
        float depth;
    };
    for (const Case test : {Case{false, -3.0f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(test.isSkee ? "Skee01" : "base");
        const Ref<SceneObject> reveal = SceneObject::create("Reveal");
        reveal->setActive(false);
        const Ref<SceneObject> sticky = SceneObject::create("Sticky");
        sticky->transform()->setPosition({1, 2, 0});
        // A generic lambda, because the two attach calls return different probe types.
        const auto run = [&](auto module) {
            module->scRevealTemplate = reveal;
            // The first reveal has no parent and stands at the sticky's position plus this offset:
            // (1, 2, 0) and (0.5, 0, -1) give (1.5, 2, -1).
            module->FIRST_REVEAL_POSITION_DELTA = {0.5f, 0, -1};

            module->firstSCReveal = true;
            module->playSCRevealOn(sticky);
            const Ref<SceneObject> first = module->scRevealsToClean.back();
            EXPECT_FALSE(first->transform()->parent());
            EXPECT_EQ(first->transform()->position(), (Vec3{1.5f, 2, -1}));
            EXPECT_TRUE(module->firstHammer) << "the SC's reveal leaves the first lock sound to the stickies";

            module->firstSCReveal = false;
            module->playSCRevealOn(sticky);
            const Ref<SceneObject> later = module->scRevealsToClean.back();
            EXPECT_EQ(later->transform()->parent(), sticky->transform());
            EXPECT_EQ(later->transform()->localPosition(), (Vec3{0, 0, test.depth}));
            EXPECT_FALSE(module->firstHammer) << "only the first of a respin's stickies sounds";
            // Both kinds of reveal are listed for clean-up, the free-standing one and the one that
            // rides on the sticky.
            EXPECT_EQ(module->scRevealsToClean.count(), 2);
            destroy(Ref<Component>(module));
        };
        if (test.isSkee)
            run(attach<Skee01SCSymbolModule>());
        else
            run(attach());
        // Lets a frame pass after the module is destroyed, before the next case attaches its own
        // to the same game.
        frames(1);
    }
}

TEST_F(AlignedReelsStickyRespinsModuleTest, AnObjectWithoutAHeightStaysAndIsLoggedBothWays)
{
    const auto module = attach();
    for (int i = 0; i < 2; ++i)
        module->reelToSlide.push_back(SceneObject::create("Slid " + std::to_string(i), game->transform()));
    // One height for two objects, so index 1 has none. It is logged and left where it is, while
    // object 0 must still slide.
    module->BOTTOM_REEL_POSITION = {-1.5f};
    // Has to come before the slide down, since the way up returns to the positions saved here.
    module->saveSlideReelPositions();
    expectError("No reel position set for 1");
    module->startReelTweenDown();
    seconds(1.1);
    EXPECT_FLOAT_EQ(module->reelToSlide[0]->transform()->localPosition().y, -1.5f);
    EXPECT_FLOAT_EQ(module->reelToSlide[1]->transform()->localPosition().y, 0);
    expectError("No reel position set for 1");
    module->startReelTweenUp();
    seconds(1.1);
    // Back at the height of 0 that it had when the positions were saved.
    EXPECT_FLOAT_EQ(module->reelToSlide[0]->transform()->position().y, 0);
}

} // namespace
} // namespace casino
