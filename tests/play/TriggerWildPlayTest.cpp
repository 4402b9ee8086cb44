#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

struct Presentation {
    const char* key;
    const char* feature;
    /// Seconds after the reels come to rest, when the presentation is under way.
    double after;
    bool inFreeSpins;
};

/// Each trigger-wild presentation caught in the middle, in the base game or in its free spins, and then paid in full.
class TriggerWildPlayTest : public MachineVisitTest, public testing::WithParamInterface<Presentation> {};

/// A reel game that has come to rest on a spin that shows a trigger symbol.
template <class Game>
bool restsOnATrigger(const Game& game)
{
    if (!game || !game->engine || !game->engine->isStopped() || !game->outcome)
        return false;
    for (const Shared<SlotSymbol>& symbol : game->engine->getAllVisibleSymbols()) {
        if (symbol->serverName() == "TW" || symbol->name.ends_with("-TW") || symbol->name == "WD-3C")
            return true;
    }
    return false;
}

TEST_P(TriggerWildPlayTest, IsCaughtBeforeItsWinsAndPaidInFull)
{
    const Presentation& shown = GetParam();
    enter(shown.key);
    server.force(shown.key, shown.feature);
    tap("Go/Spin");
    waitFor(
        "a stop with a trigger",
        [&] {
            return shown.inFreeSpins ? restsOnATrigger(FreeSpinGame::instance())
                                     : restsOnATrigger(SlotBaseGame::instance());
        },
        300);
    seconds(shown.after);
    screenshot(std::string("trigger_wild_") + shown.key + (shown.inFreeSpins ? "_free_spins" : "") + ".png");
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, TriggerWildPlayTest,
    testing::Values(Presentation{"thunder01", "thunder01_trigger_wilds", 0.3, false},
        Presentation{"thunder01", "thunder01_free_spins_trigger_wilds", 0.9, true},
        Presentation{"meteor01", "meteor01_trigger_wilds", 0.9, false},
        Presentation{"meteor01", "meteor01_free_spins_trigger_wilds", 0.4, true},
        Presentation{"vine01", "vine01_trigger_wilds", 0.3, false},
        Presentation{"vine01", "vine01_free_spins_lasting_wilds", 0.8, true},
        Presentation{"gallery01", "gallery01_nudging_wild", 0.1, false},
        Presentation{"gallery01", "gallery01_free_spins_lasting_wilds", 0.5, true},
        Presentation{"polar01", "polar01_free_spins_lasting_wilds", 1.5, true}),
    [](const auto& info) { return std::string(info.param.key) + (info.param.inFreeSpins ? "_free_spins" : ""); });

/// The pay box's trigger-wild feature comes up in about one forced spin in three.
TEST_F(MachineVisitTest, TheSwordsFeatureTurnsTheMarshsTriggerWildVariantsWild)
{
    enter("pb01");
    bool caught = false;
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        server.force("pb01", "pb01_sword");
        tap("Go/Spin");
        frames(3);
        waitFor(
            "the stop",
            [] {
                const auto game = SlotBaseGame::instance();
                return game && game->engine->isStopped() && game->outcome;
            },
            300);
        const List<std::string> features = SlotBaseGame::instance()->outcome->getReevaluationFeatureSymbols();
        caught = !features.empty() && features.front() == "TR";
        if (caught) {
            seconds(0.9);
            screenshot("trigger_wild_pb01.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(caught);
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getAllVisibleSymbols())
        EXPECT_FALSE(symbol->name.ends_with("-TW")) << "every variant turned wild";
}

/// Royal Gallery's meter lights a lamp for each trigger collected and bursts its portrait when one fills: both pop and
/// settle back, so a lit lamp shows at least its size at rest and a portrait that has burst is not left shrunken.
TEST_F(MachineVisitTest, RoyalGallerysMeterSettlesBackToItsSizeAfterLighting)
{
    spinIntoFreeSpins<FreeSpinGame>("gallery01", "gallery01_free_spins_lasting_wilds");
    const Ref<SceneObject> meter = FreeSpinGame::instance()->sceneObject()->find("Meter");
    ASSERT_TRUE(meter);
    std::vector<std::pair<Ref<SceneObject>, float>> pieces;
    for (const char* name : {"Portrait0", "Portrait1", "Portrait2", "Portrait3", "Light0", "Light1", "Light2", "Light3",
             "Light4", "Light5", "Light6", "Light7"}) {
        const Ref<SceneObject> piece = meter->find(name);
        ASSERT_TRUE(piece) << name;
        pieces.emplace_back(piece, piece->transform()->localScale().x);
    }
    waitFor("a stop with a trigger", [] { return restsOnATrigger(FreeSpinGame::instance()); }, 300);
    seconds(2.5);
    screenshot("gallery01_meter_lit.png");
    for (const auto& [piece, atRest] : pieces)
        EXPECT_GE(piece->transform()->localScale().x, atRest * 0.99f) << piece->name();
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
