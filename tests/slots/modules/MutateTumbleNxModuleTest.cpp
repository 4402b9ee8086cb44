/*
 * Feeds mutations to the tumble multiplier module and checks which cells it renames and where it
 * hangs the badges. The fixture builds three reels of three rows, and drop() loads one mutation
 * and runs doMutations() to its end. Names and badges carry over from one drop to the next within
 * a test, so the order of drops matters. A TW must be in view before the plain module marks a
 * cell, which is why most tests call showTW() first. The last test runs the com06 module through
 * the same fixture.
 */
#include "slots/modules/tumble/MutateTumbleNxModule.h"
#include "games/com06/Com06MutateTumble2xModule.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

// Opens the inherited members that the tests read or set. As a template it serves both the plain
// module and the com06 one.
template <class Module>
class Probe : public Module {
public:
    using Module::doMutations;
    using Module::multipliersAttached;
    using Module::multiplierTemplate;
    using Module::twSymbolAttachment;
};

// Adds the phantom object, which the com06 test fills in before its drop.
class Com06Probe : public Probe<Com06MutateTumble2xModule> {
public:
    using Com06MutateTumble2xModule::punchingPhantom;
};

/// The module on a bare reel game of three reels of three rows, whose visible lists it reads as a cascade's.
class MutateTumbleNxModuleTest : public ReelEngineTest {
public:
    MutateTumbleNxModuleTest()
    {
        // The TW and the two further looks that com06 gives it.
        for (const char* look : {"TW", "TW1", "TW2"}) {
            const auto info = makeShared<SymbolInfo>();
            info->name = look;
            info->baseTexture = Texture::find("art/burst");
            game->symbolTemplates.push_back(info);
        }
        // Each reel holds a single symbol throughout, so a cell's name before any mutation tells
        // its reel: F5 is reel 0.
        buildPlainMachine({addStrip(Names(8, "F5")), addStrip(Names(8, "M1")), addStrip(Names(8, "M2"))});
        game->mutationManager = makeShared<MutationManager>();
        // The lists are read from the engine at every call, so a later drop sees the names that an
        // earlier one changed.
        game->engine->visibleSymbolCloneSource = {game, [this] {
                                                      List<SlotEngine::Symbols> lists;
                                                      for (int reel = 0; reel < 3; ++reel)
                                                          lists.push_back(game->engine->getVisibleSymbolsAt(reel));
                                                      return lists;
                                                  }};
    }

    template <class Attached = Probe<MutateTumbleNxModule>>
    Ref<Attached> attach()
    {
        const auto module = game->sceneObject()->addComponent<Attached>();
        module->multiplierTemplate = SceneObject::create("Badge");
        module->multiplierTemplate->setActive(false);
        return module;
    }

    /// A drop whose first mutation marks these cells, the rows from the top.
    template <class Attached>
    void drop(const Ref<Attached>& module, const std::string& cells)
    {
        // The cells are spliced in as further keys of the mutation, such as "reel_0_position_2":
        // "2X". They have to be loaded before doMutations() starts.
        game->mutationManager->setMutationsFromOutcome(
            JSON::parse(R"({"mutations": [{"type": "trigger_replace_multi", )" + cells + "}]}"));
        const auto routine = game->StartCoroutine(module->doMutations());
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    // Row 0 is the top, so with three rows cell(0, 2) is the bottom cell of the first reel.
    Shared<SlotSymbol> cell(int reel, int rowFromTop) { return game->engine->getVisibleSymbolsAt(reel)[rowFromTop]; }

    // Puts the TW at the top of the middle reel, the cell a mutation calls reel_1_position_0.
    void showTW() { cell(1, 0)->mutateTo("TW"); }
};

TEST_F(MutateTumbleNxModuleTest, WithoutATWInViewNoCellIsMarked)
{
    const auto module = attach();
    // The cell itself is a valid one, marked in the next test, so the absent TW is what stops it
    // here.
    drop(module, R"("reel_0_position_2": "2X")");
    EXPECT_TRUE(module->multipliersAttached.empty());
    EXPECT_EQ(cell(0, 2)->name, "F5");
}

TEST_F(MutateTumbleNxModuleTest, MarkedCellsCountTheirRowsFromTheTopAndKeepEveryDropsBadgesToTheEnd)
{
    const auto module = attach();
    showTW();
    drop(module, R"("reel_0_position_2": "2X", "reel_1_position_0": "2X")");
    EXPECT_EQ(cell(0, 2)->name, "F5-2X") << "the bottom cell, its row counted from the top";
    EXPECT_EQ(cell(1, 0)->name, "TW-2X");
    EXPECT_EQ(module->twSymbolAttachment, module->multipliersAttached[1]) << "the badge on the TW is kept apart";
    // The badge is a child of its symbol's animator, so it moves with the symbol.
    EXPECT_EQ(module->multipliersAttached[0]->transform()->parent(), cell(0, 2)->animator()->transform());

    // The TW now shows under another name, so a later drop marks nothing until one shows as it is.
    drop(module, R"("reel_0_position_2": "2X")");
    EXPECT_EQ(cell(0, 2)->name, "F5-2X");
    // Setting the name alone is enough, since the module looks for a TW by the symbol's name and
    // not by its picture.
    cell(2, 1)->name = "TW";
    drop(module, R"("reel_0_position_2": "2X")");
    EXPECT_EQ(cell(0, 2)->name, "F5-2X-2X") << "marked again, it is marked twice";

    // Taken before the game ends, so the badges can still be asked about afterwards. The three
    // drops made two, none and one, hence three.
    const List<Ref<SceneObject>> badges = module->multipliersAttached;
    ASSERT_EQ(badges.count(), 3) << "no drop forgets the badges of the ones before";
    const auto end = game->StartCoroutine(module->executeOnGameEnd());
    ASSERT_TRUE(runUntil([&] { return end->isFinished(); }));
    for (const Ref<SceneObject>& badge : badges)
        EXPECT_FALSE(badge);
}

TEST_F(MutateTumbleNxModuleTest, AFirstMutationOfAnotherKindIsLoggedAndMarksNothing)
{
    const auto module = attach();
    showTW();
    // The second mutation is of the right kind and a TW is in view, so the wrong kind in first
    // place is the one reason for marking nothing.
    game->mutationManager->setMutationsFromOutcome(JSON::parse(
        R"({"mutations": [{"type": "word_freespin"}, {"type": "trigger_replace_multi", "reel_0_position_0": "2X"}]})"));
    expectError("The mutations came down from the server incorrectly. The backend is broken.");
    const auto routine = game->StartCoroutine(module->doMutations());
    ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    EXPECT_TRUE(module->multipliersAttached.empty());
}

TEST_F(MutateTumbleNxModuleTest, Com06sTWTakesTwoLooksAndStaysATWWithItsBadgeOnIt)
{
    const auto module = attach<Com06Probe>();
    module->punchingPhantom = SceneObject::create("Phantom");
    showTW();
    drop(module, R"("reel_1_position_0": "2X")");
    seconds(0.1);
    // The symbol's own name and the name of the look it shows are separate: the first stays TW
    // while the second ends as TW2. The plain module would have left TW-2X.
    EXPECT_EQ(cell(1, 0)->name, "TW") << "each change of look sets the name back to TW";
    EXPECT_EQ(cell(1, 0)->animator()->info->name, "TW2");
    ASSERT_TRUE(module->twSymbolAttachment);
    EXPECT_EQ(module->twSymbolAttachment->transform()->parent(), cell(1, 0)->animator()->transform());
}

} // namespace
} // namespace casino
