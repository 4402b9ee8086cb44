/*
 * Plays the double wheel from a pick through one or two spins to the end. The outcome's parameter
 * is a six-bit mask of lit pins, the low three bits for the left wheel and the high three for the
 * right, and it decides which wheels turn and which slices are paid. A test deals, calls
 * pickAndReveal to get past the choice, and then spins by button or by swipe while the game's
 * state is followed. The payout stands from the start of the game, so the spins only show it.
 */
#include "games/wow04/Wow04BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

/// The double wheel on a deal of the test's own: the left wheel's slices ids 1 to 8, the right's 9 to 16, of which 10
/// pays nothing.
class Wow04BonusWheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("wow04");
    }

    // Takes a win id and not a slice index: id 9, the right wheel's first slice, pays 900.
    static int64_t creditsOf(int id) { return id == 10 ? 0 : id * 100; }

    // Builds a pay table whose two rounds are the two wheels, then an outcome with both stop ids
    // and one win for each lit pin. The stops are ids, so leftStop lies in 1 to 8 and rightStop in
    // 9 to 16.
    void deal(int parameter, int leftStop, int rightStop)
    {
        std::string rounds;
        for (int wheel = 0; wheel < 2; ++wheel) {
            std::string wins;
            for (int slice = 0; slice < 8; ++slice) {
                const int id = wheel * 8 + slice + 1;
                wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "credits": )"
                    + std::to_string(creditsOf(id)) + "}";
            }
            rounds += (wheel ? ", " : "") + std::string(R"({"wins": [)") + wins + "]}";
        }
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "dw", "rounds": [)" + rounds + "]}]}")});
        // The lit pins' slices: pin p of a wheel, the p-th after its stop.
        std::string wins;
        for (int wheel = 0; wheel < 2; ++wheel) {
            for (int pin = 0; pin < 3; ++pin) {
                // Bit wheel * 3 + pin stands for one pin. Parameter 19 is 16 + 2 + 1, which lights
                // pins 0 and 1 on the left and pin 1 on the right.
                if (parameter & (1 << (wheel * 3 + pin))) {
                    const int stop = wheel == 0 ? leftStop : rightStop;
                    // Works on an index within the wheel and wraps it at eight, so that a pin past
                    // the last slice comes round to the first. With stop 14, pin 1 gives (14 - 1 -
                    // 8 + 1) % 8 = 6 and so id 8 + 6 + 1 = 15.
                    const int id = wheel * 8 + (stop - 1 - wheel * 8 + pin) % 8 + 1;
                    wins += (wins.empty() ? "" : ", ") + std::string(R"({"outcome_type": "wheel", "win_id": )")
                        + std::to_string(id) + "}";
                    // Expected winnings, before any bet multiplier. For parameter 19 with stops 3
                    // and 14 they are 300 + 400 + 1,500 = 2,200.
                    paid += creditsOf(id);
                }
            }
        }
        BonusGameManager::instance()->outcomes.clear();
        BonusGameManager::instance()->outcomes[BonusGameType::PORTAL] = makeShared<WheelOutcome>(
            makeShared<SlotOutcome>(JSON::parse(
                R"({"outcome_type": "bonus_game", "bonus_game": "wow04_wheel", "bonus_game_pay_table": "dw", "parameter": )"
                + std::to_string(parameter) + R"(, "round_1_stop_id": )" + std::to_string(leftStop)
                + R"(, "round_2_stop_id": )" + std::to_string(rightStop) + R"(, "outcomes": [)" + wins + "]}")),
            true, 2, false);
        screen = instantiate(Templates::load("machines/wow04/double_wheel"));
        presenter = BonusGamePresenter::instance();
        presenter->init();
        presenter->isGameActive = true;
        game = screen->componentInChildren<Wow04BonusWheel>();
        game->init();
        frames(2);
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    Ref<SceneObject> wheelObject(bool left) const { return stage()->find(left ? "Left Wheel" : "Right Wheel"); }
    float angleOf(bool left) const
    {
        // Gives an angle from 0 up to 360, so resting angles beyond a full turn have to be reduced
        // the same way before they are compared.
        return std::fmod(wheelObject(left)->transform()->localEulerAngles().z + 720, 360.0f);
    }
    // Clicks the same choice whatever was dealt, because the parameter and not the choice fixes
    // the result. The wait is for the animating state to be left, not for a particular state to
    // follow, so it also serves a pick that lights no pin.
    void pickAndReveal()
    {
        game->clickBonusButton(stage()->find("Choice1"));
        waitFor("the reveal", [this] { return game->state() != Wow04BonusWheel::bonusStates::PICK_MADE_ANIMATING; });
    }

    Ref<Wow04BonusWheel> game;
    // Added to by each deal and not reset, so it equals the payout only in a test that deals once.
    int64_t paid = 0;
};

TEST_F(Wow04BonusWheelTest, TheMaskRestAnglesAndTrailSpeedsFollowTheirRules)
{
    EXPECT_EQ(Wow04BonusWheel::getActivatedPicksAsString(7), "000111");
    EXPECT_EQ(Wow04BonusWheel::getActivatedPicksAsString(56), "111000");
    // The highest bit is written first and zeros fill up to six digits: 26 is 16 + 8 + 2.
    EXPECT_EQ(Wow04BonusWheel::getActivatedPicksAsString(26), "011010");
    EXPECT_FLOAT_EQ(Wow04BonusWheel::restingAngleOf(0), 67.5f);
    // Slices are 45 degrees apart from a first one at 67.5, so slice 7 rests at 67.5 + 7 * 45 =
    // 382.5, more than a full turn.
    EXPECT_FLOAT_EQ(Wow04BonusWheel::restingAngleOf(7), 382.5f);
    const float wide = Wow04BonusWheel::trailSpeed({0, 0, 0}, {300, 400, 0}, 16 / 9.f);
    // The points are a 3-4-5 triangle apart, a distance of 500.
    EXPECT_FLOAT_EQ(wide, 500 / 135.255f);
    // At 1.25 the speed drops to 1.25 / 1.3333334, about 0.94 of the wide one, while the upright
    // 0.75 below gets the wide speed unchanged.
    EXPECT_FLOAT_EQ(Wow04BonusWheel::trailSpeed({0, 0, 0}, {300, 400, 0}, 1.25f), wide * 1.25f / 1.3333334f);
    EXPECT_FLOAT_EQ(Wow04BonusWheel::trailSpeed({0, 0, 0}, {300, 400, 0}, 0.75f), wide);
}

TEST_F(Wow04BonusWheelTest, OnlyTheWheelsWithALitPinTakeASwipe)
{
    const struct {
        int parameter;
        bool left, right;
    } cases[] = {
        {7, true, false}, {16, false, true}, {56, false, true}, {18, true, true}, {19, true, true}, {26, true, true}};
    // A wheel takes a swipe when one of its three bits is set: 18 is 16 + 2 and lights a pin on
    // each, while 16 and 56 have no low bit and leave the left wheel out.
    for (const auto& [parameter, left, right] : cases) {
        SCOPED_TRACE(parameter);
        deal(parameter, 3, 12);
        pickAndReveal();
        EXPECT_EQ(game->state(), Wow04BonusWheel::bonusStates::PICK_MADE_READY_TO_SPIN);
        EXPECT_EQ(static_cast<bool>(wheelObject(true)->component<SwipeableWheel>()), left);
        EXPECT_EQ(static_cast<bool>(wheelObject(false)->component<SwipeableWheel>()), right);
        destroy(screen);
        frames(1);
    }
}

TEST_F(Wow04BonusWheelTest, WithBothWheelsLitTheRightStartsLaterStaysLongerAndItsStopEndsTheSpin)
{
    deal(19, 3, 14);
    // Checked before any pick is made: the winnings are already in the presenter and in the static
    // portal payout.
    EXPECT_EQ(presenter->currentPayout, paid);
    EXPECT_EQ(BonusGamePresenter::portalPayout, paid);
    pickAndReveal();
    game->clickSpinButton();
    // The second click comes while the spin is under way and must change nothing: the state stays
    // WHEEL_SPIN and the payout at the end is still the same.
    game->clickSpinButton();
    EXPECT_EQ(game->state(), Wow04BonusWheel::bonusStates::WHEEL_SPIN);
    EXPECT_FALSE(game->rightSpinner()) << "the right wheel waits a tenth of a second";
    // Just past the right wheel's delay of a tenth of a second.
    seconds(0.12);
    ASSERT_TRUE(game->rightSpinner());
    waitFor(
        "the left wheel",
        [this] {
            // The left wheel has to be at its angle while the state is still WHEEL_SPIN, which
            // shows that its stop alone does not end the spin.
            return std::abs(angleOf(true) - std::fmod(game->leftRestingAngle(), 360)) < 0.01f
                && game->state() == Wow04BonusWheel::bonusStates::WHEEL_SPIN;
        },
        20);
    waitFor("the end", [this] { return hasEnded(); }, 30);
    // Stop 3 is slice 2, at 157.5 degrees, and stop 14 is slice 5 of the right wheel, at 292.5.
    EXPECT_NEAR(angleOf(true), std::fmod(Wow04BonusWheel::restingAngleOf(2), 360), 0.01f);
    EXPECT_NEAR(angleOf(false), std::fmod(Wow04BonusWheel::restingAngleOf(5), 360), 0.01f);
    EXPECT_EQ(presenter->currentPayout, paid);
}

TEST_F(Wow04BonusWheelTest, BySwipeEachWheelTurnsOnItsOwnAndTheEndWaitsForBoth)
{
    // 19 lights two blue pins and one red: the left wheel's highlights stand at spots 0 and 1, the right's at 4.
    deal(19, 3, 14);
    pickAndReveal();
    const auto highlightsAt = [this](int spot) {
        // Highlights are hung under their spot, so the number of children tells how many it has
        // been given.
        return stage()->find("Spot" + std::to_string(spot))->transform()->childCount();
    };
    // Both wheels take their circle's size from the one face, each about its own middle.
    const Vec2 left = screenPointOf(wheelObject(true));
    // The drag crosses the wheel's middle from 60 on one side to 60 on the other, in six steps,
    // and so turns it about its own centre.
    drag(left + Vec2{60, 60}, left + Vec2{-60, 60}, 6);
    frames(2);
    EXPECT_FALSE(stage()->find("Spin Frame/Spin")->isActive()) << "a swipe takes the button away";
    waitFor("the left wheel's highlights", [&] { return highlightsAt(0) > 0; }, 30);
    EXPECT_NEAR(angleOf(true), std::fmod(Wow04BonusWheel::restingAngleOf(2), 360), 0.01f);
    EXPECT_EQ(highlightsAt(1), 1);
    EXPECT_EQ(highlightsAt(4), 0);
    EXPECT_NEAR(angleOf(false), 0, 0.01f) << "the right wheel waits for its own swipe";
    // Gives a premature end time to show itself before the state is checked.
    seconds(3);
    EXPECT_EQ(game->state(), Wow04BonusWheel::bonusStates::PICK_MADE_READY_TO_SPIN) << "the end waits for both";

    const Vec2 right = screenPointOf(wheelObject(false));
    drag(right + Vec2{60, 60}, right + Vec2{-60, 60}, 6);
    waitFor("the right wheel's highlight", [&] { return highlightsAt(4) > 0; }, 30);
    EXPECT_NEAR(angleOf(false), std::fmod(Wow04BonusWheel::restingAngleOf(5), 360), 0.01f);
    EXPECT_EQ(game->state(), Wow04BonusWheel::bonusStates::WHEEL_FINISHED_SPINNING);
    waitFor("the end", [this] { return hasEnded(); }, 30);
    // The end highlights both wheels once more.
    EXPECT_EQ(highlightsAt(0), 2);
    EXPECT_EQ(highlightsAt(4), 2);
    EXPECT_EQ(presenter->currentPayout, paid);
}

TEST_F(Wow04BonusWheelTest, ARightWheelAloneStartsAtOnceAndItsLabelsAreItsPayingSlicesInOrder)
{
    // Bit 4 is the right wheel's pin 1, the slice after stop 9. That is id 10, which pays nothing,
    // so this deal wins no credits; the wheel still turns to slice 0.
    deal(16, 2, 9);
    List<std::string> labels;
    for (const Ref<Label>& label : wheelObject(false)->componentsInChildren<Label>())
        labels.push_back(label->text());
    // Slice 10 pays nothing, so the labels run 9, 11, 12, ... and the last label keeps its own text.
    ASSERT_GE(labels.count(), 7);
    EXPECT_EQ(labels[0], "9\n0\n0");
    // The second label belongs to id 11 with 1,100, since the slice without credits takes no
    // label.
    EXPECT_EQ(labels[1], "1\n1\n0\n0");
    pickAndReveal();
    game->clickSpinButton();
    frames(1);
    EXPECT_TRUE(game->rightSpinner()) << "no left wheel to wait for";
    waitFor("the end", [this] { return hasEnded(); }, 30);
    EXPECT_NEAR(angleOf(false), std::fmod(Wow04BonusWheel::restingAngleOf(0), 360), 0.01f);
    EXPECT_NEAR(angleOf(true), 0, 0.01f) << "an unlit wheel never turns";
}

// At the highest bets a prize runs to eight digits, which shrink past reading down a slice: from a million up, a prize
// is written short where that is exact, and below a million, or where it is not, in full.
TEST_F(Wow04BonusWheelTest, AtAHighBetPrizesOfAMillionAndMoreAreWrittenShortDownTheirSlices)
{
    // Set before the deal, because the labels are written when the game starts: id 9 then shows
    // 900 * 1,000.
    BonusGameManager::instance()->currentMultiplier = 1000;
    deal(16, 2, 9);
    List<std::string> labels;
    for (const Ref<Label>& label : wheelObject(false)->componentsInChildren<Label>())
        labels.push_back(label->text());
    ASSERT_GE(labels.count(), 3);
    EXPECT_EQ(labels[0], "9\n0\n0\n0\n0\n0") << "900,000 is under a million";
    EXPECT_EQ(labels[1], "1\n.\n1\nM") << "1,100,000";
    EXPECT_EQ(labels[2], "1\n.\n2\nM") << "1,200,000";
    BonusGameManager::instance()->currentMultiplier = 1001;
    deal(16, 2, 9);
    // 1,100 * 1,001 is 1,101,100, which one decimal of a million cannot hold, so each digit is
    // written out.
    EXPECT_EQ(wheelObject(false)->componentsInChildren<Label>()[1]->text(), "1\n1\n0\n1\n1\n0\n0")
        << "1,101,100 has no exact short form";
}

// The results not picked grey as a whole: their plates dim and every pin keeps the colour its caption names, where
// only the first pin of each went dark and "3 red pins" showed a black pin beside two red ones.
TEST_F(Wow04BonusWheelTest, AResultNotPickedGreysItsPlateAndKeepsItsPinsColours)
{
    // Lights all three right pins, the result that stands at index 5.
    deal(0b111'000, 1, 9);
    pickAndReveal();
    for (int index = 0; index < 6; ++index) {
        const Ref<SceneObject> result = stage()->find("Result" + std::to_string(index));
        const bool isPicked = index == 5;
        EXPECT_EQ(result->find("Plate")->component<Sprite>()->color() == Color::white(), isPicked) << index;
        for (const Ref<SceneObject>& pin : CommonSceneObject::findDirectChildren(result, false)) {
            if (pin->name().starts_with("Pin"))
                EXPECT_EQ(pin->component<Sprite>()->color(), Color::white()) << index << " " << pin->name();
        }
    }
}

TEST_F(Wow04BonusWheelTest, APickThatLightsNoPinGoesStraightToTheEnd)
{
    // Announced before the deal, since the messages may come while the game is being set up.
    expectError("The double wheel's parameter 0 lights no pin");
    // With no pin lit nothing is won, so the outcome names no slice.
    allowError("No sub outcome found in getBonusGamePayTable()");
    allowError("missing bonusgame paytable");
    deal(0, 1, 9);
    // No spin or swipe follows the pick: with no wheel to turn, the game has to reach its end by
    // itself.
    pickAndReveal();
    waitFor("the end", [this] { return hasEnded(); }, 10);
    EXPECT_FALSE(wheelObject(true)->component<SwipeableWheel>());
    EXPECT_FALSE(wheelObject(false)->component<SwipeableWheel>());
}

} // namespace
} // namespace casino
