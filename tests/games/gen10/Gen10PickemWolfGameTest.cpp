#include "games/gen10/Gen10PickemWolfGame.h"
#include "core/json/JSON.h"

#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Panel.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The coyote moon's lanterns played on a deal of the test's own: lanterns worth 10, and a dark one worth 3.
class Gen10PickemWolfGameTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("gen10");
    }

    void deal(const std::string& picks)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "moon",
            "cards": [{"id": "c", "credits": 10}, {"id": "BAD", "group_code": "BAD", "game_over": true, "credits": 3}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 3}]}]}]})")});
        // The machine's challenge scene, as its record lays it over the kit's board.
        dealInto<Gen10PickemWolfGame>("machines/gen10/challenge", "moon", picks, "");
        game = screen->component<Gen10PickemWolfGame>();
    }

    Ref<SceneObject> lantern(int index) const { return game->getButtonUsingIndexAndRound(index); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<Gen10PickemWolfGame> game;
};

TEST_F(Gen10PickemWolfGameTest, TheNthLanternIsPaidNTimesAndOnlyTheFifteenthHowls)
{
    deal(R"("c", "c", "c", "c", "c", "c", "c", "c", "c", "c", "c", "c", "c", "c", "BAD")");
    // The intro's voice has had its say, so that the first lantern's is not held back for it.
    seconds(6);
    List<int> voices;
    for (int pick = 0; pick < 15; ++pick) {
        waitFor("a lantern to pick", [&] { return hasEnded() || game->inputEnabled; }, 30);
        const int before = timesHeard(Gen10PickemWolfGame::HOWL_VO);
        tap(lantern(pick));
        seconds(0.2);
        voices.push_back(timesHeard(Gen10PickemWolfGame::HOWL_VO) - before);
        if (pick == 12)
            EXPECT_EQ(timesHeard(Gen10PickemWolfGame::FINAL_MULTIPLIER_VALUE), 0);
    }
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(timesHeard(Gen10PickemWolfGame::FINAL_MULTIPLIER_VALUE), 1);
    EXPECT_EQ(timesHeard(Gen10PickemWolfGame::MULTIPLIER_ADVANCE), 13);
    // The first, third, fifth ... lantern of credits speaks.
    EXPECT_EQ(voices[0], 1);
    EXPECT_EQ(voices[1], 0);
    EXPECT_EQ(voices[2], 1);
    // 1 + 2 + ... + 14 times ten, and the dark lantern's three unmultiplied.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(10 * 105 + 3));
}

// A lantern tapped while another is being revealed is not picked, as before, but the board shows that it is busy: the
// lanterns still to pick fade and the tapped one shrugs, until the board takes a tap again.
TEST_F(Gen10PickemWolfGameTest, ATapDuringARevealIsRefusedInSightAndTheBoardFadesUntilItTakesOne)
{
    deal(R"("c", "c", "BAD")");
    seconds(6);
    const auto fadeOf = [&](int index) {
        const Ref<Panel> panel = lantern(index)->component<Panel>();
        return panel ? panel->alpha() : 1.0f;
    };
    waitFor("a lantern to pick", [&] { return game->inputEnabled; }, 30);
    EXPECT_EQ(fadeOf(1), 1) << "A board that takes taps is at full strength.";
    tap(lantern(0));
    frames(2);
    ASSERT_FALSE(game->inputEnabled) << "The reveal is playing.";
    EXPECT_EQ(fadeOf(1), game->busyAlpha);
    EXPECT_EQ(fadeOf(0), 1) << "The picked lantern shows its reveal in full.";
    screenshot("picks/busy_board.png");

    tap(lantern(1));
    frames(2);
    EXPECT_TRUE(game->isButtonAvailableToSelect(1)) << "The tap is not taken.";
    EXPECT_TRUE(game->getAnimatorUsingIndexAndRound(1)->isInState("refused"));
    EXPECT_EQ(fadeOf(1), 1) << "The lantern that shrugs the tap off stands out from those that wait.";
    EXPECT_EQ(fadeOf(2), game->busyAlpha);
    frames(6);
    EXPECT_EQ(textOf("Pick1/Wait/Label"), "WAIT");
    screenshot("picks/refused_tap.png");
    seconds(1);
    ASSERT_FALSE(game->inputEnabled) << "The reveal is still playing.";
    EXPECT_EQ(fadeOf(1), game->busyAlpha) << "Its shrug over, it waits with the others.";

    waitFor("the board to take a tap", [&] { return game->inputEnabled; }, 30);
    frames(1);
    EXPECT_EQ(fadeOf(1), 1);
    tap(lantern(1));
    frames(1);
    EXPECT_FALSE(game->isButtonAvailableToSelect(1)) << "Once the reveal is over the same tap is a pick.";
}

} // namespace
} // namespace casino
