#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/superstreak/DbsDayBox.h"
#include "features/dailybonus/superstreak/DtwText.h"
#include "features/dailybonus/superstreak/DtwWheel.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/dailybonus/superstreak/SuperStreakTripleWheel.h"
#include "features/dailybonus/superstreak/SuperStreakWheel.h"
#include "features/dailybonus/superstreak/SuperStreakWheelScoreBox.h"
#include "features/quests/Quest.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "standin/core/Player.h"
#include "store/CreditsEconomy.h"
#include "tests/features/quests/RaceTables.h"
#include "tests/support/DailyBonusGuide.h"
#include "tests/support/GameTest.h"
#include "tests/support/PrintedOnScreen.h"
#include "tests/support/ScreenRows.h"
#include "tests/support/TextFitWatch.h"

#include <cmath>
#include <iostream>

namespace casino {

namespace {

constexpr const char* superStreak = R"({"settings": {"levels": {"max_level": 1}},
    "login": {"irka": {"super_streak": {"enabled": "true"}}}, "live_data": {"ENGAGEMENT_REWARD_MULTIPLIER": 3}})";

/// The super streak of the live game, but for its levels.
constexpr const char* liveSuperStreak =
    R"({"settings": {"levels": {"max_level": 1}}, "login": {"irka": {"super_streak": {"enabled": "true"}}}})";

class SuperStreakTest : public GameTest {
public:
    explicit SuperStreakTest(const char* tables) { server.overrideTables(DataNode::parse(tables)); }

    /// The stand-in's streak stands on that day, ready to collect.
    void standOnDay(int day)
    {
        const int64_t now = server.now();
        server.withPlayer([now, day](standin::Player& player) {
            DataNode& state = player.state("daily_bonus");
            state["day"] = day;
            state["day_began_at"] = now - 600;
            state["collected_at"] = now - 600;
            state["ready_at"] = now - 1;
        });
    }

    Ref<SuperStreakBonusDialog> collect()
    {
        tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
        waitFor("the super streak", [] { return Dialog::currentTypeKey() == "super_streak_bonus"; });
        return Dialog::current().as<SuperStreakBonusDialog>();
    }

    void waitForBreakdown(const Ref<SuperStreakBonusDialog>& dialog)
    {
        waitFor("the breakdown", [dialog] { return dialog->isReadyToClose; }, 120);
    }

    void continueAndCheckCredits(const Ref<SuperStreakBonusDialog>& dialog)
    {
        tap("Sizer/Bottom/Continue");
        waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }

    /// The label that rests under the pointer: its turn and its wheel's add up to a whole number of turns.
    static std::string underPointer(const Ref<SuperStreakTripleWheel>& game, const Ref<DtwWheel>& wheel)
    {
        const float wheelAngle = wheel->wheel->transform()->localEulerAngles().z;
        for (const Ref<DtwText>& text : game->wheelTexts) {
            if (text->transform()->parent() != wheel->wheel->transform())
                continue;
            if (std::abs(std::remainder(wheelAngle + text->transform()->localEulerAngles().z, 360.0f)) < 1)
                return text->valueLabel->text();
        }
        return "nothing";
    }

    static void expectStopsOnTheServersEntries(const Ref<SuperStreakTripleWheel>& game)
    {
        EXPECT_EQ(underPointer(game, game->wheelLeft),
            CommonText::makeVertical(CreditsEconomy::convertCredits(game->wheel1NumericalOutcome, false)));
        EXPECT_EQ(underPointer(game, game->wheelMiddle),
            CommonText::makeVertical(CreditsEconomy::convertCredits(game->wheel2NumericalOutcome, false)));
        EXPECT_EQ(underPointer(game, game->wheelRight), std::to_string(game->wheel3NumericalOutcome) + "\nX");
    }

    /// The credits that a figure on the screen reads, its separators left out.
    static int64_t creditsIn(const std::string& text)
    {
        std::string digits;
        for (const char at : text) {
            if (at >= '0' && at <= '9')
                digits += at;
        }
        EXPECT_FALSE(digits.empty()) << '"' << text << "\" holds no figure";
        return digits.empty() ? -1 : std::stoll(digits);
    }

    /// What the breakdown's lines add up to as they read: the wheels, the day's bonus, the friends' and the VIP's,
    /// times the streak's multiplier where its line is lit.
    static int64_t sumOfTheLines(const Ref<SuperStreakBonusDialog>& dialog)
    {
        const int64_t sum = creditsIn(textOf("Sizer/Results/Total/Amount")) + creditsIn(textOf("Flight/Label"))
            + creditsIn(textOf("Sizer/Win/Friends/Amount")) + creditsIn(textOf("Sizer/Win/Vip/Amount"));
        EXPECT_NE(isShown("Sizer/Win/Multiplier/Label"), isShown("Sizer/Win/Multiplier Grey/Label"));
        return isShown("Sizer/Win/Multiplier/Label") ? sum * creditsIn(textOf("Sizer/Win/Multiplier/Label")) : sum;
    }

    static bool overlap(const Bounds& a, const Bounds& b)
    {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    }

    /// Each collected day's check lies on its box, clear of the letters of the day's name and of its amount, at
    /// either shape of screen.
    void expectChecksClearOfTheDays(const Ref<SuperStreakBonusDialog>& dialog)
    {
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
            SCOPED_TRACE(size.width);
            Screen::setSize(size);
            frames(2);
            ASSERT_EQ(dialog->_dbsDayBoxes.size(), 7u);
            for (const Ref<DbsDayBox>& box : dialog->_dbsDayBoxes) {
                const std::optional<Bounds> check = screenAreaOf(box->checkmarkSprite->sceneObject());
                const std::optional<Bounds> back = screenAreaOf(box->backgroundSprite->sceneObject());
                ASSERT_TRUE(check && back) << box->dayLabel->text();
                EXPECT_FALSE(overlap(*check, printedOnScreen(box->dayLabel->sceneObject()))) << box->dayLabel->text();
                EXPECT_FALSE(overlap(*check, printedOnScreen(box->multiplierLabel->sceneObject())))
                    << box->dayLabel->text();
                EXPECT_TRUE(check->min().x >= back->min().x && check->max().x <= back->max().x
                    && check->min().y >= back->min().y && check->max().y <= back->max().y)
                    << box->dayLabel->text() << "'s check pokes out of its box";
            }
        }
        Screen::setSize({1280, 720});
        frames(2);
    }
};

class SuperStreakPlayTest : public SuperStreakTest {
public:
    SuperStreakPlayTest()
        : SuperStreakTest(superStreak)
    {
    }
};

class LiveSuperStreakPlayTest : public SuperStreakTest {
public:
    LiveSuperStreakPlayTest()
        : SuperStreakTest(liveSuperStreak)
    {
    }
};

TEST_F(SuperStreakPlayTest, TheWheelsStopOnTheServersEntriesAndTheCreditsAgreeOnEachDay)
{
    startToLobby();
    closeDialogs();
    for (const int day : {1, 7, 12}) {
        standOnDay(day);
        restart();
        closeDialogs();
        const Ref<SuperStreakBonusDialog> dialog = collect();
        ASSERT_TRUE(dialog);
        const auto game = dialog->_game.as<SuperStreakTripleWheel>();
        ASSERT_TRUE(game) << day;
        EXPECT_TRUE(game->wheelLeft.as<SuperStreakWheel>() && game->wheelRight.as<SuperStreakWheel>())
            << "The streak turns wheels of its own art.";
        waitFor("the wheels", [game] { return game->rightComplete; });
        EXPECT_TRUE(game->leftComplete && game->middleComplete) << "They stop left, middle, right.";
        expectStopsOnTheServersEntries(game);
        if (day == 7)
            screenshot("daily_bonus/super_streak_wheels.png");
        waitForBreakdown(dialog);
        EXPECT_FALSE(isShown("Sizer/End Now")) << "The wheels have stopped: " << day;
        EXPECT_EQ(DbsDayBox::today, std::min(day, 8));
        const int64_t expected = (game->amountWon + dialog->streakCredits + dialog->friendsCredits + dialog->vipCredits)
            * (day >= 7 ? 3 : 1);
        EXPECT_EQ(dialog->winScore, expected) << day;
        if (day == 12) {
            expectChecksClearOfTheDays(dialog);
            screenshot("daily_bonus/super_streak_breakdown.png");
        }
        continueAndCheckCredits(dialog);
    }

    // The streak is the server's, so it outlasts a restart.
    const int day = DailyBonusGameTimer::current()->day();
    restart();
    EXPECT_EQ(DailyBonusGameTimer::current()->day(), day);
    EXPECT_FALSE(DailyBonusGameTimer::current()->isExpired()) << "The countdown started over from the reply.";
}

// The help and the message of the day promise that a streak of seven days multiplies the whole bonus: in the live game
// it does, where its multiplier of 1 showed "x1" from day 7 and paid the plain sum.
TEST_F(LiveSuperStreakPlayTest, TheSeventhDayMultipliesTheBonusAsItsWordsPromise)
{
    startToLobby();
    closeDialogs();
    standOnDay(7);
    restart();
    closeDialogs();
    const Ref<SuperStreakBonusDialog> dialog = collect();
    ASSERT_TRUE(dialog);
    const auto game = dialog->_game.as<SuperStreakTripleWheel>();
    ASSERT_TRUE(game);
    waitForBreakdown(dialog);
    const int64_t sum = game->amountWon + dialog->streakCredits + dialog->friendsCredits + dialog->vipCredits;
    EXPECT_GT(dialog->winScore, sum) << "Day 7 paid the plain sum";
    EXPECT_EQ(dialog->winScore % sum, 0);
    continueAndCheckCredits(dialog);
}

TEST_F(SuperStreakPlayTest, StoppingNowShowsTheResultAtOnceAndPaysItOnce)
{
    startToLobby();
    closeDialogs();
    const Ref<SuperStreakBonusDialog> dialog = collect();
    const auto game = dialog->_game.as<SuperStreakTripleWheel>();
    waitFor("the first wheel", [game] { return game->leftComplete; });
    ASSERT_TRUE(isShown("Sizer/End Now"));
    tap("Sizer/End Now");
    frames(2);
    EXPECT_TRUE(game->isDone());
    EXPECT_FALSE(isShown("Sizer/End Now")) << "Nothing is left to stop.";
    EXPECT_EQ(
        game->amountWon, (game->wheel1NumericalOutcome + game->wheel2NumericalOutcome) * game->wheel3NumericalOutcome);
    dialog->clickEndNow();
    waitForBreakdown(dialog);
    EXPECT_EQ(
        game->amountWon, (game->wheel1NumericalOutcome + game->wheel2NumericalOutcome) * game->wheel3NumericalOutcome);
    // The day's bonus, thrown out of its box, comes to rest in the middle of its line like the amounts below it.
    const std::optional<Bounds> thrown = ThemedSidebarFit::screenRectOf(find("Flight/Label"));
    const std::optional<Bounds> line = ThemedSidebarFit::screenRectOf(find("Sizer/Win/Streak/Back"));
    ASSERT_TRUE(thrown && line);
    EXPECT_NEAR(thrown->center.y, line->center.y, 2);
    continueAndCheckCredits(dialog);
}

TEST_F(SuperStreakPlayTest, AFirstBonusCollectedThroughTheWheelsLeavesTheLobbyNoGuideToCollectIt)
{
    startToLobby();
    closeDialogs();
    const Ref<SuperStreakBonusDialog> dialog = collect();
    dialog->clickEndNow();
    waitForBreakdown(dialog);
    continueAndCheckCredits(dialog);
    expectNoDailyBonusGuideAfterASpin(*this);
}

TEST_F(SuperStreakPlayTest, InTheSwipeLayoutEachWheelTurnsWhenSwipedAndStopsOnTheServersEntry)
{
    startToLobby();
    closeDialogs();
    DialogType::find(SuperStreakBonusDialog::DIALOG_TYPE)->templatePath = "Daily Bonus/Super Streak Swipe";
    const Ref<SuperStreakBonusDialog> dialog = collect();
    const auto game = dialog->_game.as<SuperStreakTripleWheel>();
    ASSERT_TRUE(game && game->shouldSwipeToSpin);
    waitFor("the dialog", [] { return !Dialog::isAnimating(); });
    seconds(2);
    EXPECT_FALSE(game->leftComplete) << "Nothing turns by itself.";
    EXPECT_TRUE(game->spinLabel->isActiveSelf());
    screenshot("daily_bonus/super_streak_swipe.png");

    bool* const completes[] = {&game->leftComplete, &game->middleComplete, &game->rightComplete};
    const Ref<DtwWheel> wheels[] = {game->wheelLeft, game->wheelMiddle, game->wheelRight};
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre = screenPointOf(wheels[i]->wheel);
        drag(centre + Vec2{60, 60}, centre + Vec2{-60, 60}, 6);
        waitFor("the wheel to stop", [done = completes[i]] { return *done; }, 30);
    }
    expectStopsOnTheServersEntries(game);
    waitForBreakdown(dialog);
    continueAndCheckCredits(dialog);
}

// The wheels' figures are written a character a line; wherever the wheels come to rest each reads in order as a player
// reads it, its characters upright, and at a size that a wheel's prize reads at, at either shape of screen.
TEST_F(SuperStreakPlayTest, TheWheelsFiguresReadInOrderAndLargeEnoughAtRest)
{
    startToLobby();
    closeDialogs();
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(size.width);
        standOnDay(3);
        restart();
        Screen::setSize(size);
        closeDialogs();
        const Ref<SuperStreakBonusDialog> dialog = collect();
        const auto game = dialog->_game.as<SuperStreakTripleWheel>();
        ASSERT_TRUE(game);
        // A value lying across keeps a digit and more from the column beside it where another value stands level
        // beyond, so that the three do not read as one figure ("15 000 0 8 000"), as the wheels turn and at rest.
        TextFitWatch texts(true, {"Value"});
        afterEachFrame = [&] { texts.frame(); };
        waitFor("the wheels", [game] { return game->rightComplete; });
        afterEachFrame = {};
        EXPECT_EQ(texts.take(), "");
        float smallest = 1e9f;
        for (const Ref<DtwText>& slice : game->wheelTexts) {
            const Ref<RichText> label = slice->valueLabel;
            const Ref<Transform> at = label->transform();
            const float unit =
                (drawnAt(label->sceneObject(), at->toWorld({0, 1, 0})) - drawnAt(label->sceneObject(), at->toWorld({})))
                    .xy()
                    .length();
            // A value lying across may be drawn lowered to keep clear of those beside it.
            smallest = std::min(smallest, label->fontSize() * unit * label->drawnScale());
        }
        std::cout << "smallest wheel figure at " << size.width << "x" << size.height << ": " << smallest << " px\n";
        EXPECT_GE(smallest, 0.027f * static_cast<float>(size.height));
        screenshot(formatText("daily_bonus/super_streak_wheels_{0}.png", size.width));
        dialog->clickEndNow();
        waitForBreakdown(dialog);
        continueAndCheckCredits(dialog);
    }
}

// Each figure of the breakdown says what it adds: the lines as they read add up to the total, and the total is what
// the server pays and the balance gains, before the seventh day and from it on.
TEST_F(SuperStreakPlayTest, TheBreakdownsLinesAddUpToTheTotalThatIsPaid)
{
    startToLobby();
    closeDialogs();
    for (const int day : {2, 7}) {
        SCOPED_TRACE(day);
        standOnDay(day);
        restart();
        closeDialogs();
        const int64_t serverBefore = server.credits();
        const int64_t shownBefore = SlotsPlayer::instance()->credits->amount;
        const Ref<SuperStreakBonusDialog> dialog = collect();
        ASSERT_TRUE(dialog);
        waitForBreakdown(dialog);
        EXPECT_EQ(isShown("Sizer/Win/Multiplier/Label"), day >= 7);
        const int64_t total = creditsIn(textOf("Sizer/Win/Total/Amount"));
        EXPECT_EQ(sumOfTheLines(dialog), total);
        EXPECT_EQ(total, dialog->winScore);
        continueAndCheckCredits(dialog);
        EXPECT_EQ(server.credits() - serverBefore, total);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount - shownBefore, total);
    }
}

// The race's multiplied bonus stands beside the breakdown: the lines that make the amount it multiplies stay in sight,
// and it multiplies their total into the total that is paid.
TEST_F(SuperStreakPlayTest, ARacesMultipliedBonusStandsBesideTheLinesItMultiplies)
{
    server.overrideTables(raceTables());
    startToLobby();
    closeDialogs();
    ASSERT_EQ(Quest::dailyBonusMultiplier, 3);
    const int64_t serverBefore = server.credits();
    const Ref<SuperStreakBonusDialog> dialog = collect();
    dialog->clickEndNow();
    waitForBreakdown(dialog);
    const int64_t total = creditsIn(textOf("Sizer/Win/Total/Amount"));
    EXPECT_EQ(creditsIn(textOf("Race Panel/New")), total);
    EXPECT_EQ(creditsIn(textOf("Race Panel/Original")) * 3, total);
    EXPECT_EQ(creditsIn(textOf("Race Panel/Original")), sumOfTheLines(dialog));
    EXPECT_EQ(textOf("Race Panel/Race"), Localize::textUpper("race_to_riches_vault"))
        << "It names the race that multiplies.";

    const auto rect = [](const std::string& path) {
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(find(path));
        EXPECT_TRUE(shown) << path;
        return shown.value_or(Bounds{});
    };
    const auto inside = [](const Bounds& inner, const Bounds& outer) {
        return inner.min().x >= outer.min().x && inner.max().x <= outer.max().x && inner.min().y >= outer.min().y
            && inner.max().y <= outer.max().y;
    };
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        frames(2);
        const Bounds panel = rect("Race Panel/Back");
        EXPECT_TRUE(inside(panel, rect("Sizer/Background"))) << "The race's panel leaves the dialog at " << size.width;
        for (const char* clear : {"Sizer/Win/Wheels/Line", "Sizer/Win/Streak/Back", "Sizer/Win/Friends/Back",
                 "Sizer/Win/Vip/Back", "Sizer/Win/Multiplier Grey/Back", "Sizer/Win/Total/Back",
                 "Sizer/Results/Total/Back", "Sizer/Win/Balance/Caption", "Sizer/Win/Balance/Amount"})
            EXPECT_FALSE(overlap(rect(clear), panel)) << clear << " lies under the race's panel at " << size.width;
        screenshot("daily_bonus/super_streak_race_" + std::to_string(size.width) + ".png");
    }
    continueAndCheckCredits(dialog);
    EXPECT_EQ(server.credits() - serverBefore, total);
}

// While the wheels fade out and the breakdown fades in, nothing of the breakdown lies over a wheel: the lines' dark
// wells let the wheels' figures through, and "STREAK, FROM DAY 7" read with a slice's digit in it. Looked at frame by
// frame, from the first of the fade until the wheels are gone.
TEST_F(LiveSuperStreakPlayTest, NothingOfTheBreakdownLiesOverTheWheelsAsTheyFade)
{
    startToLobby();
    closeDialogs();
    standOnDay(2);
    restart();
    closeDialogs();
    const Ref<SuperStreakBonusDialog> dialog = collect();
    ASSERT_TRUE(dialog);
    waitFor("the wheels to stop", [dialog] { return dialog->gameEnded; }, 120);
    const Ref<Panel> wheels = dialog->_game->sceneObject()->component<Panel>();
    ASSERT_TRUE(wheels);

    struct Disc {
        Vec2 centre;
        float radius;
    };
    const auto overDisc = [](const Bounds& area, const Disc& disc) {
        const float x = std::clamp(disc.centre.x, area.min().x, area.max().x);
        const float y = std::clamp(disc.centre.y, area.min().y, area.max().y);
        return std::hypot(x - disc.centre.x, y - disc.centre.y) < disc.radius;
    };
    // What fades out: the wheels, round, and the boxes under them that tell who turned each and what it stopped on.
    const auto overWheels = [&](const Bounds& area, const List<Disc>& discs, const List<Bounds>& boxes) {
        return std::ranges::any_of(discs, [&](const Disc& disc) { return overDisc(area, disc); })
            || std::ranges::any_of(boxes, [&](const Bounds& box) { return overlap(area, box); });
    };
    int framesLookedAt = 0;
    for (int frame = 0; wheels->alpha() > 0 && frame < 600; ++frame, frames(1)) {
        if (dialog->winGroup->alpha() < 0.05f || wheels->alpha() < 0.05f)
            continue;
        ++framesLookedAt;
        List<Disc> discs;
        for (const Ref<DtwWheel>& wheel : dialog->_game->sceneObject()->componentsInChildren<DtwWheel>()) {
            if (const std::optional<Bounds> rim = screenAreaOf(wheel->sceneObject()->find("Rim")))
                discs.push_back({rim->center.xy(), rim->size.x / 2});
        }
        ASSERT_EQ(discs.count(), 3);
        List<Bounds> boxes;
        for (const Ref<SuperStreakWheelScoreBox>& box :
            dialog->_game->sceneObject()->componentsInChildren<SuperStreakWheelScoreBox>()) {
            if (const std::optional<Bounds> area = screenAreaOf(box->sceneObject()))
                boxes.push_back(*area);
        }
        ASSERT_EQ(boxes.count(), 3);
        const Ref<SceneObject> win = dialog->winGroup->sceneObject();
        for (const Ref<RichText>& text : win->componentsInChildren<RichText>()) {
            if (!text->sceneObject()->isActive() || text->text().empty())
                continue;
            EXPECT_FALSE(overWheels(printedOnScreen(text->sceneObject()), discs, boxes))
                << '"' << text->text() << "\" over a wheel at frame " << frame;
        }
        for (const Ref<Sprite>& sprite : win->componentsInChildren<Sprite>()) {
            const std::optional<Bounds> area =
                sprite->sceneObject()->isActive() ? screenAreaOf(sprite->sceneObject()) : std::nullopt;
            EXPECT_FALSE(area && overWheels(*area, discs, boxes))
                << sprite->sceneObject()->name() << " of " << sprite->sceneObject()->parent()->name()
                << " over a wheel at frame " << frame;
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(framesLookedAt, 10);
    waitForBreakdown(dialog);
    screenshot("daily_bonus/super_streak_breakdown.png");
    EXPECT_TRUE(isShown("Sizer/Win/Wheels/Line") && isShown("Sizer/Win/Multiplier Grey/Label"))
        << "The wheels' line and the streak's come once the wheels have gone.";
    continueAndCheckCredits(dialog);
}

} // namespace

} // namespace casino
