#include "lobby/overlay/OverlayTopJXT.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "lobby/overlay/XPUIState.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/sales/BRAQAction.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The top bar of this edition, as the lobby shows it.
class OverlayTopJXTTest : public GameTest {
protected:
    Ref<OverlayTopJXT> openBar()
    {
        startToLobby();
        closeDialogs();
        return Overlay::instance()->topJXT;
    }

    /// A double-experience multiplier with these seconds left, which the meter has taken up as its state.
    void startXPMultiplier(const Ref<OverlayTopJXT>& bar, double secondsLeft)
    {
        SlotsPlayer::instance()->shouldAwardXPMultiplier = true;
        SlotsPlayer::instance()->xpMultiplier = 2;
        SlotsPlayer::instance()->xpMultiplierTimer = makeShared<GameTimer>(secondsLeft);
        bar->xpUI->checkEventStates();
        frames(2);
        ASSERT_EQ(bar->xpUI->currentState->state, XPUI::State::XP_MULTIPLIER);
    }

    /// Starts or ends a popcorn sale of an hour, which splits the buy button while it runs.
    static void runPopcornSale(const Ref<OverlayTopJXT>& bar, bool isRunning)
    {
        const std::string now = std::to_string(GameTimer::currentTime());
        const std::string end = std::to_string(GameTimer::currentTime() + 3600);
        BRAQAction::populateAll(JSON::parse(isRunning
                ? R"({"g": {"61": {"enabled": true, "parameters": {"group1_popcorn_sale_package_1": "coins_2", )"
                  R"("group1_popcorn_sale_package_2": "coins_5", "group1_popcorn_sale_package_3": "coins_10", )"
                  R"("popcorn_sale_start_date": )"
                    + now + R"(, "popcorn_sale_end_date": )" + end + "}}}}"
                : "{}"));
        bar->setupSaleNotification();
    }
};

TEST_F(OverlayTopJXTTest, AfterASplitEachCaptionOfTheBuyButtonGoesBackToItsOwnPlace)
{
    const Ref<OverlayTopJXT> shown = openBar();
    ASSERT_TRUE(shown);
    // A bar whose perks caption stands apart from the buy caption, as a theme may lay it out.
    const Ref<SceneObject> root = spawnJson(R"({"extends": "overlay/top_bar_jxt", "children": {"Middle/Buy": {
        "children": {"Perks": {"position": [12, 4], "components": {"RichText": {"box": [360, 98]}}}}}}})",
        shown->transform()->parent());
    const Ref<OverlayTopJXT> bar = root->component<OverlayTopJXT>();
    ASSERT_TRUE(bar);
    const auto caption = [&](const std::string& path) { return root->find(path)->component<RichText>(); };
    const Ref<RichText> buy = caption("Middle/Buy/Label");
    const Ref<RichText> perks = caption("Middle/Buy/Perks");
    const auto placeOf = [](const Ref<RichText>& label) {
        return std::pair(label->boxSize.x, label->transform()->localPosition().x);
    };
    const auto buyPlace = placeOf(buy);
    const auto perksPlace = placeOf(perks);
    ASSERT_EQ(perksPlace, std::pair(360.0f, 12.0f));
    ASSERT_NE(buyPlace, perksPlace);

    runPopcornSale(bar, true);
    ASSERT_TRUE(root->find("Middle/Split")->isActive());
    EXPECT_EQ(placeOf(buy), std::pair(180.0f, -135.0f));
    EXPECT_EQ(placeOf(perks), std::pair(180.0f, -135.0f));
    const Ref<ImageButton> right = root->find("Middle/Split/Right")->component<ImageButton>();
    for (const std::string* state :
        {&right->normalSprite, &right->hoverSprite, &right->pressedSprite, &right->disabledSprite})
        EXPECT_EQ(*state, "Sale Button Pink Strechy") << "a press keeps the sale's look";

    runPopcornSale(bar, false);
    EXPECT_FALSE(root->find("Middle/Split")->isActive());
    EXPECT_EQ(placeOf(buy), buyPlace);
    EXPECT_EQ(placeOf(perks), perksPlace) << "the perks caption takes its own place back, not the buy caption's";
    const Ref<ImageButton> main = root->find("Middle/Buy")->component<ImageButton>();
    for (const std::string* state : {&main->hoverSprite, &main->pressedSprite, &main->disabledSprite})
        EXPECT_EQ(*state, main->normalSprite);
}

TEST_F(OverlayTopJXTTest, TheLobbysBarSplitsForAPopcornSale)
{
    const Ref<OverlayTopJXT> bar = openBar();
    ASSERT_TRUE(bar);
    runPopcornSale(bar, true);
    seconds(1.5);
    EXPECT_TRUE(isShown("Middle/Split"));
    EXPECT_FALSE(textOf("Middle/Split/Right/Timer").empty()) << "the countdown fills on the next frame";
    screenshot("overlay_top_jxt_split.png");
    runPopcornSale(bar, false);
    EXPECT_FALSE(isShown("Middle/Split"));
}

TEST_F(OverlayTopJXTTest, ABarWithoutItsCoinBurstCollectsWithoutIt)
{
    const Ref<OverlayTopJXT> shown = openBar();
    ASSERT_TRUE(shown);
    const Ref<SceneObject> plain = spawnJson(
        R"({"extends": "overlay/top_bar_jxt", "components": {"OverlayTopJXT": {"subscriptionFlyingCoins": null}}})",
        shown->transform()->parent());
    const Ref<OverlayTopJXT> bar = plain->component<OverlayTopJXT>();
    ASSERT_TRUE(bar);
    bar->onAutoCollectBonus();
    seconds(3);
    EXPECT_TRUE(plain->isActive());
}

// A reset lets the overlay go at the end of the frame, while the player it showed is already gone: the meter's
// multiplier then reads as over, and its step must not reach for the overlay that the reset has forgotten.
TEST_F(OverlayTopJXTTest, AnOverlayThatAResetHasLetGoStepsNothingInItsLastFrame)
{
    const Ref<OverlayTopJXT> bar = openBar();
    ASSERT_NO_FATAL_FAILURE(startXPMultiplier(bar, 3600));

    const Ref<SceneObject> overlay = Overlay::instance()->sceneObject();
    Glb::reinitializeGame();
    frames(2);
    EXPECT_FALSE(overlay);
}

// The balance counts a gain up in about a second in the lobby, and in a machine for a tenth of a second for each bet
// that the gain holds, five seconds at most; a tap shows the new balance at once.
TEST_F(OverlayTopJXTTest, TheBalanceCountsAGainUpForASecondInTheLobbyAndATenthOfASecondABetInAMachine)
{
    const Ref<OverlayTopJXT> bar = openBar();
    const auto shown = [&] {
        std::string digits = bar->creditsSdfText->text();
        std::erase(digits, ',');
        return std::stoll(digits);
    };
    const auto gain = [&](int64_t credits) {
        const int64_t start = SlotsPlayer::instance()->credits->amount;
        SlotsPlayer::instance()->credits->add(credits, "prize", true, true);
        return start;
    };

    int64_t start = gain(100000);
    seconds(0.5);
    EXPECT_GT(shown(), start);
    EXPECT_LT(shown(), start + 100000);
    seconds(1);
    EXPECT_EQ(shown(), start + 100000);

    openMachine("ani04");
    closeDialogs();
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    // Ten and a half bets count for about a second, a tenth of a second a bet, ended on a beat of the roll-up's music.
    start = gain(bet * 21 / 2);
    seconds(0.25);
    EXPECT_GT(shown(), start);
    EXPECT_LT(shown(), start + bet * 21 / 2);
    seconds(2);
    EXPECT_EQ(shown(), start + bet * 21 / 2);

    // A win paid while a short count runs ends about when that count would have, not after the longest count.
    start = gain(bet * 10);
    seconds(0.5);
    gain(bet * 2);
    seconds(2);
    EXPECT_EQ(shown(), start + bet * 12) << "the count that took over ends with the one it took over from";

    // However many bets a gain holds, the count is over within five seconds.
    start = gain(bet * 1000);
    seconds(2.5);
    EXPECT_LT(shown(), start + bet * 1000);
    seconds(3);
    EXPECT_EQ(shown(), start + bet * 1000);

    // Wins paid while a prize counts, as a run of autospins pays them, do not start the count again each time.
    start = gain(bet * 1000);
    for (int spin = 0; spin < 3; ++spin) {
        seconds(1.5);
        gain(bet * 2);
    }
    seconds(0.25);
    EXPECT_LT(shown(), SlotsPlayer::instance()->credits->amount) << "the prize counts on across the spins";
    // A count with its music lasts a second at least, so the last one ends at six seconds, not at nine and a half.
    seconds(1.25);
    EXPECT_EQ(shown(), SlotsPlayer::instance()->credits->amount) << "the prize is in when its own count would end";

    start = gain(bet * 100);
    seconds(1);
    tapAt({10, static_cast<float>(Screen::height()) / 2});
    EXPECT_EQ(shown(), start + bet * 100);
}

// At the top level the bar says so, and the caption keeps within what shows of the bar: in a machine at four to three
// the lobby button shortens the bar, and "TOP LEVEL" ran on past its end.
TEST_F(OverlayTopJXTTest, TheTopLevelsCaptionKeepsWithinTheBarAtEitherShapeInTheLobbyAndInAMachine)
{
    startToLobby();
    server.withPlayer([](standin::Player& player) {
        player.record["level"] = 200;
        player.record["experience"] = 900'000'000'000;
    });
    restart();
    closeDialogs();
    const auto expectWithin = [](const std::string& where) {
        const Ref<XPUI> meter = Overlay::instance()->topJXT->xpUI;
        ASSERT_EQ(meter->currentState->state, XPUI::State::MAX_LEVEL) << where;
        const Ref<RichText> caption = meter->currentState->captions().front();
        EXPECT_EQ(caption->plainText(), "TOP LEVEL") << where;
        // In the meter's space the well runs from its origin over its width, which is its scale.
        const Bounds printed = caption->bounds();
        const Ref<Transform> space = meter->transform();
        const float left = space->toLocal(caption->transform()->toWorld(printed.min())).x;
        const float right = space->toLocal(caption->transform()->toWorld(printed.max())).x;
        EXPECT_GT(left, 0) << where;
        EXPECT_LT(right, meter->xpMeterBG->localScale().x) << where;
    };
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        Screen::setSize({static_cast<int>(size.x), static_cast<int>(size.y)});
        frames(3);
        expectWithin(formatText("the lobby at {0}x{1}", size.x, size.y));
    }
    openMachine("ani04");
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        Screen::setSize({static_cast<int>(size.x), static_cast<int>(size.y)});
        frames(3);
        expectWithin(formatText("a machine at {0}x{1}", size.x, size.y));
        screenshot(formatText("overlay_top_level_{0}.png", size.x));
    }
}

// While an experience multiplier runs, the meter takes turns between its name and the time left. A bonus's transition
// fades the whole overlay out and gives it back as it found it: a caption caught halfway through its own fade comes
// back whole, not faint for the rest of its turn.
TEST_F(OverlayTopJXTTest, ACaptionOfTheMeterCaughtInItsFadeByTheOverlaysFadeComesBackWhole)
{
    const Ref<OverlayTopJXT> bar = openBar();
    ASSERT_NO_FATAL_FAILURE(startXPMultiplier(bar, 1767));
    const Ref<XPUIState> state = bar->xpUI->currentState;
    const List<Ref<RichText>> captions = state->captions();
    ASSERT_EQ(captions.count(), 2);
    const Ref<RichText> timeLeft = captions[1];
    waitFor("the time left fading in", [&] { return timeLeft->alpha() > 0.3f && timeLeft->alpha() < 0.7f; }, 10);

    constexpr float fadeSeconds = 0.5f;
    RoutineRunner::instance()->StartCoroutine(Overlay::instance()->fadeOut(fadeSeconds));
    seconds(fadeSeconds + 0.1f);
    Overlay::instance()->fadeInNow();
    frames(2);
    EXPECT_FLOAT_EQ(timeLeft->alpha(), 1) << timeLeft->plainText();
    EXPECT_FLOAT_EQ(captions[0]->alpha(), 0) << captions[0]->plainText();
    screenshot("overlay_xp_multiplier_time_left.png");
}

} // namespace
} // namespace casino
