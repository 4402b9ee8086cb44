/*
 * Plays the zezadeveri01 machine through spins whose outcomes are forced or rewritten, and checks
 * what shows on the reels and when. The first test spins the base game until three cells turn
 * wild, then follows those cells through the stop, a refused spin and a switch of the tint. The
 * second enters the free spins, rewrites the mutations of coming spins and times the hero's zaps
 * in game time. Both poll through waitFor, since much of what they check is in place only while
 * the reels turn, and both end with the credits check once the machine is idle.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/data/PlayerResource.h"
#include "core/scene/CommonTransform.h"
#include "games/zezadeveri01/T1FreeSpins.h"
#include "games/zezadeveri01/Zezadeveri01.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/FreeSpinRewrites.h"
#include "tests/support/MachineVisitTest.h"
#include "ui/effects/particles/AutoDestroyParticleSystem.h"

#include <algorithm>

namespace casino {
namespace {

using Cells = List<std::pair<int, int>>;

/// The film machine, played as a player would: a reticle that fires at the cells the server turns wild while the
/// reels spin, and free spins whose hero zaps whole reels wild.
class InfraredPlayTest : public MachineVisitTest {
public:
    // The mutation numbers reels and rows from 1 and the engine's helpers from 0, so both are
    // lowered by one: key 3 with rows 1 and 2 gives the cells (2, 0) and (2, 1).
    static Cells cellsOf(const Shared<StandardMutation>& mutation)
    {
        Cells cells;
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows)
                cells.push_back({key - 1, row - 1});
        }
        return cells;
    }

    // Counts over the whole list of played sounds, so a caller that wants one spin's shots must
    // clear that list before the spin.
    static int fires()
    {
        const List<std::string>& played = Sounds::instance().played();
        return static_cast<int>(std::count(played.begin(), played.end(), Zezadeveri01::FIRE_SOUND));
    }
};

// The cells found in the last spin of the search loop are carried through the rest of the test, so
// the steps depend on their order: wild looks at the stop, then the refused spin that undoes them,
// then the tint.
TEST_F(InfraredPlayTest, ThreeCellsAreFiredAtOnceEachAndLookWildUntilTheNextValidationEvenARefusedOne)
{
    enter("zezadeveri01");
    const Ref<Zezadeveri01> game = SlotBaseGame::instance()->sceneObject()->component<Zezadeveri01>();
    ASSERT_TRUE(game && game->targetor && game->targetorOverlay && game->targetorExplosionTemplate);
    // The film lies over the whole reel window, out to the frame's gaps, so that no strip of the reels shows beside it.
    const Ref<SceneObject> gaps = game->sceneObject()->find("Background/Gaps");
    ASSERT_TRUE(gaps);
    // The world scale is taken as the full width and height, so half of it on either side of the
    // position gives the edges to compare with the film's.
    const Vec3 gapsHalf = CommonTransform::getWorldScale(gaps->transform()) / 2;
    const Vec3 gapsAt = gaps->transform()->position();
    const Bounds film = game->targetorOverlay->bounds();
    EXPECT_NEAR(film.min().x, gapsAt.x - gapsHalf.x, 0.06f);
    EXPECT_NEAR(film.max().x, gapsAt.x + gapsHalf.x, 0.06f);
    EXPECT_NEAR(film.min().y, gapsAt.y - gapsHalf.y, 0.06f);
    EXPECT_NEAR(film.max().y, gapsAt.y + gapsHalf.y, 0.06f);

    // The server draws one to three cells; the spin with three is the one to watch.
    Shared<StandardMutation> mutation;
    List<Ref<SceneObject>> explosions;
    int overlaysSeen = 0;
    // Ends at the first spin with three cells, or after 25 spins; the mutation is declared outside
    // so that the last spin's cells can still be read below.
    for (int spin = 0; spin < 25 && !(mutation && mutation->totalNumberOfMutations == 3); ++spin) {
        waitUntilIdle();
        // The sounds, explosions and overlay peak start afresh for each spin, because they are
        // compared with that spin's own number of cells.
        Sounds::instance().clearPlayed();
        explosions.clear();
        overlaysSeen = 0;
        server.force("zezadeveri01", "zezadeveri01_infrared_wilds");
        tap("Go/Spin");
        waitFor("the infrared", [&] { return game->infraredMode; }, 30);
        mutation = game->mutationManager->mutations.front().as<StandardMutation>();
        ASSERT_TRUE(mutation);
        EXPECT_TRUE(game->targetor->sceneObject()->isActive());
        bool shot = false;
        waitFor(
            "the reels stopping",
            [&] {
                // The explosions are gathered at each poll, since an effect that destroys itself
                // may be gone by the stop. One that lasts several frames is counted once, thanks
                // to the contains check.
                for (const Ref<Transform>& child : game->transform()->children()) {
                    if (child->sceneObject()->component<AutoDestroyParticleSystem>()
                        && !explosions.contains(child->sceneObject()))
                        explosions.push_back(child->sceneObject());
                }
                // The overlay list is emptied by the stop, so its highest count is kept while the
                // spin runs.
                overlaysSeen = std::max(overlaysSeen, game->mutationWildSymbols.count());
                // Two overlays out of three is the middle of the firing; the flag keeps later
                // polls with the same count from taking the picture again.
                if (mutation->totalNumberOfMutations == 3 && !shot && game->mutationWildSymbols.count() == 2) {
                    shot = true;
                    screenshotBothShapes("zezadeveri01_infrared");
                }
                // The poll that sees the mode switched off is left out, as the reels may by then
                // have begun to stop.
                if (game->infraredMode)
                    EXPECT_TRUE(game->engine->state == SlotEngine::EState::BeginSpin
                        || game->engine->state == SlotEngine::EState::Spinning)
                        << "the reels spin while it fires";
                return !game->infraredMode;
            },
            30);
        EXPECT_EQ(fires(), mutation->totalNumberOfMutations);
        EXPECT_EQ(explosions.count(), mutation->totalNumberOfMutations);
        EXPECT_EQ(overlaysSeen, mutation->totalNumberOfMutations);
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
    }
    // Fails here if none of the spins drew three cells, before the checks below rely on that
    // number.
    ASSERT_EQ(mutation->totalNumberOfMutations, 3);
    EXPECT_TRUE(game->mutationWildSymbols.empty()) << "the overlays go back to the pool at the stop";
    EXPECT_FALSE(game->targetor->sceneObject()->isActive());

    // The cells keep their names but take the wild's data and look.
    const Cells cells = cellsOf(mutation);
    // Kept in the same order as the cells, so that names[i] belongs to cells[i] when both are read
    // again after the refused spin.
    List<std::string> names;
    for (const auto& [reel, row] : cells) {
        const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(game, reel, row);
        names.push_back(symbol->name);
        EXPECT_NE(symbol->serverName(), "WD") << "the reel keeps its symbol";
        EXPECT_EQ(symbol->animator()->info->name, "WD");
        EXPECT_TRUE(symbol->animator()->isWildShowing());
    }
    EXPECT_EQ(game->mutatedSymbols.count(), 3);
    seconds(0.5);
    screenshotBothShapes("zezadeveri01_wild_looks");
    waitUntilIdle();
    expectCreditsAgree();

    // A spin that the player cannot pay for is refused, and the cells still go back to their own look.
    const int64_t credits = SlotsPlayer::instance()->credits->amount;
    // One credit short of the bet: with a bet of 100 the balance would be 99.
    SlotsPlayer::instance()->credits->amount = SpinPanel::betAmount() - 1;
    EXPECT_FALSE(game->validateSpin());
    // Put back at once, or the credits check at the end would compare the server's balance with
    // the lowered one.
    SlotsPlayer::instance()->credits->amount = credits;
    closeDialogs();
    EXPECT_TRUE(game->mutatedSymbols.empty());
    for (int i = 0; i < cells.count(); ++i) {
        const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(game, cells[i].first, cells[i].second);
        EXPECT_EQ(symbol->name, names[i]);
        EXPECT_EQ(symbol->animator()->info->name, symbol->name);
        EXPECT_FALSE(symbol->animator()->isWildShowing());
    }

    // Symbols lent while the infrared is on are tinted, and white once it is off.
    const auto colourOf = [](const Ref<SymbolAnimator>& animator) {
        // Inactive children are included because the symbol may already be back in the pool when
        // its colour is read.
        return animator->componentsInChildren<Sprite>(Include::Inactive).front()->color();
    };
    game->setInfrarredMode(true);
    const Ref<SymbolAnimator> tinted = game->getSymbolInstance("M1");
    EXPECT_EQ(colourOf(tinted), game->targetorModulationColor);
    EXPECT_EQ(colourOf(ReelHelpers::symbolFromBottom(game, 0, 0)->animator()), game->targetorModulationColor);
    // Released before the mode goes off, so that the next colour check looks at a symbol lying in
    // the pool and not at one still lent out.
    game->releaseSymbolInstance(tinted);
    game->setInfrarredMode(false);
    EXPECT_EQ(colourOf(tinted), Color::white()) << "the pool's symbols are whitened with the reels'";
    EXPECT_EQ(colourOf(ReelHelpers::symbolFromBottom(game, 0, 0)->animator()), Color::white());
    const Ref<SymbolAnimator> plain = game->getSymbolInstance("M2");
    EXPECT_EQ(colourOf(plain), Color::white());
    game->releaseSymbolInstance(plain);

    waitUntilIdle();
    expectCreditsAgree();
}

// The first rewritten spin is timed from the start of its first zap; the later ones check just
// which banners stand at the stop and which errors are told.
TEST_F(InfraredPlayTest, TheHeroZapsEachNamedReelInTurnBeforeTheStopAndAReelItDoesNotHaveIsPassedOver)
{
    const Ref<T1FreeSpins> game = spinIntoFreeSpins<T1FreeSpins>("zezadeveri01", "zezadeveri01_zapped_reels");
    ASSERT_TRUE(game);
    waitFor("their start", [&] { return game->didInit; });
    ASSERT_EQ(game->expandedWildSymbols.count(), T1FreeSpins::REEL_COUNT);
    ASSERT_EQ(game->freespinsZapBorderTemplates.count(), T1FreeSpins::REEL_COUNT);
    EXPECT_FALSE(game->mutationManager->isLingering);
    for (int reel = 0; reel < T1FreeSpins::REEL_COUNT; ++reel) {
        EXPECT_NEAR(game->expandedWildSymbols[reel]->transform()->position().x,
            game->getReelRootsAt(reel, -1, -1)->transform()->position().x, 1e-3)
            << "each banner stands over its reel";
    }
    const Ref<ClipPlayer> hero = game->zezadeveriCharacter->component<ClipPlayer>();
    // Lists the reels whose banner is active in rising order, whatever order they were zapped in,
    // so the result can be compared with a plain list.
    const auto shown = [&] {
        List<int> reels;
        for (int reel = 0; reel < T1FreeSpins::REEL_COUNT; ++reel) {
            if (game->expandedWildSymbols[reel]->isActive())
                reels.push_back(reel);
        }
        return reels;
    };
    const auto spinning = [&] { return game->engine->state == SlotEngine::EState::Spinning; };

    // Reels 1 then 3: each zap, border and banner in turn, and the outcome only after both.
    rewriteNextMutations(game, R"([{"type":"multi_reel_replacement","reels":[1,3],"symbol":"WD"}])");
    const int waiting = game->outcomes()->entryCount();
    // The count of outcomes left falls when a spin takes its own, which tells the rewritten spin
    // from the one before; the playing hero then marks the start of the zap.
    waitFor("the first zap", [&] { return game->outcomes()->entryCount() < waiting && hero->isPlaying(); }, 60);
    const double start = Time::gameTime();
    EXPECT_TRUE(hero->isPlaying("zap_reel2")) << "reel index 1 plays the clip that names reel 2";
    EXPECT_TRUE(shown().empty()) << "the last spin's banners are hidden";
    waitFor("the first border", [&] { return game->freespinsZapBorderTemplates[1]->isActive(); }, 5);
    EXPECT_NEAR(Time::gameTime() - start, game->handZapWaitTimes[1], 0.05);
    waitFor("the first banner", [&] { return shown() == List<int>{1}; }, 5);
    // The banner follows its border by half a second: with a wait of 0.4 the border shows at 0.4
    // and the banner at 0.9.
    EXPECT_NEAR(Time::gameTime() - start, game->handZapWaitTimes[1] + 0.5, 0.05);
    frames(10);
    screenshotBothShapes("zezadeveri01_zap");
    waitFor("the second zap", [&] { return hero->isPlaying("zap_reel4"); }, 5);
    EXPECT_TRUE(spinning()) << "the reels spin on between the zaps";
    EXPECT_FALSE(game->freespinsZapBorderTemplates[1]->isActive());
    waitFor("the second banner", [&] { return shown() == List<int>{1, 3}; }, 5);
    EXPECT_TRUE(spinning());
    waitFor("the reels stopping", [&] { return !spinning(); }, 5);
    // Each zap lasts its reel's wait plus one second, one after the other: waits of 0.4 and 0.6
    // would stop the reels at 3.0.
    EXPECT_NEAR(Time::gameTime() - start, game->handZapWaitTimes[1] + 1 + game->handZapWaitTimes[3] + 1, 0.1);
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
    seconds(0.5);
    screenshotBothShapes("zezadeveri01_zapped_wilds");

    // A reel the game does not have is told of and passed over; the spin still stops, and so does one without.
    struct Case {
        const char* mutations;
        List<int> zapped;
        List<const char*> errors;
    };
    const Case cases[] = {
        {R"([{"type":"multi_reel_replacement","reels":[7,2],"symbol":"WD"}])", {2}, {"names reel 7"}},
        {"", {}, {}},
        {R"([{"type":"multi_reel_replacement","reels":[-1,5],"symbol":"WD"}])", {}, {"names reel -1", "names reel 5"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mutations);
        // The rewrite has to come between spins, before the next one takes its outcome.
        waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped(); }, 60);
        // With no free spins left there is nothing to rewrite, so the remaining cases are not
        // played.
        if (game->outcomes()->entryCount() == 0)
            break;
        for (const char* error : test.errors)
            expectError(error);
        rewriteNextMutations(game, test.mutations);
        const int left = game->outcomes()->entryCount();
        waitFor("the spin", [&] { return game->outcomes()->entryCount() < left; }, 60);
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
        // For reels 7 and 2 just banner 2 stands. The case after it expects none, which also shows
        // that banner 2 was hidden again.
        EXPECT_EQ(shown(), test.zapped);
        log.take();
    }

    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance()) << "the free spins ended";
    expectCreditsAgree();
}

} // namespace
} // namespace casino
