/*
 * Plays spins through LockingStickySymbolModule on a small reel engine and checks what it does to
 * the reels, the winnings and the spins left. A test calls attach() to build the reels and add the
 * module to a host game, then stopWith() to set the spin's mutation and start the reels-stopped
 * coroutine. That coroutine is run to its end with runToEnd(), or stepped with seconds() to look
 * at it halfway. The module keeps its stickies, its multiplier total and its collected count from
 * one spin to the next, so tests that loop over cases destroy it after each case.
 */
#include "slots/modules/sticky/LockingStickySymbolModule.h"
#include "core/scene/Layers.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

/// The module with what it works out in view.
class StickyProbe : public LockingStickySymbolModule {
public:
    using LockingStickySymbolModule::attachStickiesToReels;
    using LockingStickySymbolModule::currentStickySymbols;
    using LockingStickySymbolModule::GRANT_FREESPINS_DELAY;
    using LockingStickySymbolModule::hasLockingSymbolRevealAnimation;
    using LockingStickySymbolModule::isStaggeringStickySymbols;
    using LockingStickySymbolModule::lockingSymbolRevealAnimationLength;
    using LockingStickySymbolModule::nameOfSymbolCollected;
    using LockingStickySymbolModule::oldCreditsMultiplier;
    using LockingStickySymbolModule::rewardAnimations;
    using LockingStickySymbolModule::symbolsCollected;
};

/// Free spins without their start-up, which only host the module.
class BareFreeSpins : public FreeSpinGame {
protected:
    // With both bodies empty, neither creation nor a frame runs FreeSpinGame's own code, so the
    // counts that a test sets on the host are not touched from there.
    void onCreate() override {}
    void update() override {}
};

/// The module on a bare reel game whose three reels show one symbol each, and the spin's mutations handed to it as
/// the server sends them. Rows are the server's, from the bottom.
class LockingStickySymbolModuleTest : public ReelEngineTest {
public:
    /// A base game unless asked for free spins.
    Ref<StickyProbe> attach(const Names& symbols = {"F5", "M1", "F6"}, bool isFreeSpins = false, int cellRows = 0)
    {
        addRevealLook();
        Names strips;
        // Independent reels need a strip for each cell: three symbols with cellRows 3 give nine
        // strips, three in a row per symbol. With cellRows 0 the max() still yields one strip per
        // symbol.
        for (const std::string& symbol : symbols) {
            for (int cell = 0; cell < std::max(cellRows, 1); ++cell)
                strips.push_back(addStrip(Names(8, symbol)));
        }
        makeEngine<SlotEngine>()->setReelSetData(
            reelSetOf(strips, cellRows), addRoots(cellRows > 0 ? strips.count() : symbols.count()));
        host = game;
        // For free spins the host is a second game that borrows the reels. Winnings and spins are
        // then read from `host`, while the engine stays reachable through `game`.
        if (isFreeSpins)
            host = spawn<BareFreeSpins>();
        lendReelsTo(host);
        return host->sceneObject()->addComponent<StickyProbe>();
    }

    /// The reels-stopped hook, run as the reel game runs it, for a spin with this sticky mutation after `before`.
    Shared<RuxoCoroutine> stopWith(
        const Ref<StickyProbe>& module, const std::string& fields, const std::string& before = {})
    {
        // Both texts are pasted in as they are: `before` must end with a comma when it is not
        // empty, and `fields` must hold at least one field, since a comma already stands ahead of
        // it.
        host->mutationManager->setMutationsFromOutcome(JSON::parse(
            "{\"mutations\": [" + before + R"({"type": "symbol_locking_with_freespins", )" + fields + "}]}"));
        return host->StartCoroutine(module->executeOnReelsStoppedCallback());
    }

    void runToEnd(const Shared<RuxoCoroutine>& routine)
    {
        // A failed ASSERT leaves only this helper, so the calling test still runs its own checks
        // afterwards.
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    Ref<SceneObject> stickyNamed(const std::string& name) const { return host->sceneObject()->findDescendant(name); }

    static std::string cell(int reel, int row, const std::string& symbol = "WD")
    {
        return R"({"reel": )" + std::to_string(reel) + R"(, "position": )" + std::to_string(row) + R"(, "to_symbol": ")"
            + symbol + "\"}";
    }

    /// The symbols drawn over the reels, outside the module's own stickies.
    int overlaysOnReels() const
    {
        // Walks the tree with an explicit stack. An object counts when it is active and on the
        // overlay layer under a parent that is not, so a symbol made of nested overlay parts
        // counts once.
        int count = 0;
        List<Ref<SceneObject>> open = host->sceneObject()->children();
        while (!open.empty()) {
            const Ref<SceneObject> object = open.back();
            open.pop_back();
            // Skipping here leaves out the whole subtree, because the children are pushed only
            // further down.
            if (object->name() == "Sticky Symbols")
                continue;
            count += object->isActive() && object->layer() == Layers::ID_SLOT_OVERLAY && object->parent()
                && object->parent()->layer() != Layers::ID_SLOT_OVERLAY;
            open.append(object->children());
        }
        return count;
    }

    /// The reel game's look of the symbol that plays over a cell as it locks.
    void addRevealLook()
    {
        // A test may call attach() several times on the same game, so the look is added only if an
        // earlier call has not done so.
        for (const Shared<SymbolInfo>& info : game->symbolTemplates) {
            if (info->name == "WD_Reveal")
                return;
        }
        // A renamed copy of the first template is enough, as the tests look only at whether the
        // reveal is drawn. The game must already have a template to copy.
        auto reveal = makeShared<SymbolInfo>(*game->symbolTemplates[0]);
        reveal->name = "WD_Reveal";
        game->symbolTemplates.push_back(reveal);
    }

    // The same object as `game` for a base game, a separate one for free spins. It is set by
    // attach(), so helpers that read it work only after that call.
    Ref<ReelGame> host;
};

// For {1, 3} the total goes from 1 to 2 to 4, and 1000 doubles twice to 4000. For {1, 2} the
// second step is 3 / 2, cut to 1, so the win stays at 2000 although the total is 3. In {2, 0, 5}
// the 0 is no rise: 1000 becomes 3000 and then, by 6 / 3, 6000.
TEST_F(LockingStickySymbolModuleTest, TheMultiplierGrowsWhatWasWonByTheRiseOverTheOldTotal)
{
    struct Case {
        List<int> multipliers;
        int64_t won;
        int64_t displayMultiplier;
        int total;
    };
    // The new total is the server's value plus one; each rise multiplies by new / old, truncated.
    const List<Case> cases{
        {{1}, 2000, 2, 2},
        {{1, 3}, 4000, 4, 4},
        {{1, 2}, 2000, 2, 3},
        {{0}, 1000, 1, 1},
        {{2, 0, 5}, 6000, 6, 6},
    };
    for (const Case& test : cases) {
        const auto module = attach();
        host->runningPayoutRollupValue = 1000;
        host->outcomeDisplayController->multiplier = 1;
        for (const int multiplier : test.multipliers)
            runToEnd(stopWith(module, R"("multiply_all": )" + std::to_string(multiplier)));
        EXPECT_EQ(host->runningPayoutRollupValue, test.won) << test.multipliers.count() << " rises";
        EXPECT_EQ(host->outcomeDisplayController->multiplier, test.displayMultiplier);
        EXPECT_EQ(module->oldCreditsMultiplier, test.total);
        // The total lives in the module, so the next case needs a new one to start from 1 again.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(LockingStickySymbolModuleTest, AwardedSpinsAreAddedToTheFreeSpinsOrBecomeAutospinsAfterTheDelay)
{
    for (const bool isFreeSpins : {true, false}) {
        const auto module = attach({"F5", "M1", "F6"}, isFreeSpins);
        module->GRANT_FREESPINS_DELAY = 0.5f;
        host->setNumberOfFreespinsRemaining(4);
        host->setAutoSpins(0);
        // The counter that should grow: free spins when the host is a free-spin game, autospins
        // otherwise.
        const auto left = [&] { return isFreeSpins ? host->numberOfFreespinsRemaining() : host->autoSpins(); };
        const int before = left();

        const auto routine = stopWith(module, R"("free_spins_count": 3, "credits_awarded": 250)");
        seconds(0.4);
        EXPECT_EQ(left(), before) << "the spins wait for the delay";
        runToEnd(routine);
        EXPECT_EQ(left(), before + 3) << (isFreeSpins ? "free spins" : "base game");
        EXPECT_EQ(host->mutationCreditsAwarded, 250);
        // Free spins go from 4 to 7. In the base game they stay at 4, and the three spins appear
        // as autospins instead.
        EXPECT_EQ(host->numberOfFreespinsRemaining(), isFreeSpins ? 7 : 4);

        // Granted once a spin: a second pass over the same spin adds nothing more.
        runToEnd(host->StartCoroutine(module->executeOnReelsStoppedCallback()));
        EXPECT_EQ(left(), before + 3);
        destroy(Ref<Component>(module));
        frames(1);
    }
}

// Two reels of three M1s make six symbols at 0.5 s each, so the grant comes no earlier than 3 s
// after the start. The server's 5 disagrees with the 6 counted, which is logged but does not stop
// the spin.
TEST_F(LockingStickySymbolModuleTest, EachCollectedSymbolWaitsItsAnimationAndAMiscountIsLogged)
{
    // Two reels show M1, the collected symbol, whose animation lasts half a second.
    const auto module = attach({"M1", "F5", "M1"});
    const float start = Time::gameTime();
    for (const Shared<SymbolInfo>& info : host->symbolTemplates) {
        if (info->name == "M1")
            info->customAnimationDurationOverride = 0.5f;
    }
    module->nameOfSymbolCollected = "M1";
    module->rewardAnimations.resize(12);

    const auto routine = stopWith(module, R"("free_spins_count": 2, "sc_collected": 5)");
    seconds(2.9);
    EXPECT_EQ(host->autoSpins(), 0) << "six visible M1s take 3 s before the grant";
    // The error has to be announced before the coroutine runs on to the comparison that logs it.
    expectError("Number of symbols collected does not match server data. Please investigate.");
    runToEnd(routine);
    EXPECT_EQ(module->symbolsCollected, 6);
    EXPECT_GE(Time::gameTime() - start, 3.0f);
    EXPECT_EQ(host->autoSpins(), 2) << "play goes on after the miscount";
}

TEST_F(LockingStickySymbolModuleTest, AServerCountThatAgreesLogsNothing)
{
    const auto module = attach({"M1", "F5", "F6"});
    module->nameOfSymbolCollected = "M1";
    module->rewardAnimations.resize(12);
    runToEnd(stopWith(module, R"("sc_collected": 3)"));
    // The count carries over: 3 after the first spin matches the server, 6 after the second would
    // not match 0, but a 0 is not compared.
    runToEnd(stopWith(module, R"("sc_collected": 0)"));
    EXPECT_EQ(module->symbolsCollected, 6) << "no count from the server is no miscount";
    EXPECT_EQ(timesLogged("does not match server data"), 0);
}

// The reveal lasts 1 s and the sticky locks 0.2 s before its end, at 0.8 s. The looks at 0.5 s and
// 0.9 s fall on either side of that moment.
TEST_F(LockingStickySymbolModuleTest, ARevealPlaysOverTheCellAndTheStickyLocksJustBeforeItEnds)
{
    const auto module = attach();
    module->hasLockingSymbolRevealAnimation = true;
    module->lockingSymbolRevealAnimationLength = 1;

    EXPECT_EQ(overlaysOnReels(), 0);
    const auto routine = stopWith(module, R"("new_stickies": [)" + cell(1, 2) + "]");
    seconds(0.5);
    EXPECT_EQ(overlaysOnReels(), 1) << "the reveal symbol plays over the cell";
    EXPECT_TRUE(module->currentStickySymbols.empty());
    EXPECT_EQ(shown(1), (Names{"M1", "M1", "M1"})) << "the reel shows what landed while the reveal plays";
    seconds(0.4);
    ASSERT_EQ(module->currentStickySymbols.count(), 1) << "locked 0.2 s before the reveal ends";
    // Server row 2 is the top of three rows, which is visible row 0 in the sticky's name.
    EXPECT_TRUE(stickyNamed("sticky_WD (1, 0)"));
    runToEnd(routine);
    seconds(0.2);
    EXPECT_EQ(overlaysOnReels(), 0) << "and is gone once it has played";
    EXPECT_EQ(shown(1), (Names{"WD", "M1", "M1"}));
    EXPECT_FALSE(module->currentStickySymbols[0].symbol->sceneObject()->isActive())
        << "the sticky hides once the reel shows it";
}

// Each cell is waited for 0.5 - 0.2 = 0.3 s. Staggered, the three waits add up to 0.9 s; together
// they take a single 0.3 s, well under the 0.5 s limit.
TEST_F(LockingStickySymbolModuleTest, UnstaggeredCellsLockTogetherAndOnlyTheLastIsWaitedFor)
{
    for (const bool isStaggering : {true, false}) {
        const auto module = attach();
        module->isStaggeringStickySymbols = isStaggering;
        module->hasLockingSymbolRevealAnimation = true;
        module->lockingSymbolRevealAnimationLength = 0.5f;
        const float start = Time::gameTime();
        runToEnd(stopWith(module, R"("new_stickies": [)" + cell(0, 0) + ", " + cell(1, 1) + ", " + cell(2, 2) + "]"));
        const float took = Time::gameTime() - start;
        EXPECT_EQ(module->currentStickySymbols.count(), 3);
        if (isStaggering)
            EXPECT_GT(took, 0.9) << "three cells, 0.3 s each";
        else
            EXPECT_LT(took, 0.5) << "one wait for all three";
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(LockingStickySymbolModuleTest, ServerRowsCountFromTheBottomExceptOnIndependentReels)
{
    // On plain reels of three rows the visible row is 2 minus the server's, so 0 becomes 2 and 1
    // stays 1. On independent reels, where cellRows is 3, the server's row is used unchanged.
    struct Case {
        int cellRows;
        int row;
        int visibleRow;
    };
    const List<Case> cases{{0, 0, 2}, {0, 2, 0}, {0, 1, 1}, {3, 0, 0}, {3, 2, 2}};
    for (const Case& test : cases) {
        const auto module = attach({"F5", "M1", "F6"}, false, test.cellRows);
        module->isStaggeringStickySymbols = false;
        runToEnd(stopWith(module, R"("new_stickies": [)" + cell(1, test.row) + "]"));
        ASSERT_EQ(module->currentStickySymbols.count(), 1);
        // A reference into the module's own list, so it may be used only up to the destroy()
        // below.
        const auto& sticky = module->currentStickySymbols[0];
        EXPECT_EQ(sticky.row(), test.visibleRow) << "row " << test.row << (test.cellRows ? " of cells" : "");
        EXPECT_EQ(game->engine->getVisibleSymbolsAt(1)[test.visibleRow]->name, "WD");
        EXPECT_TRUE(stickyNamed("sticky_WD (1, " + std::to_string(test.visibleRow) + ")"));
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(LockingStickySymbolModuleTest, TheFirstStickyMutationCountsWhereverItStands)
{
    const auto module = attach();
    host->runningPayoutRollupValue = 100;
    // The mutation of another type comes first in the list, yet the sticky one is still found: its
    // multiply_all of 1 makes the total 2 and turns 100 into 200.
    runToEnd(stopWith(module, R"("multiply_all": 1, "new_stickies": [)" + cell(2, 1) + "]",
        R"({"type": "trigger_replace_multi"}, )"));
    EXPECT_EQ(host->runningPayoutRollupValue, 200);
    EXPECT_EQ(module->currentStickySymbols.count(), 1);

    // A spin without one puts the locked symbols back on the reels and changes nothing else.
    host->mutationManager->setMutationsFromOutcome(JSON::parse(R"({"mutations": []})"));
    // Overwrites the locked cell as a new spin would, so that the WD seen afterwards must have
    // been put back by the hook.
    game->engine->getVisibleSymbolsAt(2)[1]->mutateTo("F5");
    runToEnd(host->StartCoroutine(module->executeOnReelsStoppedCallback()));
    EXPECT_EQ(shown(2), (Names{"F6", "WD", "F6"}));
    EXPECT_EQ(host->runningPayoutRollupValue, 200);
}

TEST_F(LockingStickySymbolModuleTest, AMovedStickyPutsItsSymbolOnItsNewCell)
{
    const auto module = attach();
    runToEnd(stopWith(module, R"("new_stickies": [)" + cell(0, 2) + "]"));
    // moveTo() takes the visible row, counted from the top, unlike cell(): the symbol ends in the
    // last place of reel 2. Its `reel` has to follow as well, or it would still point at the reel
    // it came from.
    module->currentStickySymbols[0].moveTo(host, 2, 2);
    EXPECT_EQ(module->currentStickySymbols[0].reel(), 2);
    EXPECT_EQ(module->currentStickySymbols[0].symbol->reel, game->engine->getSlotReelAt(2, 2));

    host->mutationManager->setMutationsFromOutcome(JSON::parse(R"({"mutations": []})"));
    runToEnd(host->StartCoroutine(module->executeOnReelsStoppedCallback()));
    EXPECT_EQ(shown(2), (Names{"F6", "F6", "WD"}));
}

} // namespace
} // namespace casino
