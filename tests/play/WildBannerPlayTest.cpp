#include "lobby/data/GameExperience.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <cmath>

namespace casino {
namespace {

/// The banner and cell wild machines, played as a player would: a warning on the way is a fault.
class WildBannerPlayTest : public MachineVisitTest {};

/// The reel of a free spin whose top symbol is the named one, or -1.
int reelTopped(const std::string& name)
{
    const Held<FreeSpinGame> game = FreeSpinGame::instance();
    if (!game || !game->engine || !game->engine->isStopped())
        return -1;
    const auto& reels = game->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        if (!reels[reel]->visibleSymbols.empty() && reels[reel]->visibleSymbols.front()->name == name)
            return reel;
    }
    return -1;
}

// Volcano Isle's crater stands over the middle of its fifth reel, so the lava cone that lights it waits in its own
// cell: slid down to the bottom one it covered that cell's symbol and left its own empty until the next spin.
TEST_F(WildBannerPlayTest, VolcanoIslesTriggerWildIsShownAgainInItsOwnCell)
{
    enter("volcano01");
    server.force("volcano01", "volcano01_eruption");
    tap("Go/Spin");
    waitUntilIdle();
    screenshot("volcano01_after_eruption.png");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const auto symbols = game->engine->getVisibleSymbolsAt(4);
    ASSERT_GE(symbols.count(), 2);
    int cones = 0;
    for (int one = 0; one < symbols.count(); ++one) {
        cones += symbols[one]->serverName() == "TW" ? 1 : 0;
        ASSERT_TRUE(symbols[one]->sceneObject()->isActive()) << symbols[one]->name;
        for (int other = one + 1; other < symbols.count(); ++other) {
            const float apart =
                std::abs(symbols[one]->transform()->position().y - symbols[other]->transform()->position().y);
            EXPECT_GT(apart, 0.5f) << symbols[one]->name << " stands on " << symbols[other]->name;
        }
    }
    EXPECT_EQ(cones, 1) << "the spin landed its cone on the fifth reel";
    expectCreditsAgree();
}

TEST_F(WildBannerPlayTest, AKiteRibbonInTheFreeSpinsStandsAsOneTallWild)
{
    enter("kite01");
    server.force("kite01", "kite01_free_ribbons");
    tap("Go/Spin");
    waitFor("a reel topped by the tall wild", [] { return reelTopped("WD-3A") >= 0; }, 300);
    const int reel = reelTopped("WD-3A");
    seconds(0.5);
    screenshot("kite01_tall_wild.png");
    // A look at the tall symbol itself, under the banners that cover it.
    List<Ref<SceneObject>> hidden;
    for (const std::string row : {"Wild Banners", "Doubled Banners"}) {
        if (const Ref<SceneObject> banners = find(row); banners && banners->isActive()) {
            banners->setActive(false);
            hidden.push_back(banners);
        }
    }
    frames(1);
    screenshot("kite01_tall_wild_uncovered.png");
    for (const Ref<SceneObject>& banners : hidden)
        banners->setActive(true);
    // The tall symbol stands for the whole reel, which the server paid as wild.
    for (const auto& symbol : FreeSpinGame::instance()->engine->getReelArray()[reel]->visibleSymbols)
        EXPECT_TRUE(symbol->serverName().starts_with("WD")) << symbol->name;
    waitUntilIdle();
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

/// Each banner or cell presentation of the base game, hurried by the stop button or left to autospin.
class WildPresentationTest
    : public WildBannerPlayTest,
      public testing::WithParamInterface<std::tuple<std::pair<const char*, const char*>, const char*>> {};

TEST_P(WildPresentationTest, IsPaidInFullWhenHurriedOrAutospun)
{
    const auto [machine, way] = GetParam();
    const auto [key, feature] = machine;
    enter(key);
    if (way == std::string("autospin")) {
        const int spinsBefore = GameExperience::totalSpinCount;
        server.force(key, feature);
        startTenAutospins();
        waitUntilIdle();
        EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
        EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0);
        expectCreditsAgree();
        return;
    }
    // Stopped at several points of the presentation: as it starts, amid its banners or cells, and near its end.
    for (const int wait : {5, 30, 70}) {
        SCOPED_TRACE(wait);
        server.force(key, feature);
        tap("Go/Spin");
        waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
        frames(wait);
        SpinPanel::instance()->clickStop();
        waitUntilIdle();
        if (wait == 30)
            screenshot(std::string("slam_") + key + ".png");
        expectCreditsAgree();
    }
    spin();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, WildPresentationTest,
    testing::Combine(testing::Values(std::pair{"oz05", "oz05_twisters"}, std::pair{"morwissa01", "morwissa01_bubbly"},
                         std::pair{"kite01", "kite01_ribbons"}, std::pair{"gen44", "gen44_aurora"},
                         std::pair{"volcano01", "volcano01_eruption"}, std::pair{"comet01", "comet01_starfall"},
                         std::pair{"pellastra01", "pellastra01_note_bombs"}, std::pair{"bev03", "bev03_fizz"},
                         std::pair{"prism01", "prism01_crystals"}, std::pair{"thunder01", "thunder01_trigger_wilds"},
                         std::pair{"meteor01", "meteor01_trigger_wilds"}, std::pair{"vine01", "vine01_trigger_wilds"},
                         std::pair{"gallery01", "gallery01_nudging_wild"}, std::pair{"pb01", "pb01_sword"}),
        testing::Values("slam", "autospin")),
    [](const auto& info) { return std::string(std::get<0>(info.param).first) + "_" + std::get<1>(info.param); });

} // namespace
} // namespace casino
