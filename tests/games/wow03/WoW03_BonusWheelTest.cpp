/*
 * Takes the upgrading wheel through up to three rounds and checks its values, bell, ribbons,
 * resting angles and final payout. A deal lists one stop id for each round to be spun; a slice
 * that says continue leads to the next round, which puts new values on the same wheel. A test
 * spins, waits for the wheel to stop and then waits for the spin button to come back before it
 * spins again. The last test calls the swipe handler directly and spins nothing.
 */
#include "games/wow03/WoW03_BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

/// The upgrading wheel on a deal of the test's own: three rounds of ten slices, the first of which is blank in the
/// first round; ids 3 and 13 go on to the next round.
class WoW03_BonusWheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("wow03");
    }

    // Writes one round of the pay table. Ids run on across rounds, and credits are (round + 1) *
    // 100 + slice * 10: id 13 is slice 2 of round 1 and holds 220, and id 26 is slice 5 of round 2
    // and holds 350. Slice 2 says continue in the first two rounds, and in the last one only when
    // lastGoesOn is set.
    static std::string round(int round, bool lastGoesOn)
    {
        std::string wins;
        for (int slice = 0; slice < 10; ++slice) {
            const int id = round * 10 + slice + 1;
            const int credits = round == 0 && slice == 0 ? 0 : (round + 1) * 100 + slice * 10;
            const bool goesOn = slice == 2 && (round < 2 || lastGoesOn);
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "credits": )"
                + std::to_string(credits) + (goesOn ? R"(, "continue": true})" : "}");
        }
        return R"({"wins": [)" + wins + "]}";
    }

    /// The spins stop on these ids, one a round.
    void deal(const List<int>& stops, bool lastGoesOn = false)
    {
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "uw", "rounds": [)" + round(0, lastGoesOn)
                + ", " + round(1, lastGoesOn) + ", " + round(2, lastGoesOn) + "]}]}")});
        std::string spins;
        for (int i = 0; i < stops.count(); ++i)
            spins += (i ? ", " : "") + std::string(R"({"outcome_type": "wheel", "win_id": )") + std::to_string(stops[i])
                + "}";
        BonusGameManager::instance()->outcomes.clear();
        BonusGameManager::instance()->outcomes[BonusGameType::PORTAL] = makeShared<WheelOutcome>(
            makeShared<SlotOutcome>(JSON::parse(
                R"({"outcome_type": "bonus_game", "bonus_game": "wow03_wheel", "bonus_game_pay_table": "uw", "outcomes": [)"
                + spins + "]}")),
            false, 0, false);
        screen = instantiate(Templates::load("machines/wow03/wheel"));
        presenter = BonusGamePresenter::instance();
        // The screen is started by hand here: the presenter is initialised and marked active
        // before the game's own init runs.
        presenter->init();
        presenter->isGameActive = true;
        game = screen->componentInChildren<WoW03_BonusWheel>();
        game->init();
        frames(2);
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    std::string valueOf(int slice) const
    {
        return stage()->find("Wheel/Slice" + std::to_string(slice) + "/Prize")->component<Label>()->text();
    }
    float wheelAngle() const
    {
        return std::fmod(stage()->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f);
    }
    void spinToRest()
    {
        game->clickSpinButton();
        // A null wheelSpinner means that the wheel has stopped, not that the next round is ready,
        // so callers wait for the spin button as well.
        waitFor("the stop", [this] { return !game->wheelSpinner; }, 30);
    }

    Ref<WoW03_BonusWheel> game;
};

TEST_F(WoW03_BonusWheelTest, ABlankSliceKeepsTheBellUntilALaterRoundGivesItCreditsAndOnlyTheLastRoundIsPaid)
{
    deal({3, 13, 26});
    EXPECT_EQ(valueOf(0), " ");
    EXPECT_TRUE(stage()->find("Wheel/Bell")->isActiveSelf());
    // Id 3 is slice 2, and 2 * 36 is 72 degrees.
    EXPECT_FLOAT_EQ(game->restingAngle, 72);
    spinToRest();
    EXPECT_NEAR(wheelAngle(), 72, 0.01f);
    // The pick of the first round also has winIndex 2, since ids 3 and 13 are both slice 2. The
    // credits of slice 0 tell the rounds apart: 0 in the first and 200 in the second.
    waitFor("the next round", [this] { return game->pick->winIndex == 2 && game->pick->wins[0]->credits == 200; });
    waitFor("the raised values", [this] { return stage()->find("Spin Frame/Spin")->isActiveSelf(); }, 20);
    EXPECT_FALSE(stage()->find("Wheel/Bell")->isActiveSelf()) << "the blank slice has credits now";
    // Values are written down the slice, one digit to a line.
    EXPECT_EQ(valueOf(0), "2\n0\n0");
    spinToRest();
    waitFor("the last round", [this] { return game->pick->winIndex == 5; });
    waitFor("the raised values", [this] { return stage()->find("Spin Frame/Spin")->isActiveSelf(); }, 20);
    spinToRest();
    EXPECT_NEAR(wheelAngle(), 180, 0.01f);
    waitFor("the end", [this] { return hasEnded(); }, 30);
    // Adding up the rounds would give 120 + 220 + 350 = 690.
    EXPECT_EQ(presenter->currentPayout, 350) << "the last round's slice, and nothing of the rounds before it";
}

TEST_F(WoW03_BonusWheelTest, TheTopRibbonShowsOnlyUnderAPromptSoThatNoEmptyRibbonIsLeftOnceTheWheelHasStopped)
{
    const auto ribbonsShown = [this] {
        int shown = 0;
        // isActive takes the parents into account, so a ribbon under a hidden text is not counted.
        for (const Ref<SceneObject>& text : stage()->find("Texts")->children())
            shown += text->find("Ribbon")->isActive() ? 1 : 0;
        return shown;
    };
    // Id 6 has no continue, so a single spin ends the game.
    deal({6});
    EXPECT_EQ(ribbonsShown(), 1) << "the spin prompt";
    spinToRest();
    waitFor("the end", [this] { return hasEnded(); }, 30);
    EXPECT_EQ(ribbonsShown(), 0);
}

TEST_F(WoW03_BonusWheelTest, ALastRoundThatSaysContinueEndsOnItsOwnPick)
{
    expectError("The upgrading wheel's last round says continue, but no round follows it");
    // Id 23 is slice 2 of the last round and holds 320; with lastGoesOn it says continue although
    // the pay table has no fourth round.
    deal({3, 13, 23}, true);
    for (int spin = 0; spin < 3; ++spin) {
        waitFor("a spin", [this] { return stage()->find("Spin Frame/Spin")->isActiveSelf(); }, 20);
        spinToRest();
    }
    waitFor("the end", [this] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, 320);
}

TEST_F(WoW03_BonusWheelTest, EachSwipeMirrorsTheSpinEffectByItsOwnDirection)
{
    deal({3, 13, 26});
    const Ref<SceneObject> effect = stage()->find("Spin Rays");
    const Vec3 placed = effect->transform()->position();
    // The repeated 1 would catch an effect that flips on each swipe instead of following the
    // direction, and the -1 checks that mirroring leaves no shift in position behind.
    for (const int direction : {1, 1, -1, 1}) {
        game->swipeableWheel->direction = direction;
        game->onSwipeStart();
        EXPECT_EQ(effect->transform()->localScale().x < 0, direction == 1) << direction;
        if (direction == -1)
            EXPECT_EQ(effect->transform()->position(), placed);
    }
}

} // namespace
} // namespace casino
