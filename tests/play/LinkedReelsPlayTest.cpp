#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "games/gravenna01/Gravenna01.h"
#include "games/gravenna01/gravenna01FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The crypt machine: twenty objects thrown in when free spins are won, and free spins whose linked reels show one
/// wide vampire under a frame of their width.
class LinkedReelsPlayTest : public MachineVisitTest {
public:
    /// The next free spin's outcome with its linked strips swapped for these, a JSON object of reel number to strip,
    /// or none when empty, and every reel stopped at its strip's start. Only the look changes: the wins stay as the
    /// server booked them, so the server's record of the cells goes.
    static void rewriteNextReelStrips(const Ref<gravenna01FreeSpins>& game, const std::string& strips, List<int> reels)
    {
        const Shared<FreeSpinsOutcome>& outcomes = game->outcomes();
        ASSERT_TRUE(outcomes && outcomes->entryCount() > 0);
        DataNode outcome = DataNode::parse(outcomes->entries->front()->getJsonObject()->toString());
        outcome.remove("reel_strips");
        outcome.remove("linked_reels");
        outcome.remove("debug_symbols");
        outcome["reel_stops"] = DataNode::array({"0", "0", "0", "0", "0"});
        if (!strips.empty()) {
            outcome["reel_strips"] = DataNode::parse(strips);
            for (const int reel : reels)
                outcome["linked_reels"].push(std::to_string(reel));
        }
        outcomes->entries->front() = makeShared<SlotOutcome>(JSON::parse(outcome.toText()));
    }

    static std::string firstSymbolOf(const Ref<gravenna01FreeSpins>& game, int reel)
    {
        const auto symbols = game->engine->getVisibleSymbolsAt(reel, -1);
        return symbols.empty() ? std::string() : symbols.front()->name;
    }

    static int activeFrame(const Ref<gravenna01FreeSpins>& game)
    {
        for (int i = 0; i < game->frames.count(); ++i) {
            if (game->frames[i]->isActive())
                return i;
        }
        return -1;
    }
};

TEST_F(LinkedReelsPlayTest, AWonBonusThrowsTwentyObjectsAndEachFreeSpinShowsItsLinkedRunUnderAFrameOfItsWidth)
{
    enter("gravenna01");
    const Ref<Gravenna01> base = SlotBaseGame::instance()->sceneObject()->component<Gravenna01>();
    ASSERT_TRUE(base);
    server.force("gravenna01", "free_spins");
    tap("Go/Spin");
    waitFor("the thrown objects", [&] { return base->transitionParent->childCount() > 0; }, 60);
    EXPECT_EQ(base->transitionParent->childCount(), Gravenna01::TRANSITION_OBJECT_COUNT) << "all in one frame";
    seconds(1.5);
    screenshotBothShapes("gravenna01_transition");

    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Ref<gravenna01FreeSpins> game = FreeSpinGame::instance()->sceneObject()->component<gravenna01FreeSpins>();
    ASSERT_TRUE(game);
    waitFor("their start", [&] { return game->didInit; });
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_EQ(firstSymbolOf(game, reel), gravenna01FreeSpins::TALL_SYMBOL) << reel;

    // Each spin as the server sent it: the frame of the run's width stands over its leftmost reel.
    for (int spin = 0; spin < 3 && game->outcomes()->entryCount() > 0; ++spin) {
        const OrderedMap<int, std::string> strips = game->outcomes()->entries->front()->getReelStrips();
        const int left = game->outcomes()->entryCount();
        waitFor("the spin", [&] { return game->outcomes()->entryCount() == left - 1; }, 120);
        ASSERT_GE(strips.count(), 2);
        EXPECT_EQ(activeFrame(game), strips.count() - 2);
        int leftmost = 99;
        for (const auto& [reel, strip] : strips)
            leftmost = std::min(leftmost, reel);
        EXPECT_FLOAT_EQ(game->frames[strips.count() - 2]->transform()->localPosition().x,
            game->widgetReels[leftmost - 1]->localPosition().x);
    }

    // Three reels from the second: the wide vampire on reel index 1, in the frame for three.
    waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped(); }, 120);
    if (game->outcomes()->entryCount() > 1) {
        const int left = game->outcomes()->entryCount();
        rewriteNextReelStrips(game,
            R"({"2":"gravenna01_free_spins_linked","3":"gravenna01_free_spins_linked","4":"gravenna01_free_spins_linked"})",
            {2, 3, 4});
        waitFor("the reveal", [&] { return activeFrame(game) == 1 && firstSymbolOf(game, 1) == "M1-4A-3A"; }, 60);
        EXPECT_FLOAT_EQ(game->frames[1]->transform()->localPosition().x, game->widgetReels[1]->localPosition().x);
        screenshotBothShapes("gravenna01_linked_three");
        waitFor("the spin", [&] { return game->outcomes()->entryCount() == left - 1; }, 60);

        // A spin that links no reels shows no run and is spun all the same.
        waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped(); }, 120);
        rewriteNextReelStrips(game, "", {});
        waitFor("the unlinked spin", [&] { return game->outcomes()->entryCount() == left - 2; }, 60);
    }
    waitUntilIdle();
    EXPECT_EQ(base->transitionParent->childCount(), 0) << "the thrown objects go with the bonus";
}

TEST_F(LinkedReelsPlayTest, TheFreeSpinsPayWhatTheServerBooked)
{
    enter("gravenna01");
    server.force("gravenna01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(LinkedReelsPlayTest, TheLionMachineFlaresOverEachLinkedRunAndClearsWhatItThrewFromItsReels)
{
    enter("osa04");
    const Ref<Gravenna01> base = SlotBaseGame::instance()->sceneObject()->component<Gravenna01>();
    ASSERT_TRUE(base);
    server.force("osa04", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Ref<gravenna01FreeSpins> game = FreeSpinGame::instance()->sceneObject()->component<gravenna01FreeSpins>();
    ASSERT_TRUE(game);
    waitFor("their set-up", [&] { return game->engine && game->outcomes(); }, 30);
    const int entries = game->outcomes()->entryCount();
    waitFor("the first spin", [&] { return game->outcomes()->entryCount() < entries; }, 60);

    const OrderedMap<int, std::string> strips = game->outcomes()->entries->front()->getReelStrips();
    waitFor("the flare", [&] { return game->animatedFlashFullscreen->sceneObject()->isActive(); }, 60);
    int leftmost = 99;
    for (const auto& [reel, strip] : strips)
        leftmost = std::min(leftmost, reel);
    EXPECT_FLOAT_EQ(game->animatedFlashFullscreen->transform()->localPosition().x,
        game->getReelRootsAt(leftmost - 1)->transform()->localPosition().x + (strips.count() - 2) * 0.75f + 0.75f);
    screenshotBothShapes("osa04_flare");
    waitUntilIdle();
    expectCreditsAgree();
    EXPECT_EQ(base->transitionParent->childCount(), 0) << "the leaves grown over the reels go with the bonus";
}

} // namespace
} // namespace casino
