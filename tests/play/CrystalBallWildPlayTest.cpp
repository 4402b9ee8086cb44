#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "games/oz02/Oz02.h"
#include "games/oz02/Oz02FreeSpins.h"
#include "games/oz02/Oz02TopIcon.h"
#include "platform/base/DataNode.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/PaidAsWildWatch.h"

#include <algorithm>

namespace casino {
namespace {

/// The hourglass machine: a crystal ball that makes one symbol wild for a spin, and in the free spins a monkey that
/// carries each new wild to the top bar, where it stays wild to the end.
class CrystalBallWildPlayTest : public MachineVisitTest {
public:
    static Held<Oz02> game() { return SlotBaseGame::instance().as<Oz02>(); }

    static int ballCopies(const Ref<SceneObject>& root)
    {
        int copies = 0;
        for (const Ref<Transform>& child : root->transform()->children())
            copies += child->sceneObject()->name() == "Crystal Ball(Clone)";
        return copies;
    }

    /// Whether a new instance of the symbol shows its wild look, drawn over it.
    static bool isDrawnWild(const Ref<ReelGame>& reelGame, const std::string& name)
    {
        const Ref<SymbolAnimator> animator = reelGame->getSymbolInstance(name, 2);
        const Ref<SceneObject> overlay = animator ? animator->sceneObject()->findDescendant("Wild Overlay") : nullptr;
        const bool isWild = animator && animator->isWildShowing() && overlay && overlay->isActive();
        reelGame->releaseSymbolInstance(animator);
        return isWild;
    }

    /// The cells of the spin at rest that its lines paid as the ball's wild, standing in for another symbol.
    static List<Shared<SlotSymbol>> cellsPaidAsWild()
    {
        List<Shared<SlotSymbol>> cells;
        const Held<Oz02> oz = game();
        const Ref<OutcomeDisplayController> controller = oz->outcomeDisplayController;
        const Shared<PayTable> payTable = controller->getPayTableForOutcome(oz->outcome);
        const Ref<PaylineOutcomeDisplayModule> lines =
            controller->sceneObject()->component<PaylineOutcomeDisplayModule>();
        if (oz->mutationTarget.empty() || !payTable || !lines)
            return cells;
        for (const Shared<SlotOutcome>& win : oz->outcome->getSubOutcomes()) {
            const PayTable::LineWin* lineWin = payTable->lineWins.find(win->getWinId());
            if (!lineWin || lineWin->symbol == oz->mutationTarget)
                continue;
            for (const Shared<SlotSymbol>& symbol : lines->getSetOfWinningSymbols(win)) {
                if (SlotSymbol::getServerNameFromName(symbol->name) == oz->mutationTarget)
                    cells.push_back(symbol);
            }
        }
        return cells;
    }

    /// Spins crystal balls until a line pays one of the cells that the ball turned wild, and looks at the reels a
    /// while.
    List<Shared<SlotSymbol>> spinUntilACellIsPaidAsWild()
    {
        for (int tries = 0; tries < 40; ++tries) {
            server.force("oz02", "oz02_crystal_ball");
            spin();
            seconds(2);
            if (List<Shared<SlotSymbol>> cells = cellsPaidAsWild(); !cells.empty())
                return cells;
        }
        ADD_FAILURE() << "No line paid a cell of the ball's symbol in 40 spins";
        return {};
    }

    /// The next free spin's crystal ball names this symbol.
    static void nameInNextBall(const Ref<Oz02FreeSpins>& freeSpins, const std::string& symbol)
    {
        const Shared<FreeSpinsOutcome>& outcomes = freeSpins->outcomes();
        ASSERT_TRUE(outcomes && outcomes->entryCount() > 0);
        DataNode outcome = DataNode::parse(outcomes->entries->front()->getJsonObject()->toString());
        outcome["mutations"] =
            DataNode::array({DataNode::object({{"type", "symbol_wild_overlay"}, {"replace_symbol", symbol}})});
        outcome.remove("debug_symbols");
        outcomes->entries->front() = makeShared<SlotOutcome>(JSON::parse(outcome.toText()));
    }
};

TEST_F(CrystalBallWildPlayTest, TheBallHoldsTheReelsForItsWholeSequenceDrawsTheSymbolWildFromItsMomentAndGoes)
{
    enter("oz02");
    const Ref<SceneObject> root = game()->crystalBall->transform()->parent()->sceneObject();
    waitFor("the machine", isMachineIdle);
    Data::debugMode = true;
    pressKey(KeyCode::Alpha3);
    Data::debugMode = false;
    waitFor("the ball", [&] { return ballCopies(root) == 1; });
    const float shown = Time::gameTime();
    const std::string target = game()->mutationTarget;
    ASSERT_FALSE(target.empty());
    EXPECT_FALSE(isDrawnWild(game().get(), target)) << "drawn before the moment, it keeps its look";
    screenshotBothShapes("oz02_crystal_ball");
    waitFor("the moment", [] { return game()->doWildReplacement; }, 10);
    EXPECT_NEAR(Time::gameTime() - shown, 4.25, 0.05);
    EXPECT_TRUE(isDrawnWild(game().get(), target));
    EXPECT_FALSE(isDrawnWild(game().get(), target == "M1" ? "M2" : "M1"));
    waitFor("the ball's end", [&] { return ballCopies(root) == 0; }, 10);
    EXPECT_NEAR(Time::gameTime() - shown, 7.25, 0.05);
    EXPECT_FALSE(game()->engine->isStopped()) << "the reels stop only after the sequence";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CrystalBallWildPlayTest, TheMonkeyCarriesEachWildToItsIconFromAlternateSidesAndTheWildsAddUp)
{
    enter("oz02");
    server.force("oz02", "oz02_free_crystal_ball");
    server.force("oz02", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Ref<Oz02FreeSpins> freeSpins = FreeSpinGame::instance()->sceneObject()->component<Oz02FreeSpins>();
    ASSERT_TRUE(freeSpins);
    waitFor("their start", [&] { return freeSpins->didInit; });
    const float firstX = freeSpins->flyPathPoints[0]->localPosition().x;
    waitFor("the monkey", [&] { return freeSpins->monkey->isActive() && freeSpins->doWildReplacement; }, 60);
    EXPECT_FLOAT_EQ(freeSpins->flyPathPoints[0]->localPosition().x, -firstX) << "the first flight's side";
    const std::string first = freeSpins->mutationTarget;
    const int icon = freeSpins->topIconIndexOf(first);
    ASSERT_GE(icon, 0) << first;
    screenshotBothShapes("oz02_monkey");
    waitFor("the icon", [&] { return freeSpins->topIcons[icon]->isOn(); }, 10);
    waitFor("the flight's end", [&] { return !freeSpins->monkey->isActive(); }, 10);
    EXPECT_TRUE(isDrawnWild(freeSpins, first));
    screenshotBothShapes("oz02_top_bar");

    // A ball naming a symbol without an icon on the bar makes it wild all the same and hands the spin over.
    waitFor("the next spin may be rewritten", [&] { return freeSpins->engine->isStopped(); }, 60);
    if (freeSpins->outcomes()->entryCount() > 0) {
        const int left = freeSpins->outcomes()->entryCount();
        nameInNextBall(freeSpins, "F7");
        waitFor("that spin", [&] { return freeSpins->outcomes()->entryCount() == left - 1; }, 60);
        waitFor("its stop", [&] { return freeSpins->engine->isStopped(); }, 30);
        EXPECT_TRUE(freeSpins->activeWilds.contains("F7"));
        EXPECT_TRUE(isDrawnWild(freeSpins, first)) << "the wilds of earlier spins stay";
        EXPECT_TRUE(isDrawnWild(freeSpins, "F7"));
    }
    waitUntilIdle();
    expectCreditsAgree();
}

// The ball's symbol, drawn plain, would leave the player a line of clouds and dogs paid as five clouds: each cell that
// a line pays as the wild shows the wild over it, and the walk's watch sees the difference.
TEST_F(CrystalBallWildPlayTest, ACellThatALinePaysAsTheBallsWildShowsTheWild)
{
    enter("oz02");
    waitFor("the machine", isMachineIdle);
    PaidAsWildWatch watch;
    afterEachFrame = [&] { watch.frame(); };

    // Without the wild look that the machine gives its symbols, the cells are paid as wilds and drawn as they were.
    List<std::pair<Shared<SymbolInfo>, Ref<SceneObject>>> looks;
    for (const Shared<SymbolInfo>& info : game()->symbolTemplates)
        looks.emplace_back(info, std::exchange(info->wildOverlaySceneObject, nullptr));
    ASSERT_FALSE(spinUntilACellIsPaidAsWild().empty());
    const std::string plain = watch.take();
    EXPECT_NE(plain.find("where line"), std::string::npos) << plain;
    screenshot("oz02_paid_as_wild_drawn_plain.png");

    for (const auto& [info, look] : looks)
        info->wildOverlaySceneObject = look;
    const List<Shared<SlotSymbol>> cells = spinUntilACellIsPaidAsWild();
    ASSERT_FALSE(cells.empty());
    for (const Shared<SlotSymbol>& cell : cells)
        EXPECT_TRUE(PaidAsWildWatch::isDrawnWild(*cell)) << cell->name << " on reel " << cell->reel->reelID;
    EXPECT_EQ(watch.take(), "");
    screenshotBothShapes("oz02_paid_as_wild");
    afterEachFrame = {};
    expectCreditsAgree();
}

} // namespace
} // namespace casino
