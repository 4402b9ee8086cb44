/*
 * Plays the climb on dealt picks and checks the payout, the texts and the board turned over at the
 * end. A good pick pays its credits times its rung, 1X to 10X for the first ten and 15X for the
 * eleventh, which ends the climb. A losing pick also ends it, but adds its own credits
 * unmultiplied. The deal has to come first, since the helpers read the screen and the game that it
 * sets up.
 */
#include "games/RarivuRivirClimb/RarivuRivirClimb.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The kitty climb on a deal of the test's own: fifteen gifts hide the picks and then the reveals, in order.
class RarivuRivirClimbTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("purrwick01");
    }

    // The arguments are lists of quoted card ids from the table below. Together they hold fifteen
    // entries, one for each gift, such as eleven picks and four reveals.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "kitty",
            "cards": [{"id": "100", "credits": 100}, {"id": "70", "credits": 70}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 20}]}]}]})")});
        dealInto<RarivuRivirClimb>("machines/purrwick01/challenge", "kitty", picks, reveals);
        game = screen->component<RarivuRivirClimb>();
    }

    Ref<SceneObject> slot(int index) const { return screen->find("Screen/Stage/Board/Slot" + std::to_string(index)); }
    std::string sumText() const { return screen->find("Screen/Stage/Info C")->componentInChildren<Label>()->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    /// Picks the gift and waits until the next may be picked.
    void pickGood(int index)
    {
        // Waiting on the count rather than on input lets this serve the eleventh pick too, after
        // which the climb is over. The count has to be read before the tap, as the wait looks for
        // exactly one more.
        const int before = game->pickCount;
        tap(slot(index)->find("Button"));
        waitFor("the pick's end", [&] { return game->pickCount == before + 1; });
        frames(2);
    }

    Ref<RarivuRivirClimb> game;
};

TEST_F(RarivuRivirClimbTest, EachGoodPickClimbsOneRungTheTenthPaysTenTimesAndTheEleventhFifteenAndEndsTheClimb)
{
    std::string picks;
    for (int i = 0; i < 11; ++i)
        picks += std::string(i ? ", " : "") + "\"100\"";
    // Slots 0 to 10 are picked, so the reveals fall to slots 11 to 14: BAD, 70, BAD, 70.
    deal(picks, R"("BAD", "70", "BAD", "70")");
    for (int i = 0; i < 3; ++i)
        pickGood(i);
    // The rungs add up: 1 + 2 + 3 = 6 hundreds here, 1 to 10 make 55, and the eleventh adds 15 for
    // 70.
    EXPECT_EQ(presenter->currentPayout, scaled(100) * (1 + 2 + 3));
    for (int i = 3; i < 10; ++i)
        pickGood(i);
    EXPECT_EQ(presenter->currentPayout, scaled(100) * 55) << "the tenth rung is 10X";
    EXPECT_TRUE(slot(12)->find("Button")->component<Sprite>() != nullptr);
    pickGood(10);
    EXPECT_EQ(presenter->currentPayout, scaled(100) * 70) << "the eleventh rung is 15X";
    EXPECT_EQ(screen->find("Screen/Stage/Ladder/Badge10")->component<Sprite>()->isEnabled(), false);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(slot(11)->find("Button")->component<Sprite>()->spriteName(), "spray_bottle_m");
    EXPECT_EQ(slot(12)->find("Amount")->component<Label>()->text(), CreditsEconomy::convertCredits(scaled(70)));
    EXPECT_EQ(slot(12)->find("Amount")->component<Label>()->color(), Color::grey());
}

TEST_F(RarivuRivirClimbTest, TheThirdPicksSumTextShowsTheFactorAndTheSprayBottleIsNeverMultiplied)
{
    deal(R"("100", "70", "100", "BAD")", R"("70", "BAD", "100", "70", "100", "70", "BAD", "100", "70", "100", "70")");
    pickGood(0);
    pickGood(1);
    tap(slot(2)->find("Button"));
    // The factor is read while the pick is still playing, which is why this pick is not made with
    // pickGood, which returns only after its end.
    seconds(0.9);
    EXPECT_EQ(sumText(),
        CreditsEconomy::convertCredits(scaled(100)) + " X 3 = " + CreditsEconomy::convertCredits(scaled(300)));
    screenshot("purrwick01_third_pick.png");
    waitFor("the third pick's end", [&] { return game->pickCount == 3; });
    tap(slot(3)->find("Button"));
    frames(2);
    EXPECT_EQ(slot(3)->find("Lose")->component<Label>()->text(), CreditsEconomy::convertCredits(scaled(20)));
    waitFor("the end", [&] { return hasEnded(); });
    // The picks pay 100 x 1, 70 x 2 and 100 x 3. The spray bottle comes fourth but adds its plain
    // 20 and not 80, so the total is 560.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 140 + 300 + 20));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(),
        CreditsEconomy::convertCredits(scaled(560)))
        << "the label ends on the payout";
}

TEST_F(RarivuRivirClimbTest, ALosingFirstPickRevealsTheBoardAndATapSilencesTheRestOfTheReveals)
{
    deal(R"("BAD")", R"("70", "BAD", "100", "70", "100", "70", "BAD", "100", "70", "100", "70", "100", "70", "BAD")");
    tap(slot(0)->find("Button"));
    seconds(1.2);
    // The list of played sounds also holds the reveals heard before the tap, so their count is
    // taken here and subtracted below.
    const int sounds = std::ranges::count(Sounds::instance().played(), std::string(RarivuRivirClimb::REVEAL_OTHERS));
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.95f});
    frames(2);
    // Slot 14 holds the last of the fourteen reveals, so seeing it turned two frames after the tap
    // shows that the tap finished the whole board.
    EXPECT_EQ(slot(14)->find("Button")->component<Sprite>()->spriteName(), "spray_bottle_m");
    EXPECT_LE(
        std::ranges::count(Sounds::instance().played(), std::string(RarivuRivirClimb::REVEAL_OTHERS)) - sounds, 1);
    waitFor("the end", [&] { return hasEnded(); }, 2);
    EXPECT_EQ(presenter->currentPayout, scaled(20));
}

} // namespace
} // namespace casino
