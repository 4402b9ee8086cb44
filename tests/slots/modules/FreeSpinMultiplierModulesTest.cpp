/*
 * Tests a jackpot that is shown on a label, raised by word symbols and paid by play symbols, with
 * banners that change after a payout. `attach()` sets up the reels, the bonus manager and the
 * module, and `spinWith()` gives a spin its symbols and its mutation. The module needs both: the
 * symbols in view decide which step runs, and the mutation supplies the credits. Credits from the
 * server are multiplied by the bonus bet multiplier of 3 before they are shown or paid.
 */
#include "bonus/BonusBetMultiplier.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/wordgame/MultiplyingJackpotFreespinModule.h"
#include "store/CreditsEconomy.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

// Makes the module's inner state public, so that tests can skip the first-spin step and read the
// banner index.
class JackpotProbe : public MultiplyingJackpotFreespinModule {
public:
    using MultiplyingJackpotFreespinModule::bannerIndex;
    using MultiplyingJackpotFreespinModule::gameMultiplier;
    using MultiplyingJackpotFreespinModule::isFirstSpin;
};

/// The multiplying jackpot over reels that show the word game's special symbols, at a bonus bet multiplier of 3.
class MultiplyingJackpotTest : public MutationModuleTest {
public:
    Ref<JackpotProbe> attach(const Names& reelSymbols, int banners = 3)
    {
        for (const char* name : {"W3", "SC", "WD2"}) {
            // A copy of the first template under a new name; the original keeps its own, as the
            // copy is a separate object.
            const auto info = makeShared<SymbolInfo>(*game->symbolTemplates[0]);
            info->name = name;
            game->symbolTemplates.push_back(info);
        }
        Names strips;
        // Each strip repeats one symbol, so whatever the stop, a reel shows it in every visible
        // row.
        for (const std::string& symbol : reelSymbols)
            strips.push_back(addStrip(Names(8, symbol)));
        buildPlainMachine(strips);
        manager = spawn<BonusGameManager>();
        // Set before the module is added, which has the multiplier of 3 as soon as it is attached.
        manager->betMultiplierOverride = 3;
        presenter = spawn<BonusGamePresenter>();
        allowError("Failed to find GlobalSkuData for key jxt");
        return addModule<JackpotProbe>([&](JackpotProbe& module) {
            module.PLAY_BUTTON_PLAY_ANIM_NAME.clear();
            const Ref<SceneObject> bar = SceneObject::create("Jackpot", game->transform());
            module.jackpotLabelText = bar->addComponent<LabelWrapperComponent>();
            module.jackpotLabelText->setWidgetLabel(bar->addComponent<Label>());
            for (int index = 0; index < banners; ++index) {
                const Ref<SceneObject> banner = SceneObject::create("Banner", game->transform());
                // The first banner alone is lit, which agrees with a banner index that starts at
                // 0.
                banner->setActive(index == 0);
                module.jackpotBanners.push_back(banner);
            }
            module.bannerSwapDelay = 0.5f;
        });
    }

    /// Lands the reels and gives the spin these mutations, as its outcome and as the mutation manager holds them.
    void spinWith(const std::string& mutations)
    {
        land(mutations);
        // `land()` takes the bare array, while an outcome expects an object, so the same array is
        // wrapped under `mutations` here.
        game->outcome = makeShared<SlotOutcome>(JSON::parse("{\"mutations\": " + mutations + "}"));
    }

    // The type is followed by a comma, so `fields` must hold at least one field or the JSON will
    // not parse.
    static std::string jackpot(const std::string& fields)
    {
        return R"({"type": "jackpot_multiplier", )" + fields + "}";
    }

    // Hides the fixture's `shown(reel)` within this class: here the name means the text of the
    // jackpot label.
    std::string shown(const Ref<JackpotProbe>& module) const { return module->jackpotLabelText->text(); }

    List<bool> bannersShown(const Ref<JackpotProbe>& module) { return shownBanners(module->jackpotBanners); }

    Ref<BonusGameManager> manager;
    Ref<BonusGamePresenter> presenter;
};

TEST_F(MultiplyingJackpotTest, TheInitialJackpotShowsOnceAtTheBonusBetMultiplier)
{
    const auto module = attach({"M1", "M2", "F5"});
    EXPECT_EQ(module->gameMultiplier, 3);
    EXPECT_EQ(BonusBetMultiplier::current(), 3);
    // 1000 credits at the multiplier of 3 give the 3000 expected on the label.
    spinWith("[" + jackpot(R"("jackpot_initialized": 1000, "jackpot_value": 1000)") + "]");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_EQ(shown(module), CreditsEconomy::convertCredits(3000, true));
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning()) << "later spins keep the label";
}

// One module goes through three spins, so the label of the first is what the second must leave
// alone.
TEST_F(MultiplyingJackpotTest, AWordMultiplierShowsTheServersJackpotAndAMissingOneIsWarnedOf)
{
    const auto module = attach({"W2", "M1", "WD2"});
    // Leaves out the step that shows the initial jackpot, so the word symbols are handled on this
    // spin.
    module->isFirstSpin = false;
    spinWith("[" + jackpot(R"("jackpot_multiplier": 2, "jackpot_value": 2500)") + "]");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    // 2500 * 3 = 7500. The server's value already includes the word multiplier of 2; applying it
    // again would give 15000.
    EXPECT_EQ(shown(module), CreditsEconomy::convertCredits(7500, true));
    EXPECT_EQ(module->calculateCurrentJackpotValue(), 7500);

    spinWith("[" + jackpot(R"("jackpot_value": 900)") + "]");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(timesLogged("Couldn't find matching WordMultiplier mutation data for symbol: W2"), 3) << "each in view";
    // The new value of 900 would read 2700. With no `jackpot_multiplier` in the mutation it is not
    // shown, and the label stays at 7500.
    EXPECT_EQ(shown(module), CreditsEconomy::convertCredits(7500, true)) << "the symbols are left as they are";

    // A mutation of another type counts as no jackpot: there is no work at the stop, and the value
    // is 0 rather than the last one known.
    spinWith(R"([{"type": "free_spin_wild_picks"}])");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_EQ(module->calculateCurrentJackpotValue(), 0);
}

TEST_F(MultiplyingJackpotTest, EachPaidJackpotMovesTheBannersOnAfterTheirDelayAndAnUnpaidOneLeavesThem)
{
    const auto module = attach({"M1", "M2", "F5"});
    // The lit banner moves to index 1, then 2, then wraps to 0 and goes on to 1, so four swaps of
    // three banners cover the wrap.
    const List<List<bool>> expected = {
        {false, true, false}, {false, false, true}, {true, false, false}, {false, true, false}};
    for (const List<bool>& banners : expected) {
        const auto swap = game->StartCoroutine(module->swapBanner());
        // Just under the delay of 0.5 s that `attach()` sets.
        seconds(0.45);
        EXPECT_FALSE(swap->isFinished()) << "the swap waits its delay";
        ASSERT_TRUE(runUntil([&] { return swap->isFinished(); }));
        EXPECT_EQ(bannersShown(module), banners);
    }
}

TEST_F(MultiplyingJackpotTest, APlaySymbolSwapsTheBannersOnlyWhenItPays)
{
    // A reel of play symbols shows three, and each sets off a swap of its own.
    const auto module = attach({"M1", "SC", "M2"}, 2);
    spinWith("[" + jackpot(R"("credits_awarded": 0, "jackpot_value": 100)") + "]");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    // Twice the swap delay, so a swap set off by mistake would have shown by now.
    seconds(1);
    EXPECT_EQ(bannersShown(module), (List<bool>{true, false}));

    EXPECT_EQ(presenter->currentPayout, 0);

    // A payout already there, so the check below also proves that the jackpot is added to it and
    // does not overwrite it.
    presenter->currentPayout = 1000;
    spinWith("[" + jackpot(R"("credits_awarded": 2000, "jackpot_value": 100, "jackpot_reinitialized": 500)") + "]");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    seconds(1);
    // 2000 * 3 = 6000 for each symbol, so three of them bring the payout from 1000 to 19000.
    EXPECT_EQ(presenter->currentPayout, 1000 + 3 * 6000) << "each of the three pays the jackpot at the bet of 3";
    // The label takes `jackpot_reinitialized`, 500 * 3 = 1500, and not the `jackpot_value` of 100,
    // which would read 300.
    EXPECT_EQ(shown(module), CreditsEconomy::convertCredits(1500, true)) << "the jackpot starts again";
    // The index goes 0, 1, 0, 1. An even number of swaps would end on the first banner and look as
    // if nothing had happened.
    EXPECT_EQ(module->bannerIndex, 1) << "three swaps of two banners";
    EXPECT_EQ(bannersShown(module), (List<bool>{false, true}));
}

} // namespace
} // namespace casino
