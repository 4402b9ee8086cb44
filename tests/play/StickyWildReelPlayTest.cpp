#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "games/bride01/Bride01FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/ReelData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The layered free spins of the wedding, abbey and waltz machines: a trigger wild on the first or last reel turns its
/// reel wild for the rest of the bonus, and the mega reel over the second reel sounds when it lands on a symbol.
class StickyWildReelPlayTest : public MachineVisitTest {
public:
    Ref<Bride01FreeSpins> startFreeSpins(const std::string& key)
    {
        // The abbey's bonuses open behind its calling cards.
        const Ref<Bride01FreeSpins> game =
            spinIntoFreeSpins<Bride01FreeSpins>(key, "free_spins", key == "downton01" ? "Root1/Pick Me" : "");
        EXPECT_TRUE(game);
        if (game)
            waitFor("their start", [&] { return game->didInit && game->engine; });
        return game;
    }

    /// The abbey cues each landing trigger at its stop, and the waltz plays none.
    void expectOwnCues(const std::string& key)
    {
        const Ref<Bride01FreeSpins> game = startFreeSpins(key);
        ASSERT_TRUE(game);
        const auto& played = Sounds::instance().played();
        EXPECT_EQ(key == "downton01", std::ranges::count(played, Bride01FreeSpins::DOWNTON01_INTRO_VO) > 0);
        waitFor("the first spin may be rewritten", [&] { return game->engine->isStopped(); }, 120);
        Sounds::instance().clearPlayed();
        landTriggersOnNextSpin(game);
        waitFor("the expansions", [&] { return game->isTransforming[1]; }, 60);
        EXPECT_EQ(countHeard(Bride01FreeSpins::DOWNTON01_WILD_INIT_SOUND), key == "downton01" ? 2 : 0);
        EXPECT_EQ(countHeard(Bride01FreeSpins::DOWNTON01_WILD_EXPAND_SOUND), key == "downton01" ? 1 : 0);
        waitUntilIdle();
        expectCreditsAgree();
    }

    /// The next free spin stops its first and last reels on a trigger wild. Only the look changes: the wins stay as
    /// the server booked them, so its record of the cells goes.
    static void landTriggersOnNextSpin(const Ref<Bride01FreeSpins>& game)
    {
        const Shared<FreeSpinsOutcome>& outcomes = game->outcomes();
        ASSERT_TRUE(outcomes && outcomes->entryCount() > 0);
        DataNode outcome = DataNode::parse(outcomes->entries->front()->getJsonObject()->toString());
        outcome.remove("debug_symbols");
        const auto reels = game->engine->getReelArrayByLayer(0);
        for (const int reel : {0, 5}) {
            const List<std::string>& strip = reels[reel]->reelData->reelStrip->symbols;
            const auto found = std::ranges::find(strip, std::string(Bride01FreeSpins::TRIGGER_SYMBOL));
            ASSERT_NE(found, strip.end()) << "reel " << reel << " carries no trigger";
            outcome["reel_stops"][reel] = std::to_string(found - strip.begin());
        }
        outcomes->entries->front() = makeShared<SlotOutcome>(JSON::parse(outcome.toText()));
    }

    static bool showsOnly(const Shared<SlotReel>& reel, const std::string& name)
    {
        return std::ranges::all_of(
            reel->visibleSymbols, [&](const Shared<SlotSymbol>& symbol) { return symbol->name == name; });
    }

    /// How often the sound was heard since the record was last cleared.
    static int countHeard(const std::string& name)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), name));
    }
};

TEST_F(StickyWildReelPlayTest, TriggersOnTheFirstAndLastReelsExpandTogetherAndTheReelsStayWildAndSilent)
{
    const Ref<Bride01FreeSpins> game = startFreeSpins("bride01");
    ASSERT_TRUE(game);
    waitFor("the first spin may be rewritten", [&] { return game->engine->isStopped(); }, 120);
    ASSERT_GT(game->outcomes()->entryCount(), 1);
    Sounds::instance().clearPlayed();
    landTriggersOnNextSpin(game);

    // Both expand at once, and only the first plays the opening sound.
    waitFor("the expansions", [&] { return game->isTransforming[1] || game->isTransforming[6]; }, 60);
    EXPECT_TRUE(game->isTransforming[1] && game->isTransforming[6]);
    EXPECT_TRUE(game->wildExpands[1]->isActive() && game->wildExpands[6]->isActive());
    EXPECT_EQ(countHeard(Bride01FreeSpins::WILD_INIT_SOUND), 1);
    waitFor("their end", [&] { return !game->isTransforming[1] && !game->isTransforming[6]; }, 10);
    // Two plays of one sound in the same frame are heard as one.
    EXPECT_GE(countHeard(Bride01FreeSpins::WILD_EXPAND_SOUND), 1);
    const auto reels = game->engine->getReelArray();
    waitFor("the wilds", [&] { return showsOnly(reels[0], "WD") && showsOnly(reels[5], "WD"); }, 5);
    EXPECT_FALSE(showsOnly(reels[2], "WD"));
    EXPECT_FALSE(game->wildExpands[1]->isActive());
    EXPECT_TRUE(game->wildOverlays[1]->sceneObject()->isActive() && game->wildOverlays[6]->sceneObject()->isActive());
    screenshotBothShapes("bride01_wild_reels");

    // The next spin keeps both reels wild under their overlays, and expands nothing new.
    const int left = game->outcomes()->entryCount();
    waitFor("the next spin", [&] { return game->outcomes()->entryCount() < left && !game->engine->isStopped(); }, 60);
    Sounds::instance().clearPlayed();
    waitFor("its stop", [&] { return game->engine->isStopped(); }, 60);
    frames(2);
    EXPECT_TRUE(showsOnly(game->engine->getReelArray()[0], "WD") && showsOnly(game->engine->getReelArray()[5], "WD"));
    EXPECT_EQ(countHeard(Bride01FreeSpins::WILD_INIT_SOUND), 0);
    EXPECT_TRUE(game->hasTW[1] && game->hasTW[6]);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(StickyWildReelPlayTest, TheAbbeyCuesEachLandingTriggerAndSpeaksItsIntro)
{
    expectOwnCues("downton01");
}

TEST_F(StickyWildReelPlayTest, TheWaltzDropsItsReelsAndCuesNoLandingTrigger)
{
    expectOwnCues("gravenna03");
    screenshotBothShapes("gravenna03_free_spins");
}

} // namespace
} // namespace casino
