/*
 * Checks single symbols on a small machine: how names split into parts, how mutations resize and
 * cut symbols, and how animations answer their callers. Cells joined into one large symbol share
 * an animator, which is why restarting, splitting and pooling get tests of their own.
 */
#include "slots/engine/symbols/SymbolAnimator.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using Names = ReelEngineTest::Names;

TEST(SymbolNames, AreTakenApart)
{
    // The short name drops prefix and size but keeps the variant after the underscore; the server
    // name does the reverse; the base name drops both. Sizes are width first: "-4A-3C" is row A of
    // four and column C of three, so {3, 4}.
    const struct {
        const char* name;
        const char* shortName;
        const char* serverName;
        const char* baseName;
        Vec2 size;
    } cases[] = {
        {"M1", "M1", "M1", "M1", {1, 1}},
        {"M1_Flattened-3B", "M1_Flattened", "M1-3B", "M1", {1, 3}},
        {"R-WD-4A-3C-TW", "WD", "R-WD-4A-3C-TW", "WD", {3, 4}},
        {"TW-WD", "TW-WD", "TW-WD", "TW-WD", {1, 1}},
        {"M1-2X-2X", "M1-2X-2X", "M1-2X-2X", "M1-2X-2X", {1, 1}},
        {"F5_Outcome:BN-2A", "F5_Outcome:BN", "F5:BN-2A", "F5", {1, 1}},
        {"", "", "", "", {0, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(SlotSymbol::getShortNameFromName(each.name), each.shortName);
        EXPECT_EQ(SlotSymbol::getServerNameFromName(each.name), each.serverName);
        EXPECT_EQ(SlotSymbol::getBaseNameFromName(each.name), each.baseName);
        EXPECT_TRUE(SlotSymbol::getWidthAndHeightOfSymbolFromName(each.name) == each.size);
    }
    // Row 3 of 3 becomes 3C and column 2 of 2 becomes 2B, inserted ahead of the TW ending.
    EXPECT_EQ(SlotSymbol::constructNameFromDimensions("R-M1-TW", 2, 3, 3, 2), "R-M1-3C-2B-TW");
}

class SlotSymbolTest : public ReelEngineTest {
public:
    SlotSymbolTest()
    {
        buildPlainMachine({addStrip({"M1-3A", "M1-3B", "M1-3C", "F5"}), addStrip({"M2", "F5:BN", "F6"})});
    }

    Shared<SlotSymbol> cell(int reel, int rowFromTop) { return game->engine->getVisibleSymbolsAt(reel)[rowFromTop]; }

    int answers = 0;
    SlotSymbol::AnimateDoneDelegate count = [this](Shared<SlotSymbol>) { ++answers; };
};

TEST_F(SlotSymbolTest, ALargeMutationFillsItsCellsAndBreaksWhatItCuts)
{
    // The new symbol takes the lower two rows of both reels. It cuts the tall M1, whose remaining
    // top part becomes a plain M1.
    cell(0, 1)->mutateTo("WD-2A-2A");
    EXPECT_EQ(shown(0), (Names{"M1", "WD-2A-2A", "WD-2B-2A"}));
    EXPECT_EQ(shown(1), (Names{"M2", "WD-2A-2B", "WD-2B-2B"}));
    // Only the top left cell holds the animator; getAnimator finds it from the other cells.
    EXPECT_FALSE(cell(1, 2)->animator());
    EXPECT_EQ(cell(1, 2)->getAnimator(), cell(0, 1)->animator());

    cell(1, 2)->splitSymbol();
    EXPECT_EQ(shown(1), (Names{"M2", "WD", "WD"}));
    EXPECT_TRUE(cell(1, 2)->animator());
}

TEST_F(SlotSymbolTest, EveryAnimationAnswersExactlyOnceHoweverItEnds)
{
    cell(0, 0)->animateOutcome(count);
    cell(0, 2)->animateOutcome(count);
    EXPECT_EQ(answers, 1) << "the second part restarts the animator that both share";

    cell(1, 1)->animateOutcome(count);
    cell(1, 0)->animateOutcome(count);
    // Cleaning up answers the running animation; the next call finds no animator and still
    // answers.
    cell(1, 0)->cleanUp();
    cell(1, 0)->animateOutcome(count);
    cell(1, 2)->animateOutcome(count);
    destroy(cell(1, 2)->sceneObject());
    frames();
    // The restart, the cleanup, the call on the cleaned symbol and the destroyed object have
    // answered. Cells (0, 2) and (1, 1) still play, and animationCount need not equal the answers
    // still due.
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(game->engine->animationCount, 3);

    seconds(2);
    EXPECT_EQ(answers, 6);
    EXPECT_EQ(game->engine->animationCount, 0);
}

TEST_F(SlotSymbolTest, AnAnimatedMutationChangesTheNameHalfway)
{
    for (const auto& info : game->symbolTemplates) {
        info->mutateFromAnimation = SymbolAnimationType::MUTATE_01_A;
        info->mutateToAnimation = SymbolAnimationType::MUTATE_01_B;
    }
    cell(1, 0)->mutateTo("WD", count);
    EXPECT_EQ(cell(1, 0)->name, "M2");
    ASSERT_TRUE(runUntil([&] { return cell(1, 0)->name == "WD"; }));
    EXPECT_TRUE(cell(1, 0)->isAnimatorMutating());
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(runUntil([&] { return answers == 1; }));
    EXPECT_EQ(game->engine->animationCount, 0);
}

TEST_F(SlotSymbolTest, ASharedAnimatorGoesBackToThePoolOnce)
{
    // The copy shares the cell's animator. Pooled twice, it could be lent to two symbols at once.
    const auto copy = makeShared<SlotSymbol>(game);
    copy->transferSymbol(cell(1, 0), 0, cell(1, 0)->reel);
    const int pooled = game->currentCacheSize;
    copy->cleanUp();
    cell(1, 0)->cleanUp();
    EXPECT_EQ(game->currentCacheSize, pooled + 1);
}

} // namespace
} // namespace casino
