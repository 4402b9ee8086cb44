/*
 * Plays the hourglass challenge of oz02 and checks its growing multiplier, the witch that ends it,
 * and which clicks count at which moment. Each test deals fifteen cards, first the picks in tap
 * order and then the reveals for the hourglasses left, and taps by index. Time is either waited
 * out by condition or passed in fixed amounts, where the test needs to land inside the turn, the
 * multiplier's flight or the closing reveals.
 */
#include "games/oz02/Oz02HourglassChallenge.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "games/oz02/Oz02Hourglass.h"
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

/// The witch's hourglasses on a deal of the test's own: fifteen hourglasses hide the picks and then the reveals.
class Oz02HourglassChallengeTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("oz02");
    }

    // Picks and reveals must add up to fifteen, one card per hourglass. The witch's card ends the
    // game and has 25 credits of its own.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "hg",
            "cards": [{"id": "100", "credits": 100}, {"id": "40", "credits": 40}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 25}]}]}]})")});
        dealInto<Oz02HourglassChallenge>("machines/oz02/challenge", "hg", picks, reveals);
        game = screen->component<Oz02HourglassChallenge>();
    }

    Ref<SceneObject> hourglass(int index) const
    {
        return screen->find("Screen/Stage/Field/Hourglass" + std::to_string(index));
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    Ref<Oz02HourglassChallenge> game;
};

TEST_F(Oz02HourglassChallengeTest, TheTenthWinIsPaidTenTimesTheEleventhFifteenAndTheWitchEndsUnmultiplied)
{
    // Wins are multiplied by their number up to the tenth, so ten wins of 100 pay 1 + 2 + ... + 10
    // = 55 times 100. The eleventh pays fifteen times, which makes 70, and the witch's 25 is added
    // as it is: 7025 before scaling.
    std::string picks;
    for (int i = 0; i < 11; ++i)
        picks += "\"100\", ";
    deal(picks + "\"BAD\"", R"("BAD", "40", "BAD")");
    for (int i = 0; i < 11; ++i) {
        tap(hourglass(i));
        waitFor("the turn", [&] { return !game->isPicking; });
        if (i == 9)
            EXPECT_EQ(presenter->currentPayout, scaled(100) * 55);
    }
    EXPECT_EQ(presenter->currentPayout, scaled(100) * 70);
    tap(hourglass(11));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(100) * 70 + scaled(25));
    EXPECT_EQ(hourglass(11)->find("Button")->component<Sprite>()->spriteName(), Oz02Hourglass::BAD_CLICK_SPRITE_NAME);
    // Hourglasses 0 to 11 were picked, so the reveals BAD, 40, BAD fall to 12, 13 and 14.
    EXPECT_EQ(hourglass(13)->find("Label")->component<Label>()->text(), CreditsEconomy::convertCredits(scaled(40)));
    EXPECT_EQ(hourglass(13)->find("Label")->component<Label>()->color(), Color::grey());
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(),
        CreditsEconomy::convertCredits(scaled(7025)))
        << "overlapping counts end on the payout";
}

TEST_F(Oz02HourglassChallengeTest, AClickDuringTheTurnDoesNothingAndOneDuringTheFlightStartsTheNextReveal)
{
    deal(R"("100", "40", "BAD")", R"("40", "100", "BAD", "40", "100", "40", "BAD", "100", "40", "100", "40", "100")");
    tap(hourglass(0));
    // At 1.5 s the turn is still running and the click must be lost. By 3.2 s it is over while the
    // multiplier is still flying, which is the moment the next tap is for.
    seconds(1.5);
    tapAt(screenPointOf(hourglass(1)));
    seconds(1.7);
    EXPECT_FALSE(game->isPicking) << "the turn has ended";
    EXPECT_EQ(game->pickCount, 1) << "a click during the turn takes no pick";
    screenshot("oz02_multiplier_flight.png");
    tap(hourglass(1));
    frames(2);
    EXPECT_TRUE(game->isPicking) << "a click during the flight starts the next reveal";
    EXPECT_EQ(game->pickCount, 2);
    waitFor("the turn", [&] { return !game->isPicking; });
    tap(hourglass(2));
    waitFor("the end", [&] { return hasEnded(); });
    // The second win is doubled although its pick cut into the flight: 100 + 2 x 40 + 25.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 80 + 25));
}

TEST_F(Oz02HourglassChallengeTest, AWitchFirstIsTheWholeWinAndATapShowsTheRestOneFrameApart)
{
    deal(R"("BAD")", R"("40", "100", "BAD", "40", "100", "40", "BAD", "100", "40", "100", "40", "100", "40", "BAD")");
    tap(hourglass(0));
    seconds(3.4);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.95f});
    // Fourteen hourglasses are left and open one per frame after the tap, so sixteen frames cover
    // them with two to spare. Hourglass 14 is the last and gets the last reveal, a witch.
    frames(16);
    EXPECT_TRUE(hourglass(14)->find("Label")->component<Label>()->isEnabled());
    EXPECT_EQ(hourglass(14)->find("Button")->component<Sprite>()->spriteName(), Oz02Hourglass::BAD_CLICK_SPRITE_NAME);
    waitFor("the end", [&] { return hasEnded(); }, 2);
    EXPECT_EQ(presenter->currentPayout, scaled(25));
}

} // namespace
} // namespace casino
