#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/WheelPick.h"
#include "games/wow01/EarthBonus.h"
#include "games/wow02/WoW02_BonusWheel.h"
#include "games/wow03/WoW03_BonusWheel.h"
#include "games/wow04/Wow04BonusWheel.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The trip around the globe behind a slice of each wow machine's wheel: the slice's credits go with the player,
/// and the trip adds its own to them.
class AroundTheGlobePlayTest : public MachineVisitTest, public testing::WithParamInterface<std::string> {
public:
    /// What the wheel on the screen has won so far, or nothing while none is on it.
    static std::optional<int64_t> wheelWin()
    {
        const Held<ChallengeGame> game = ChallengeGame::instance();
        if (const auto compass = game.as<WoW02_BonusWheel>(); compass && compass->pick)
            return compass->pick->credits;
        if (const auto clock = game.as<WoW03_BonusWheel>(); clock && clock->pick)
            return clock->pick->credits;
        if (game.as<Wow04BonusWheel>())
            return BonusGamePresenter::portalPayout;
        return std::nullopt;
    }
    static Held<EarthBonus> trip() { return ChallengeGame::instance().as<EarthBonus>(); }

    /// Whether the trip shows the caption of its running multiplier.
    static bool showsTheMultipliersCaption()
    {
        for (const Ref<Label>& label : trip()->sceneObject()->componentsInChildren<Label>()) {
            if (label->sceneObject()->isActive() && label->text() == "MULTIPLIER")
                return true;
        }
        return false;
    }
};

TEST_P(AroundTheGlobePlayTest, TheGlobeSliceCarriesItsCreditsIntoTheTripAndTheWholeIsPaidAsTheServerPaid)
{
    const std::string key = GetParam();
    enter(key);
    server.force(key, "wow_atg");
    tap("Go/Spin");
    if (key == "wow04") {
        waitFor("the tickets", [] {
            const auto wheel = ChallengeGame::instance().as<Wow04BonusWheel>();
            return wheel && wheel->state() == Wow04BonusWheel::bonusStates::GAME_BEGIN;
        });
        seconds(0.5);
        tap("Choice1");
    }
    int64_t won = -1;
    waitFor(
        "the trip",
        [&] {
            if (trip())
                return true;
            if (const std::optional<int64_t> win = wheelWin())
                won = *win;
            if (isShown("Spin Frame/Spin") && canTap(find("Spin Frame/Spin")))
                tap("Spin Frame/Spin");
            return false;
        },
        120);
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    EXPECT_TRUE(manager->outcomes.contains(BonusGameType::CHALLENGE));
    EXPECT_FALSE(manager->outcomes.contains(BonusGameType::GIFTING)) << "one bonus after the wheel";
    EXPECT_GT(won, 0) << "the globe slice pays credits of its own";
    EXPECT_EQ(BonusGamePresenter::portalPayout, won);
    seconds(1);
    screenshotBothShapes(key + "_around_the_globe");
    EXPECT_TRUE(showsTheMultipliersCaption()) << "the running multiplier's badge has its caption";

    // The meter counts the trip alone, so the line under it names the wheel's credits and the whole that is paid.
    waitFor(
        "the trip's prize",
        [&] {
            if (!trip())
                return false;
            if (trip()->finalPayout > 0 && BonusGamePresenter::instance()->currentPayout > won)
                return true;
            if (const Ref<SceneObject> button = bonusButton())
                tap(button);
            return false;
        },
        300);
    const int64_t whole = BonusGamePresenter::instance()->currentPayout;
    EXPECT_EQ(whole, won + trip()->finalPayout);
    const std::string told = "With the wheel's " + CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won))
        + ", you win " + CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(whole)) + "!";
    EXPECT_TRUE(showsText(told)) << told;
    seconds(3);
    screenshotBothShapes(key + "_around_the_globe_paid");
    // The badge flies into the prize that it multiplies, and its caption goes with it.
    EXPECT_FALSE(showsTheMultipliersCaption()) << "a caption stands where the multiplier was";
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Machines, AroundTheGlobePlayTest, testing::Values("wow02", "wow03", "wow04"));

} // namespace
} // namespace casino
