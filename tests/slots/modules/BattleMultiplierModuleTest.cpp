/*
 * Follows a multiplier battle through the hooks of a spin: before the reels stop the jackpot label
 * is set, once they have stopped a hit lights a pip or puts one out, and after the paylines a lost
 * battle ends the free spins and pays the jackpot. The fixture builds the reels, the bonus
 * presenter with its panel, and a module with three pips. `land` puts a list of mutations in
 * place, and the tests then run the matching hook by hand. A mutation's jackpot is multiplied by
 * the bet multiplier of 4 before it is shown or paid, so 250 becomes 1000.
 */
#include "slots/modules/battle/BattleMultiplierModule.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

// Opens the battle's running state, so that a test can begin in the middle of one, for example
// with an amount already on the label.
class BattleProbe : public BattleMultiplierModule {
public:
    using BattleMultiplierModule::displayedJackpot;
    using BattleMultiplierModule::gameMultiplier;
    using BattleMultiplierModule::setJackpot;
    using BattleMultiplierModule::strikeCount;
};

/// A battle of three pips over plain reels, at a bonus bet multiplier of 4.
class BattleMultiplierTest : public MutationModuleTest {
public:
    // Passing false leaves the jackpot without an animator, which is the case where a lost battle
    // is paid without a wait.
    Ref<BattleProbe> attach(bool isAnimated = true)
    {
        buildReels(3);
        manager = spawn<BonusGameManager>();
        // Set before the module is added, which has taken it over as gameMultiplier by the time
        // this method returns.
        manager->betMultiplierOverride = 4;
        presenter = spawn<BonusGamePresenter>();
        const Ref<BonusSpinPanel> panel = spawn<BonusSpinPanel>();
        winnings = panel->winningsAmountLabel = spawn<RichText>();
        panel->spinCountLabel = spawn<RichText>();
        panel->spinsRemainingLabel = spawn<RichText>();
        allowError("Failed to find GlobalSkuData for key jxt");
        // Endless mode and one remaining spin give a lost battle two things to clear.
        game->endlessMode = true;
        game->setNumberOfFreespinsRemaining(1);
        return addModule<BattleProbe>([&](BattleProbe& module) {
            for (int index = 0; index < 3; ++index) {
                const Ref<Animator> pip = SceneObject::create("Pip", game->transform())->addComponent<Animator>();
                BattleBarPip entry;
                entry.turnOnAnimation.targetAnimator = pip;
                entry.turnOnAnimation.ANIMATION_NAME = "on";
                entry.turnOffAnimation.targetAnimator = index == 1 ? nullptr : pip;
                entry.turnOffAnimation.ANIMATION_NAME = "off";
                module.battlePips.push_back(entry);
            }
            const Ref<SceneObject> jackpot = SceneObject::create("Jackpot", game->transform());
            module.jackpotLabel = jackpot->addComponent<LabelWrapperComponent>();
            module.jackpotLabel->setWidgetLabel(jackpot->addComponent<Label>());
            if (isAnimated)
                module.jackpotAnimationController.targetAnimator = jackpot->addComponent<Animator>();
        });
    }

    // `fields` is the raw JSON of the other members, without a comma at either end. It must not be
    // empty, or the comma written here would be left hanging.
    static std::string battle(const std::string& fields)
    {
        return R"({"type": "free_spin_battle_multiplier", )" + fields + "}";
    }

    // Takes one mutation or several joined by commas; the brackets are added here. The routine
    // runs only if the module asks for it.
    void hit(const Ref<BattleProbe>& module, const std::string& mutations)
    {
        land("[" + mutations + "]");
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        run(module->executeOnReelsStoppedCallback());
    }

    // Expected texts go through the economy's own conversion, so the tests can name plain amounts.
    static std::string credits(int64_t amount) { return CreditsEconomy::convertCredits(amount, true); }

    // Filled by attach and unset before it.
    Ref<BonusGameManager> manager;
    Ref<BonusGamePresenter> presenter;
    Ref<RichText> winnings;
};

TEST_F(BattleMultiplierTest, TheFirstSpinWithTheBattleShowsItsJackpotAndOneWithoutItWaitsForTheNext)
{
    const auto module = attach();
    EXPECT_EQ(module->gameMultiplier, 4);
    // A mutation of another type. The hook is still asked for, because the jackpot has yet to be
    // shown, but it finds no battle and leaves the flag up for the next spin.
    land(R"([{"type": "free_spin_wild_picks"}])");
    ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
    run(module->executePreReelsStopSpinning());
    EXPECT_TRUE(module->setJackpot) << "nothing to show yet";

    land("[" + battle(R"("hit": "neutral", "curr_jackpot": 250)") + "]");
    run(module->executePreReelsStopSpinning());
    EXPECT_FALSE(module->setJackpot);
    EXPECT_EQ(module->displayedJackpot, 1000);
    EXPECT_EQ(module->jackpotLabel->text(), credits(1000));
}

TEST_F(BattleMultiplierTest, BadHitsLightThePipsAndGoodOnesPutThemOutWithinTheBar)
{
    const auto module = attach();
    struct Step {
        std::string hit;
        int strikes;
        int64_t shown;
    };
    // The middle pip has no turn-off animation: a good hit on it counts but leaves the jackpot label alone.
    module->setJackpot = false;
    // From 2, a good hit puts out the middle pip and the label stays at 0; the next puts out the
    // first pip and shows 300 by 4, 1200. A third finds no pip lit, so the count stays at 0 and
    // the label at 1200 although the jackpot is now 350. At the other end a fourth bad hit stays
    // at 3.
    const List<Step> steps = {{"bad", 1, 0}, {"bad", 2, 0}, {"good", 1, 0}, {"good", 0, 1200}, {"good", 0, 1200},
        {"bad", 1, 1200}, {"bad", 2, 1200}, {"bad", 3, 1200}, {"bad", 3, 1200}, {"neutral", 3, 1200}};
    int64_t jackpot = 200;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hit + " to " + std::to_string(step.strikes));
        jackpot += step.hit == "good" ? 50 : 0;
        // The neutral mutation comes first with a jackpot of 1, so a module that read the first
        // battle instead of the last would miss both the hit and the amount.
        hit(module,
            battle(R"("hit": "neutral", "curr_jackpot": 1)") + ", "
                + battle(R"("hit": ")" + step.hit + R"(", "curr_jackpot": )" + std::to_string(jackpot)));
        EXPECT_EQ(module->strikeCount, step.strikes) << "the last battle mutation counts";
        EXPECT_EQ(module->displayedJackpot, step.shown);
    }
}

TEST_F(BattleMultiplierTest, ALostBattleEndsTheSpinsAndDrainsWhatItPaysIntoTheWinnings)
{
    const auto module = attach();
    presenter->currentPayout = 3000;
    // A good hit with no pip lit has raised the server's jackpot past the label's 800.
    module->displayedJackpot = 800;
    // The payment follows the mutation and not the label: 300 by 4 is 1200, which takes the payout
    // from 3000 to 4200.
    land("[" + battle(R"("hit": "bad", "curr_jackpot": 300, "battle_result": "loss")") + "]");
    ASSERT_TRUE(module->needsToExecuteAfterPaylines());
    // The routine runs up to its first wait within this call, so the next checks see the spins
    // already ended and the label raised, before the drain.
    const auto award = game->StartCoroutine(module->executeAfterPaylinesCallback(false));
    EXPECT_FALSE(game->endlessMode);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), 0);
    EXPECT_EQ(module->jackpotLabel->text(), credits(1200)) << "the label shows what is paid before it drains";
    ASSERT_TRUE(runUntil([&] { return award->isFinished(); }));
    EXPECT_EQ(presenter->currentPayout, 4200);
    EXPECT_EQ(module->jackpotLabel->text(), credits(0)) << "drained to nothing";
    EXPECT_EQ(winnings->text(), credits(4200));

    land("[" + battle(R"("hit": "good", "curr_jackpot": 300)") + "]");
    EXPECT_FALSE(module->needsToExecuteAfterPaylines()) << "only a loss ends the battle";
}

TEST_F(BattleMultiplierTest, WithoutAnAwardAnimationALostBattleIsPaidAtOnce)
{
    const auto module = attach(false);
    presenter->currentPayout = 100;
    // 50 by 4 is 200, on top of the 100 already won.
    land("[" + battle(R"("hit": "bad", "curr_jackpot": 50, "battle_result": "loss")") + "]");
    ASSERT_TRUE(module->needsToExecuteAfterPaylines());
    // With no animation to wait for, the routine has finished when this call returns, with no
    // frame in between.
    const auto award = game->StartCoroutine(module->executeAfterPaylinesCallback(true));
    EXPECT_TRUE(award->isFinished());
    EXPECT_EQ(presenter->currentPayout, 300);
}

} // namespace
} // namespace casino
