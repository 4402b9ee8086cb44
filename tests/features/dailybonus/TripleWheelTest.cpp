/*
 * Plays the triple wheel of the daily bonus through two dialogs, the super streak and its daily
 * twin, and checks where the wheels stop, what they pay and how they look. Helpers write three
 * rounds of a pay table as JSON text, and a reply that names the entry where each wheel stops. The
 * tables go to the test server before the game starts; the reply is handed straight to the dialog.
 * A test then waits for a wheel's completion flag, or lets seconds pass, before it compares score
 * boxes, amounts, angles or sounds. The last functions register how both dialogs are played to
 * their end.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/wheel/WheelSliceLabels.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/superstreak/DailyBonusDialog.h"
#include "features/dailybonus/superstreak/DailyTripleWheel.h"
#include "features/dailybonus/superstreak/DbsDayBox.h"
#include "features/dailybonus/superstreak/DbsScoreBox.h"
#include "features/dailybonus/superstreak/DbsThrowBonus.h"
#include "features/dailybonus/superstreak/DtwScoreBox.h"
#include "features/dailybonus/superstreak/DtwText.h"
#include "features/dailybonus/superstreak/DtwWheel.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/dailybonus/superstreak/SuperStreakTripleWheel.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace casino {

namespace {

/// A round of eight entries, "<prefix>0" to "<prefix>7", with these values under that key.
std::string round(const std::string& prefix, const std::string& key, const List<int>& values)
{
    std::string wins;
    // The length comes from the list, so three values give a round of three entries, which the
    // error test below relies on. With prefix "r", key "multiplier" and values {2, 0}, the ids are
    // r0 with 2 and r1 with 0.
    for (int i = 0; i < values.count(); ++i)
        wins += formatText(R"({0}{{"id": "{1}{2}", "{3}": {4}}})", i ? ", " : "", prefix, i, key, values[i]);
    return R"({"wins": [)" + wins + "]}";
}

// The pay table is called "test_wheel", the name that reply() also gives; the two must stay the
// same for the wheels to find their rounds. The extra text is spliced in behind the "global"
// object, so it is either empty or starts with a comma.
std::string tables(const std::string& rounds, const std::string& extra = "")
{
    // Doubled braces come out of formatText as single ones; {0} and {1} are the places that get
    // filled.
    return formatText(R"({{"settings": {{"levels": {{"max_level": 1}}}},
        "global": {{"bonus_game_pay_tables": [{{"key_name": "wheel", "pay_tables": [
            {{"key_name": "test_wheel", "rounds": [{0}]}}]}}]}}{1}}})",
        rounds, extra);
}

/// The usual rounds; each test changes one of them.
const List<int> plainLeft{100, 200, 300, 400, 500, 9000, 600, 700};
// Entry 0 holds the largest amount, so stopping at "m0" adds 1,500 to the 500 of "l0" for a round
// sum of 2,000.
const List<int> plainMiddle{1500, 1, 2, 3, 4, 5, 6, 7};
// An entry multiplies by one more than its number: r0 holds 2 and pays threefold, while an entry
// of 0 pays the sum once.
const List<int> plainRight{2, 0, 1, 0, 1, 0, 3, 4};
/// A left wheel whose first entry stands out.
const List<int> leftOf500{500, 1, 2, 3, 4, 5, 6, 7};

/// The wheels of credits, credits and a multiplier, from the left.
std::string wheels(const List<int>& left, const List<int>& middle, const List<int>& right)
{
    // The ids start with l, m and r, and reply() names the stops in the same order, so a stop id
    // also tells which wheel it belongs to.
    return round("l", "credits", left) + "," + round("m", "credits", middle) + "," + round("r", "multiplier", right);
}

// Extra lands between "next_collect" and "outcomes" in the top-level object, so it has to bring
// its own leading comma. The 3600 seconds of "next_collect" are what the countdown test expects to
// find on the timer.
std::string reply(
    const std::string& left, const std::string& middle, const std::string& right, const std::string& extra = "")
{
    return formatText(R"({{"payout_id": 1, "next_collect": 3600{3}, "outcomes": [{{"nothing": 1}},
        {{"bonus_game": "daily_triple_wheel", "bonus_game_pay_table": "test_wheel",
          "round_1_stop_id": "{0}", "round_2_stop_id": "{1}", "round_3_stop_id": "{2}"}}]}})",
        left, middle, right, extra);
}

class TripleWheelTest : public GameTest {
public:
    void serve(const std::string& overrides) { server.overrideTables(DataNode::parse(overrides)); }

    /// Serves these rounds and starts a player to a quiet lobby.
    void startServing(const std::string& rounds)
    {
        // The tables are in place before the game starts. Closing the lobby's dialogs afterwards
        // leaves the way free for the one that the test opens.
        serve(tables(rounds));
        startToLobby();
        closeDialogs();
    }

    // Shows the dialog from a reply in JSON text and stores it and its wheel game in the fixture
    // for the test to use. The wait goes by the type key alone, so a test that opens a second time
    // closes the first dialog beforehand; otherwise the old one would satisfy the wait.
    Ref<SuperStreakBonusDialog> open(const std::string& data)
    {
        SuperStreakBonusDialog::showDialog(JSON::parse(data));
        waitFor("the super streak", [] { return Dialog::currentTypeKey() == "super_streak_bonus"; });
        dialog = Dialog::current().as<SuperStreakBonusDialog>();
        game = dialog->_game.as<SuperStreakTripleWheel>();
        return dialog;
    }

    // The game keeps the texts of its three wheels in one list, so they are told apart by the
    // transform they hang from. The list's order is kept, and the tests rely on it: the text at
    // index s is the one on slice s.
    static List<Ref<DtwText>> textsOf(const Ref<SuperStreakTripleWheel>& game, const Ref<DtwWheel>& wheel)
    {
        List<Ref<DtwText>> texts;
        for (const Ref<DtwText>& text : game->wheelTexts) {
            if (text->transform()->parent() == wheel->wheel->transform())
                texts.push_back(text);
        }
        return texts;
    }

    // Slices are written with false as the second argument of convertCredits, whereas the score
    // boxes are compared with true, so the two kinds of text are not interchangeable.
    static std::string vertical(int64_t credits)
    {
        return CommonText::makeVertical(CreditsEconomy::convertCredits(credits, false));
    }

    Ref<SuperStreakBonusDialog> dialog;
    Ref<SuperStreakTripleWheel> game;
};

TEST_F(TripleWheelTest, TheLargestAmountTakesTheWhiteSliceAndTheServersEntryStopsUnderThePointer)
{
    // Largest at entry 5 on a wheel whose white slice is 2: the offset is 3.
    startServing(wheels(plainLeft, {5, 8000, 8000, 1, 1, 1, 1, 1}, plainRight));
    // Slice s shows entry (3 + s) % 8, so entry 1 lies on slice (1 - 3 + 8) % 8 = 6, and the wheel
    // turns by -6 × 45 = -270 degrees to bring it under the pointer.
    open(reply("l1", "m7", "r7"));
    ASSERT_EQ(game->wheelLeft->whiteSliceIndex, 2);
    EXPECT_EQ(game->stopIndexLeft, 6);
    EXPECT_EQ(game->_rotateAngleVect[game->stopIndexLeft], -270);
    const List<Ref<DtwText>> left = textsOf(game, game->wheelLeft);
    // The loop indexes eight texts, so a shorter list has to end the test here.
    ASSERT_EQ(left.count(), 8);
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(left[s]->valueLabel->text(), vertical(plainLeft[(3 + s) % 8])) << s;
        EXPECT_EQ(left[s]->transform()->localEulerAngles().z, s * 45.0f) << s;
    }
    // Slice 2 shows entry 5, the 9,000, in red; its neighbour, slice 3, shows the 600 of entry 6
    // and must not be red.
    EXPECT_EQ(left[2]->valueLabel->color(), left[2]->redColor);
    EXPECT_NE(left[3]->valueLabel->color(), left[3]->redColor);

    // Of two largest amounts the first goes on the white slice.
    const List<Ref<DtwText>> middle = textsOf(game, game->wheelMiddle);
    // Entries 1 and 2 both hold 8,000. With the first on the white slice, the second follows on
    // the next one; had the second been chosen, the next slice would show the 1 of entry 3.
    EXPECT_EQ(middle[game->wheelMiddle->whiteSliceIndex]->valueLabel->text(), vertical(8000));
    EXPECT_EQ(middle[game->wheelMiddle->whiteSliceIndex + 1]->valueLabel->text(), vertical(8000));

    waitFor("the wheels", [this] { return game->rightComplete; });
    // The remainder takes out whole turns, so a final angle of 90, -270 or several turns further
    // all count as the same stop.
    EXPECT_NEAR(std::remainder(game->wheelLeft->wheel->transform()->localEulerAngles().z + 270.0f, 360.0f), 0, 0.01);
    EXPECT_EQ(game->wheel1NumericalOutcome, 200);
}

TEST_F(TripleWheelTest, TheCreditWheelsAddUpAndTheRightWheelMultipliesOneSecondAfterItStops)
{
    startServing(wheels(leftOf500, plainMiddle, plainRight));
    open(reply("l0", "m0", "r0"));
    // The wheels finish from left to right, and the coin box grows with them: 500 after the left
    // wheel, then 500 + 1,500 = 2,000 once the right one has stopped.
    waitFor("the left wheel", [this] { return game->leftComplete; });
    EXPECT_EQ(dialog->coinsScoreBox->scoreLabel->text(), CreditsEconomy::convertCredits(500, true));
    waitFor("the right wheel", [this] { return game->rightComplete; });
    EXPECT_EQ(dialog->coinsScoreBox->scoreLabel->text(), CreditsEconomy::convertCredits(2000, true));
    EXPECT_EQ(dialog->multiplierScoreBox->scoreLabel->text(), Localize::text("{0}X", "3"));
    EXPECT_EQ(game->boxRight->score->text(), "3");
    EXPECT_FALSE(game->isDone());
    // The two waits bracket the one-second pause: 0.9 seconds after the stop the game is still
    // open, and at 1.1 seconds it is done with 2,000 × 3 = 6,000.
    seconds(0.9);
    EXPECT_FALSE(game->isDone());
    seconds(0.2);
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(game->amountWon, 6000);
    EXPECT_EQ(dialog->totalScoreBox->scoreLabel->text(), CreditsEconomy::convertCredits(6000, true));
}

TEST_F(TripleWheelTest, AMultiplierOfNoneShowsOneAndTheLaterOfTwoMatchingEntriesCounts)
{
    // The right round is written out by hand because round() cannot repeat an id. It still has
    // eight entries, as a wheel needs.
    startServing(round("l", "credits", leftOf500) + "," + round("m", "credits", plainMiddle) + ","
        + R"({"wins": [{"id": "r0", "multiplier": 0}, {"id": "same", "multiplier": 1}, {"id": "same", "multiplier": 0},
            {"id": "r3", "multiplier": 2}, {"id": "r4", "multiplier": 2}, {"id": "r5", "multiplier": 2},
            {"id": "r6", "multiplier": 2}, {"id": "r7", "multiplier": 2}]})");
    open(reply("l0", "m0", "same"));
    // The two entries called "same" hold 1 and then 0. The later one gives 0 + 1 = 1; the first
    // would have given 2 and a win of 4,000.
    EXPECT_EQ(game->wheel3NumericalOutcome, 1);
    bool showsOne = false;
    for (const Ref<DtwText>& text : textsOf(game, game->wheelRight))
        showsOne = showsOne || text->valueLabel->text() == "1\nX";
    EXPECT_TRUE(showsOne);
    waitFor("the game", [this] { return game->isDone(); });
    EXPECT_EQ(game->boxRight->score->text(), "1");
    EXPECT_EQ(game->amountWon, 2000);
}

TEST_F(TripleWheelTest, StoppingNowCountsEachWheelOnceAndMultipliesOnce)
{
    startServing(wheels(leftOf500, plainMiddle, plainRight));
    open(reply("l0", "m0", "r0"));
    waitFor("the left wheel", [this] { return game->leftComplete; });
    // Ending now must bring in the wheels that are still turning, and without adding the left one
    // again: its 500 counted twice would make 2,500 × 3 = 7,500.
    dialog->clickEndNow();
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(game->amountWon, 6000);
    seconds(4);
    EXPECT_EQ(game->amountWon, 6000) << "A stop that comes later changes nothing.";

    // Hurried during the last second's wait.
    closeDialogs();
    open(reply("l0", "m0", "r0"));
    waitFor("the right wheel", [this] { return game->rightComplete; });
    EXPECT_FALSE(game->isDone());
    dialog->clickEndNow();
    // Two seconds outlast the pause of one second that was cut short. If its end still multiplied,
    // the win would be 18,000.
    seconds(2);
    EXPECT_EQ(game->amountWon, 6000);
    EXPECT_EQ(dialog->totalScoreBox->scoreLabel->text(), CreditsEconomy::convertCredits(6000, true));
}

TEST_F(TripleWheelTest, AMissingPayTableOrARoundNotOfEightCountsThatWheelNothing)
{
    // The left round has three entries, so its wheel counts 0 although "l0" exists and holds 500.
    // The middle wheel's 1,500 is still multiplied by 3, for 4,500.
    startServing(wheels({500, 1, 2}, plainMiddle, plainRight));
    expectError("round 1 of the pay table has 3 entries");
    open(reply("l0", "m0", "r0"));
    waitFor("the game", [this] { return game->isDone(); });
    EXPECT_EQ(game->amountWon, 1500 * 3);

    closeDialogs();
    expectError("no wheel pay table is named");
    // "nowhere" matches no served table, so no wheel has a round to read and the win is 0. The
    // game must still reach its end, or the player could not leave the dialog.
    open(R"({"payout_id": 1, "outcomes": [{"bonus_game": "daily_triple_wheel", "bonus_game_pay_table": "nowhere"}]})");
    waitFor("the game", [this] { return game->isDone(); });
    EXPECT_EQ(game->amountWon, 0);
}

TEST_F(TripleWheelTest, BeyondTheSeventhDayAllBoxesAreCollectedAndTheSeventhPaysMultiplied)
{
    // Day 7 pays 500; the wheels pay (400 + 100) × 2 = 1,000.
    serve(tables(round("l", "credits", {400, 1, 2, 3, 4, 5, 6, 7}) + ","
            + round("m", "credits", {100, 1, 2, 3, 4, 5, 6, 7}) + ","
            + round("r", "multiplier", {1, 0, 0, 0, 0, 0, 0, 0}),
        R"(, "live_data": {"ENGAGEMENT_REWARD_MULTIPLIER": 3}, "settings": {"daily_bonus": {"super_streak":
            {"day_bonus": [{"min_level": 1, "coins": [100, 100, 100, 100, 100, 100, 500]}]}}})"));
    startToLobby();
    const int64_t now = server.now();
    // The streak's day is written into the server's record of the player, and the restart follows
    // before the dialog is opened. The times are taken from the server's own clock.
    server.withPlayer([now](standin::Player& player) {
        DataNode& state = player.state("daily_bonus");
        state["day"] = 12;
        state["day_began_at"] = now - 600;
        state["collected_at"] = now - 600;
        state["ready_at"] = now + 600;
    });
    restart();
    closeDialogs();
    open(reply("l0", "m0", "r0", R"(, "active_friend_bonus": 200, "vip_level_bonus": 300)"));
    // Day 12 is held at 8, one past the last of the seven boxes, so no box is today's. The credits
    // are still those of the seventh day, 500, not yet multiplied.
    EXPECT_EQ(DbsDayBox::today, 8);
    EXPECT_EQ(dialog->streakCredits, 500);
    seconds(0.5);
    for (const Ref<DbsDayBox>& box : dialog->_dbsDayBoxes) {
        EXPECT_EQ(box->animSpot->transform()->localEulerAngles().z, 0) << "No box rocks.";
        EXPECT_TRUE(box->checkmarkSprite->sceneObject()->isActiveSelf());
    }
    EXPECT_EQ(dialog->streakDisplay->text(), Localize::text("total_streak_days_{0}", "12"));

    // The clip's name is copied while the thrown bonus hangs under the seventh box, index 6, so
    // that it can be compared after the wait. An object found without a clip name keeps the wait
    // going.
    std::string throwClip;
    waitFor(
        "the throw",
        [&] {
            const auto thrown = dialog->_dbsDayBoxes[6]->throwAnchor->componentsInChildren<DbsThrowBonus>();
            if (!thrown.empty())
                throwClip = thrown[0]->goAnim->currentState().name();
            return !throwClip.empty();
        },
        120);
    EXPECT_EQ(throwClip, "DBS Throw Day 7 Anim");
    waitFor("the breakdown", [this] { return dialog->isReadyToClose; }, 120);
    EXPECT_EQ(game->amountWon, 1000);
    // The reply adds 200 for friends and 300 for the VIP level: (1,000 + 500 + 200 + 300) × 3 =
    // 6,000. The wheels' own amountWon stays at 1,000, without that multiplier.
    EXPECT_EQ(dialog->winScore, 6000);
    EXPECT_EQ(dialog->winScoreBox->scoreLabel->text(), CreditsEconomy::convertCredits(6000, true));

    // The balance is read just before Continue is tapped, so the difference measures what leaving
    // the dialog pays.
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Sizer/Bottom/Continue");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 6000);
}

TEST_F(TripleWheelTest, TheRightWheelsStopCutsTheSlowingSoundThatItsSpinnerStarted)
{
    startServing(wheels(plainLeft, plainMiddle, plainRight));
    open(reply("l0", "m0", "r0"));
    // Hearing the sound first gives the last check its meaning: a sound that had not started would
    // be absent too.
    waitFor("the right wheel to slow down",
        [] { return static_cast<bool>(Audio::findPlayingAudio("wheel_decelerate_3sec")); });
    waitFor("the right wheel", [this] { return game->rightComplete; });
    seconds(0.4);
    EXPECT_FALSE(Audio::findPlayingAudio("wheel_decelerate_3sec"));
}

TEST_F(TripleWheelTest, TheDailyTwinRestartsTheCountdownFromTheReply)
{
    startServing(wheels(plainLeft, plainMiddle, plainRight));
    // The timer's action is marked as called before the dialog opens; the reply must then end the
    // wait for a new time. The remaining time may be 2 seconds off 3,600, as the clock runs on
    // while the dialog appears.
    DailyBonusGameTimer::markTimerActionCalled();
    DailyBonusDialog::showDialog(JSON::parse(reply("l0", "m0", "r0")));
    waitFor("the daily bonus", [] { return Dialog::currentTypeKey() == "daily_bonus"; });
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    EXPECT_FALSE(timer->isWaitingForNewTime);
    EXPECT_NEAR(timer->timeRemaining(), 3600, 2);
    const auto twin = Dialog::current().as<DailyBonusDialog>();
    waitFor("the breakdown", [twin] { return twin->isReadyToClose; }, 120);
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    const int64_t win = twin->winScore;
    tap("Sizer/Bottom/Continue");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); }, 60);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + win);
}

/// The values of a wheel that stand fainter on their slices than they read, each with its colours: the face shown is
/// painted "wheel/8#rrggbb..." clockwise from the top, and the value of slice k is turned k slices the other way.
std::string faintValuesOn(const Ref<DtwWheel>& wheel)
{
    // The colours are read from the sprite's name: what follows the first # is split at the
    // others, one colour to a slice.
    const std::string face = wheel->wheelSprite->sceneObject()->component<Sprite>()->spriteName();
    const List<std::string> hexes = split(face.substr(face.find('#') + 1), '#');
    std::string faint;
    for (const Ref<DtwText>& text : wheel->wheel->componentsInChildren<DtwText>()) {
        // The angle is the text's own on the wheel, so the wheel's spin does not change the
        // result. At 45 degrees a slice, a text at 90 degrees is on slice 2 and lies over colour
        // (8 - 2) % 8 = 6; the outer remainder brings slice 0 back to colour 0.
        const int slice = static_cast<int>(
            std::lround(text->transform()->localEulerAngles().z / DtwText::DEGREES_PER_SLICE) % hexes.count());
        const std::string& under = hexes[(hexes.count() - slice) % hexes.count()];
        const Color figure = text->valueLabel->color();
        const float contrast = WheelSliceLabels::contrast(figure, *Color::fromHex(under));
        if (contrast < WheelSliceLabels::READABLE_CONTRAST)
            faint += formatText(" slice {0} on #{1} ({2}:1)", slice, under, std::lround(contrast * 10) / 10.0);
        if (slice == wheel->whiteSliceIndex && figure != text->redColor)
            faint += formatText(" slice {0}: the largest value is not red", slice);
    }
    return faint;
}

// Gives one line for each wheel that has faint values and an empty text when all can be read, so a
// failed comparison with "" prints the slices and colours at fault.
std::string faintValuesOf(const Ref<DtwWheel>& left, const Ref<DtwWheel>& middle, const Ref<DtwWheel>& right)
{
    std::string faint;
    for (const auto& [name, wheel] : {std::pair{"left", left}, {"middle", middle}, {"right", right}}) {
        if (const std::string slices = faintValuesOn(wheel); !slices.empty())
            faint += std::string(name) + ":" + slices + "\n";
    }
    return faint;
}

// The triple wheels write their values as they play, white outlined in dark, and left them faint on their green, orange
// and gold slices: they take the rule of the other wheels' figures, the largest value keeping its red on the white.
TEST_F(TripleWheelTest, EachWheelsValuesReadOnEachOfItsSlices)
{
    startServing(wheels(plainLeft, plainMiddle, plainRight));
    open(reply("l0", "m0", "r0"));
    // The values are checked shortly after the wheels appear and once more after the last has
    // stopped, so a colour changed during play is noticed as well.
    seconds(0.1);
    EXPECT_EQ(faintValuesOf(game->wheelLeft, game->wheelMiddle, game->wheelRight), "") << "The super streak's wheels.";
    waitFor("the wheels", [this] { return game->rightComplete; });
    EXPECT_EQ(faintValuesOf(game->wheelLeft, game->wheelMiddle, game->wheelRight), "") << "Once they have turned.";
}

TEST_F(TripleWheelTest, TheDailyWheelsValuesReadOnEachOfTheirSlices)
{
    startServing(wheels(plainLeft, plainMiddle, plainRight));
    DailyBonusGameTimer::markTimerActionCalled();
    DailyBonusDialog::showDialog(JSON::parse(reply("l0", "m0", "r0")));
    waitFor("the daily bonus", [] { return Dialog::currentTypeKey() == "daily_bonus"; });
    const auto daily = Dialog::current().as<DailyBonusDialog>()->_game.as<DailyTripleWheel>();
    // The cast gives null if the dialog runs another game, and the wheels are read through this
    // reference next.
    ASSERT_TRUE(daily);
    seconds(0.1);
    EXPECT_EQ(faintValuesOf(daily->wheelLeft, daily->wheelMiddle, daily->wheelRight), "");
}

/// The wheels of the day's bonus, and of its super streak, turn by themselves; the breakdown after them is the way out.
void playToTheBreakdown(GameTest& game)
{
    const Ref<DailyBonusDialog> dialog = Dialog::current().as<DailyBonusDialog>();
    // The lambda holds its own reference to the dialog. A null one, when the current dialog is of
    // another type, ends the wait at once instead of using up the limit of 120.
    game.waitFor("the breakdown", [dialog] { return !dialog || dialog->isReadyToClose; }, 120);
}

REGISTER_DIALOG_GAME("daily_bonus", playToTheBreakdown);
REGISTER_DIALOG_GAME("super_streak_bonus", playToTheBreakdown);

} // namespace

} // namespace casino
