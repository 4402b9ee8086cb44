#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "games/morwissa01/Morwissa01.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {
namespace {

/// The soirée's feature symbol beside the reels, played as a player would: a warning on the way is a fault.
class MultiplierPayBoxPlayTest : public GameTest {
public:
    void TearDown() override
    {
        log.expectNoWarnings();
        GameTest::TearDown();
    }

    LogRecorder log;
};

TEST_F(MultiplierPayBoxPlayTest, AFourSymbolLineRingsTheMultiplierInItsPayBoxAndPaysItMultiplied)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    server.force("morwissa01", "morwissa01_multiplier");
    tap("Go/Spin");
    const auto box = [] {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        const auto module = game ? game->sceneObject()->component<MultiplierPayBoxDisplayModule>() : nullptr;
        return module && module->featureSymbolPayBox && module->featureSymbolPayBox->isShowing;
    };
    waitFor("the pay box around the feature symbol", box, 300);
    const auto module = SlotBaseGame::instance()->sceneObject()->component<MultiplierPayBoxDisplayModule>();
    const List<std::string> features = SlotBaseGame::instance()->outcome->getReevaluationFeatureSymbols();
    ASSERT_FALSE(features.empty());
    EXPECT_EQ(module->getFeatureEnumName(), features.front());

    // Once the win celebration is over, the paylines go round, and the box comes and goes with the four-symbol one.
    waitUntilIdle();
    waitFor("the box hidden with its line", [&] { return !box(); }, 60);
    waitFor("the box back with its line", box, 60);
    seconds(0.5);
    screenshot("morwissa01_multiplier_pay_box.png");

    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
}

TEST_F(MultiplierPayBoxPlayTest, ASpinWithoutAFeatureSymbolForgetsTheLastOneSoItsFourSymbolLinesKeepTheirPreWin)
{
    startToLobby();
    openMachine("morwissa01");
    waitUntilIdle();
    const Ref<Morwissa01> game = SlotBaseGame::instance()->sceneObject()->component<Morwissa01>();
    ASSERT_TRUE(game);
    game->featureName = "W2";
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"reevaluations": [{"feature_symbol": "TR"}]})"));
    game->showFeatureSymbol();
    EXPECT_EQ(game->featureName, "TR");
    game->featureName = "W2";
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"outcomes": []})"));
    game->showFeatureSymbol();
    EXPECT_EQ(game->featureName, "");
    EXPECT_EQ(game->currentFeature, MultiplierPayBoxDisplayModule::Feature::None);
}

} // namespace
} // namespace casino
