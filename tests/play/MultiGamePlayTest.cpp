#include "games/dodura01/Dodura01BigStickySymbols.h"
#include "games/dodura01/Dodura01FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/PaperFoldMutation.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>
#include <array>

namespace casino {
namespace {

/// The multi-game machines' own features, played as a player would.
class MultiGamePlayTest : public MachineVisitTest {
public:
    /// The spin's mutations of one kind.
    template <typename Mutation>
    static List<Shared<Mutation>> mutationsOf()
    {
        List<Shared<Mutation>> found;
        for (const auto& entry : SlotBaseGame::instance()->mutationManager->mutations) {
            if (const auto mutation = entry.as<Mutation>())
                found.push_back(mutation);
        }
        return found;
    }

    /// The visible symbol of a game's cell, its reel as the server numbers it and its row from the bottom.
    static std::string nameAt(int reel, int game, int row)
    {
        const auto shown = SlotBaseGame::instance()->engine->getVisibleSymbolsAt(reel, game);
        return shown.hasIndex(shown.count() - 1 - row) ? shown[shown.count() - 1 - row]->name : std::string();
    }
};

TEST_F(MultiGamePlayTest, AWildFoldsIntoTheMirroredCellOfTheOtherGameAndPaysThere)
{
    enter("dodura01");
    server.force("dodura01", "dodura01_mirage");
    tap("Go/Spin");
    waitFor("the folds", [] { return !mutationsOf<PaperFoldMutation>().empty(); });
    for (const int step : {1, 2, 3, 4, 5, 6}) {
        seconds(0.35);
        screenshot("fold_dodura01_" + std::to_string(step) + ".png");
    }
    // Every sparkle of the folds stays within a cell or two: the glow of a wild forming on its target once took the
    // reel's scale in place of the art's and washed the screen white.
    const float cell = SlotBaseGame::instance()->getSymbolVerticalSpacingAt(0, 0);
    float widest = 0;
    const auto measure = [&] {
        for (const Ref<Particles>& sparkle :
            SlotBaseGame::instance()->sceneObject()->componentsInChildren<Particles>()) {
            const std::string path = sparkle->sceneObject()->path();
            const bool isFolds = std::ranges::any_of(
                std::array{"Burst", "Forming"}, [&](const char* part) { return path.find(part) != std::string::npos; });
            if (isFolds && sparkle->particleCount() > 0)
                widest = std::max(widest, sparkle->bounds().size.x);
        }
    };
    waitFor("the reels to stop", [&] {
        measure();
        return SlotBaseGame::instance()->engine->isStopped();
    });
    // The wilds go on forming a little after the stop.
    for (int look = 0; look < 10; ++look) {
        seconds(0.1);
        measure();
    }
    EXPECT_GT(widest, 0) << "a sparkle was seen";
    EXPECT_LT(widest, 2.5f * cell);
    waitUntilIdle();
    screenshot("fold_dodura01_landed.png");

    const auto folds = mutationsOf<PaperFoldMutation>();
    ASSERT_EQ(folds.count(), 1);
    ASSERT_FALSE(folds[0]->paperFolds.empty());
    for (const PaperFoldMutation::PaperFold& fold : folds[0]->paperFolds) {
        EXPECT_EQ(nameAt(fold.fromReelID, fold.fromGame, fold.rowID), "WD");
        EXPECT_EQ(nameAt(fold.toReelID, fold.toGame, fold.rowID), "WD")
            << fold.toGame << ", " << fold.toReelID << ", " << fold.rowID;
    }
    expectCreditsAgree();
    // The next spin counts its transfers afresh and does not wait on this one's.
    spin();
    expectCreditsAgree();
}

TEST_F(MultiGamePlayTest, AfterACaravansCreditPrizeTheNextFoldStillTurnsItsTargetsWild)
{
    enter("dodura01");
    for (const char* bonus : {"dodura01_oasis", "dodura01_tomb"}) {
        server.force("dodura01", bonus);
        tap("Go/Spin");
        waitUntilIdle();
        expectCreditsAgree();

        server.force("dodura01", "dodura01_mirage");
        tap("Go/Spin");
        waitUntilIdle();
        const auto folds = mutationsOf<PaperFoldMutation>();
        ASSERT_EQ(folds.count(), 1) << bonus;
        for (const PaperFoldMutation::PaperFold& fold : folds[0]->paperFolds)
            EXPECT_EQ(nameAt(fold.toReelID, fold.toGame, fold.rowID), "WD") << bonus;
        expectCreditsAgree();
    }
}

TEST_F(MultiGamePlayTest, TheFirstCaravanStopsThenItsFrontReelsThenTheSecondCaravanAndItsFrontReels)
{
    enter("dodura01");
    tap("Go/Spin");
    const auto engine = [] { return SlotBaseGame::instance()->engine; };
    waitFor("the reels to spin", [&] { return !engine()->isStopped(); });
    screenshot("dodura01_spinning.png");
    // Each reel as it comes to rest, by its layer and its place on that layer.
    List<std::pair<int, int>> stopped;
    for (int frame = 0; frame < 2400 && stopped.count() < 16; ++frame) {
        for (const Shared<SlotReel>& reel : engine()->getAllSlotReels()) {
            const std::pair<int, int> stop{reel->layer, reel->reelID - 1};
            if (reel->isStopped() && !stopped.contains(stop))
                stopped.push_back(stop);
        }
        frames(1);
    }
    List<std::pair<int, int>> expected;
    for (const auto& [layer, reels] : {std::pair{0, 5}, {2, 3}, {1, 5}, {3, 3}}) {
        for (int reel = 0; reel < reels; ++reel)
            expected.push_back({layer, reel});
    }
    EXPECT_EQ(stopped, expected);
    waitUntilIdle();
    screenshot("dodura01_landed.png");
    expectCreditsAgree();
}

TEST_F(MultiGamePlayTest, TheDesertFreeSpinsPlayOneGameOfTenReelsThatStopFromTheLeft)
{
    enter("dodura01");
    server.force("dodura01", "dodura01_free_spins");
    tap("Go/Spin");
    const auto game = [] { return FreeSpinGame::instance().as<Dodura01FreeSpins>(); };
    waitFor("the free spins", [&] { return game() && game()->hasFreespinGameStarted; }, 60);
    ASSERT_EQ(game()->engine->getReelArray().count(), 10);

    // Each reel comes to rest only once every reel to its left has.
    waitFor("a free spin", [&] { return !game() || game()->engine->getReelArray()[9]->isSpinning(); }, 30);
    ASSERT_TRUE(game());
    int stopped = 0;
    for (int frame = 0; frame < 1200 && stopped < 10; ++frame) {
        const auto reels = game()->engine->getReelArray();
        int now = 0;
        while (now < reels.count() && reels[now]->isStopped())
            ++now;
        for (int reel = now; reel < reels.count(); ++reel)
            EXPECT_FALSE(reels[reel]->isStopped()) << "reel " << reel << " before reel " << now;
        if (now > stopped && now >= 5 && stopped < 5)
            screenshot("free_spins_dodura01_stopping.png");
        stopped = now;
        frames(1);
    }
    EXPECT_EQ(stopped, 10);
    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
}

TEST_F(MultiGamePlayTest, BigSymbolsPopUpOverTheSpinningReelsAndStayInPlaceOnceTheyStop)
{
    enter("dodura01");
    const Ref<Dodura01BigStickySymbols> module =
        SlotBaseGame::instance()->sceneObject()->component<Dodura01BigStickySymbols>();
    ASSERT_TRUE(module);
    server.force("dodura01", "dodura01_monument");
    tap("Go/Spin");
    // Frame by frame, to catch the first flash while it still shows.
    for (int frame = 0; frame < 2400 && module->revealedLargeSymbols.empty(); ++frame)
        frames(1);
    ASSERT_FALSE(module->revealedLargeSymbols.empty()) << "a big symbol over the spinning reels";
    EXPECT_FALSE(SlotBaseGame::instance()->engine->isStopped());
    {
        // The first caravan's flash over its front reels, which name a layer of their own; the second's over its own.
        const PaperFoldMutation::BigSymbol first = mutationsOf<PaperFoldMutation>()[0]->bigSymbols[0];
        const bool isFirstCaravan = first.gameLayer == 0 || first.gameLayer == 2;
        const bool isShort = first.size == 3;
        const Ref<Animator> left = isShort ? module->leftOverlay2x3 : module->leftOverlay2x7;
        const Ref<Animator> right = isShort ? module->rightOverlay2x3 : module->rightOverlay2x7;
        EXPECT_EQ(left->sceneObject()->isActive(), isFirstCaravan) << "layer " << first.gameLayer;
        EXPECT_EQ(right->sceneObject()->isActive(), !isFirstCaravan) << "layer " << first.gameLayer;
    }
    for (const int step : {1, 2, 3, 4}) {
        seconds(0.15);
        screenshot("pop_dodura01_spinning_" + std::to_string(step) + ".png");
    }
    waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
    seconds(0.3);
    screenshot("pop_dodura01_landed.png");
    EXPECT_TRUE(module->revealedLargeSymbols.empty());

    const auto mutations = mutationsOf<PaperFoldMutation>();
    ASSERT_EQ(mutations.count(), 1);
    ASSERT_FALSE(mutations[0]->bigSymbols.empty());
    for (const PaperFoldMutation::BigSymbol& big : mutations[0]->bigSymbols) {
        const std::string top = SlotSymbol::constructNameFromDimensions(big.symbolName, 2, big.size, 1, 1);
        EXPECT_EQ(nameAt(big.reelID, big.gameLayer, big.rowID + big.size - 1), top);
        EXPECT_EQ(nameAt(big.reelID + 1, big.gameLayer, big.rowID),
            SlotSymbol::constructNameFromDimensions(big.symbolName, 2, big.size, big.size, 2));

        // The big symbol's tile covers its cells and no more, so it stays within the reels.
        const auto shown = SlotBaseGame::instance()->engine->getVisibleSymbolsAt(big.reelID, big.gameLayer);
        const Ref<SceneObject> cell = shown[shown.count() - big.rowID - big.size]->sceneObject();
        const Ref<SceneObject> tile = cell ? cell->findDescendant("Block") : nullptr;
        ASSERT_TRUE(tile) << big.symbolName;
        const float row = SlotBaseGame::instance()->getSymbolVerticalSpacingAt(big.reelID, big.gameLayer);
        const float upper = cell->transform()->position().y + row / 2;
        const float lower = upper - static_cast<float>(big.size) * row;
        const float middle = tile->transform()->position().y;
        const float half = tile->transform()->worldScale().y / 2;
        EXPECT_LE(middle + half, upper + 0.01f) << big.symbolName << " x" << big.size;
        EXPECT_GE(middle - half, lower - 0.01f) << big.symbolName << " x" << big.size;
        EXPECT_GT(2 * half, (static_cast<float>(big.size) - 0.1f) * row) << big.symbolName << " x" << big.size;
    }
    waitUntilIdle();
    screenshot("pop_dodura01_paid.png");
    expectCreditsAgree();
    // The next spin starts from plain cells again.
    spin();
    expectCreditsAgree();
}

TEST_F(MultiGamePlayTest, AWildStackCrossesToTheSameReelOfTheOtherGameAndTurnsItWild)
{
    enter("gwtw01");
    server.force("gwtw01", "gwtw01_sunflower_stack");
    tap("Go/Spin");
    const auto transfersOf = [] {
        List<Shared<StandardMutation>> found;
        for (const auto& mutation : mutationsOf<StandardMutation>()) {
            if (mutation->type == "multi_reel_expanding_wild_transfer")
                found.push_back(mutation);
        }
        return found;
    };
    waitFor("the transfer", [&] { return !transfersOf().empty(); });
    for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        seconds(0.25);
        screenshot("stack_gwtw01_" + std::to_string(step) + ".png");
    }
    waitUntilIdle();
    screenshot("stack_gwtw01_landed.png");

    const auto transfers = transfersOf();
    ASSERT_EQ(transfers.count(), 1);
    ASSERT_FALSE(transfers[0]->toMutations.empty());
    for (const ReelToReelMutation& target : transfers[0]->toMutations) {
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(nameAt(target.reel, target.layer, row), "WD")
                << target.layer << ", " << target.reel << ", " << row;
    }
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

// Orchid Twins' Nectar game plays on its lotus reels one spin in five, and always when its bonus is forced: its last
// reel keeps spinning under a glow while the Morning Dew game stops beside it, and the game's own anticipations stay
// off.
TEST_F(MultiGamePlayTest, TheNectarGameOnItsLotusReelsHoldsItsLastReelUnderAGlow)
{
    enter("orchid01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<SceneObject> lotus = game->sceneObject()->find("Layers/Layer0/Nectar Reels");
    const Ref<SceneObject> glow = game->sceneObject()->find("Layers/Layer0/Last Reel Glow");
    ASSERT_TRUE(lotus && glow);
    ASSERT_FALSE(lotus->isActive());

    server.force("orchid01", "orchid01_nectar");
    tap("Go/Spin");
    waitFor("the lotus reels", [&] { return lotus->isActive(); });
    waitFor("the glow over the last reel", [&] { return glow->isActive(); });
    // Both games spin on under the glow for a moment before they begin to stop.
    seconds(1);
    const auto reels = game->engine->getAllSlotReels();
    EXPECT_TRUE(std::ranges::all_of(reels, [](const auto& reel) { return reel->isSpinning(); }));
    EXPECT_TRUE(glow->isActive());
    screenshot("orchid01_lotus_reels.png");
    // The Nectar game's reels carry the ids of the columns they cover, from the second: its last reel is the fourth.
    const Shared<SlotReel> last = game->engine->getSlotReelAt(3, -1, 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->reelID, 4);
    EXPECT_EQ(last->getReelSceneObject()->name(), "Reel2");
    const Ref<SceneObject> effect = last->getReelSceneObject()->find("Reel Anticipation(Clone)");
    EXPECT_TRUE(effect && effect->isActive()) << "the reel's own anticipation shows over it";
    waitFor("the last reel", [&] { return last->isStopped(); });
    frames(2);
    EXPECT_FALSE(glow->isActive());
    EXPECT_FALSE(effect && effect->isActive());
    waitUntilIdle();
    expectCreditsAgree();

    // A spin on the Nectar game's own reels brings neither.
    spinALoss("orchid01");
    EXPECT_FALSE(lotus->isActive());
    EXPECT_FALSE(glow->isActive());
}

/// Measures cells as a win's frames do.
class CellProbe : public OutcomeDisplayScript {
public:
    using OutcomeDisplayScript::attachTo;
};

TEST_F(MultiGamePlayTest, TheNectarGamesWinsAreFramedOverItsOwnReels)
{
    enter("orchid01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<CellProbe> probe = SceneObject::create("Probe")->addComponent<CellProbe>();
    ASSERT_TRUE(probe->attachTo(game.get()));
    // The Nectar game's reels are numbered by the columns they cover, from the second, so its first reel is not the
    // machine's first: each frame must still stand over the reel it names, measured as a line is, on the machine's
    // reels with the game's layer, or on the game's own.
    const auto nectar = game->engine.as<LayeredSlotEngine>()->getReelArrayByLayer(1);
    ASSERT_EQ(nectar.count(), 3);
    for (const auto& given : {game->engine->getReelArray(), nectar}) {
        for (int reel = 0; reel < nectar.count(); ++reel) {
            const Vec3 shown = nectar[reel]->getReelSceneObject()->transform()->position();
            for (int row = 0; row < 3; ++row) {
                const Vec3 cell = probe->getReelCenterPosition(given, reel, row, 1);
                EXPECT_NEAR(cell.x, shown.x, 0.01f) << reel << " " << row;
                EXPECT_GT(cell.y, row == 0 ? -1000.0f : probe->getReelCenterPosition(given, reel, row - 1, 1).y);
            }
        }
    }
}

} // namespace
} // namespace casino
